/*
 * Shows the texts made from a VersionInfo in a small dialog of fixed size. The constructor fills
 * the four value labels and lays them out from one table of rows, which also says whether each row
 * is visible. The icon is a rendered picture, so changeEvent has it drawn again when the
 * appearance changes.
 */
#include "ui/comm/VersionResultDialog.h"

#include "ui/Icons.h"
#include "ui/UiText.h"
#include "ui/comm/DialogTitle.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIconSize = 32;
constexpr std::string_view kIconName = "version_result";

} // namespace

VersionResultDialog::VersionResultDialog(const VersionInfo& info, QWidget* parent)
    : QDialog(parent), m_icon(new QLabel(this)), m_equipment(new QLabel(this)), m_serial(new QLabel(this)),
      m_version(new QLabel(this)), m_car(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Resultado de la comunicación"));
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    DrawIcon();

    m_equipment->setText(ToQString(VersionEquipmentText(info)));
    m_serial->setText(ToQString(VersionSerialText(info)));
    m_version->setText(ToQString(VersionNumberText(info)));
    m_car->setText(ToQString(VersionCarText(info)));

    auto* rows = new QGridLayout;
    rows->setHorizontalSpacing(12);
    // The order here is the order on screen. Every value label is made and filled, whether or not
    // its row is shown.
    const struct
    {
        QString caption;
        QLabel* value;
        bool shown;
    } lines[] = {
        {QStringLiteral("Equipo:"), m_equipment, true},
        {QStringLiteral("N° Serie:"), m_serial, VersionShowsSerial(info)},
        {QStringLiteral("Versión:"), m_version, true},
        {QStringLiteral("Cabina:"), m_car, VersionShowsCar(info)},
    };
    int row = 0;
    for (const auto& line : lines) {
        auto* caption = new QLabel(line.caption, this);
        caption->setBuddy(line.value);
        line.value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // "%2d" pads the major number with a blank: the value keeps it as it is written.
        line.value->setTextFormat(Qt::PlainText);
        // Caption and value are hidden together. A hidden row still counts: without the serial,
        // "Versión:" stays in grid row 2, and the hidden widgets take no space.
        caption->setVisible(line.shown);
        line.value->setVisible(line.shown);
        rows->addWidget(caption, row, 0);
        rows->addWidget(line.value, row, 1);
        ++row;
    }
    rows->setColumnStretch(1, 1);

    auto* body = new QHBoxLayout;
    body->addWidget(m_icon);
    body->addSpacing(8);
    body->addLayout(rows, 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // The dialog keeps to the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    PrepareDialogFrame(*this);
}

void VersionResultDialog::DrawIcon()
{
    // The pixel ratio is read at each drawing, so a redraw uses the value that holds then.
    m_icon->setPixmap(Icons::Render(kIconName, QSize(kIconSize, kIconSize), devicePixelRatioF()));
}

// A pixmap does not follow the palette by itself. Setting it changes only the label, not the
// dialog's palette or style, so the redraw does not bring the same event back here.
void VersionResultDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        DrawIcon();
    }
}
