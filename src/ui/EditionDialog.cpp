#include "ui/EditionDialog.h"

#include "ui/UiText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int kProgramLabel = 3645; // "Programa"
} // namespace

EditionDialog::EditionDialog(Edition current, QWidget* parent) : QDialog(parent), m_list(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Selección de programa"));
    for (Edition edition : kSelectableEditions) {
        m_list->addItem(ToQString(EditionName(edition)), static_cast<int>(edition));
    }
    // An edition already fixed is shown and cannot be changed; otherwise the first one is proposed.
    int index = m_list->findData(static_cast<int>(current == Edition::None ? Edition::BAS : current));
    m_list->setCurrentIndex(index < 0 ? 0 : index);
    m_list->setEnabled(current == Edition::None);

    auto* label = new QLabel(TableText(kProgramLabel), this);
    label->setBuddy(m_list);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(m_list, 1);

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &EditionDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &EditionDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

Edition EditionDialog::SelectedEdition() const
{
    return m_list->currentIndex() < 0 ? Edition::None : static_cast<Edition>(m_list->currentData().toInt());
}

void EditionDialog::accept()
{
    if (m_list->currentIndex() < 0) {
        ShowMessage(this, QStringLiteral("Debe seleccionar un programa"), QMessageBox::Warning,
                    QStringLiteral("ERROR"));
        return;
    }
    QDialog::accept();
}
