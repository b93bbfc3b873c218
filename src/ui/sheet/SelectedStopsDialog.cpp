#include "ui/sheet/SelectedStopsDialog.h"

#include "support/TextFormat.h"
#include "ui/DialogButtons.h"
#include "ui/UiText.h"
#include "ui/comm/DialogTitle.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kCaptionText = 35500;

Qt::CheckState CheckStateOf(SelectedStopsBoxes::State state)
{
    switch (state) {
    case SelectedStopsBoxes::State::Checked:
        return Qt::Checked;
    case SelectedStopsBoxes::State::Indeterminate:
        return Qt::PartiallyChecked;
    case SelectedStopsBoxes::State::Unchecked:
        // Shares the return below, which also catches a value outside the enumeration.
        break;
    }
    return Qt::Unchecked;
}

// A tri-state box whose click follows the dialog's rule instead of Qt's three-step cycle: the box never
// returns to the indeterminate state once left.
class SelectedStopBox : public QCheckBox
{
public:
    SelectedStopBox(const QString& text, SelectedStopsBoxes& boxes, int column, QWidget* parent)
        : QCheckBox(text, parent), m_boxes(boxes), m_column(column)
    {
        setTristate(true);
        setCheckState(CheckStateOf(m_boxes.Current(m_column)));
    }

protected:
    // Qt calls this on a click. The shared state advances first and the box then copies it, so
    // what is on screen and what Boxes() returns stay in step.
    void nextCheckState() override
    {
        m_boxes.Click(m_column);
        setCheckState(CheckStateOf(m_boxes.Current(m_column)));
    }

private:
    SelectedStopsBoxes& m_boxes;
    int m_column;
};

} // namespace

SelectedStopsDialog::SelectedStopsDialog(SelectedStopsBoxes boxes, const std::vector<Group>& groups,
                                         QWidget* parent)
    : QDialog(parent), m_boxes(std::move(boxes))
{
    setWindowTitle(ToQString(TextPrintf(kCaptionText, m_boxes.SelectedCount())));
    auto* groupRow = new QHBoxLayout;
    int column = 0;
    for (const Group& group : groups) {
        auto* box = new QGroupBox(group.title, this);
        auto* layout = new QVBoxLayout(box);
        for (const QString& text : group.boxes) {
            if (column >= m_boxes.BoxCount()) {
                break;
            }
            auto* check = new SelectedStopBox(text, m_boxes, column++, box);
            layout->addWidget(check);
            m_checks.push_back(check);
        }
        layout->addStretch();
        groupRow->addWidget(box);
    }
    QDialogButtonBox* buttons = NewConfirmButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groupRow);
    layout->addWidget(buttons);
    PrepareDialogFrame(*this);
}

std::vector<SelectedStopsDialog::Group> SelectedStopsDialog::CarGroups()
{
    return {
        {QStringLiteral("Acceso &habilitado"), {TableText(1092), TableText(1093)}},
        {QStringLiteral("Llam. elim. en &batería"), {TableText(1094), TableText(1095), TableText(1096)}},
        {QStringLiteral("Llam. elim. func. &aislado"), {TableText(1097), TableText(1098), TableText(1099)}},
    };
}

std::vector<SelectedStopsDialog::Group> SelectedStopsDialog::CoordinatorGroups()
{
    return {{QStringLiteral("Llamadas &eliminadas"), {TableText(1090), TableText(1091)}}};
}
