/*
 * Offers the selectable editions in a combo box where each item carries its edition as an integer.
 * SelectedEdition turns that integer back into an Edition, so neither the text nor the position
 * matters. The constructor locks the list when an edition is already fixed.
 */
#include "ui/EditionDialog.h"

#include "ui/ChoiceDialogLayout.h"
#include "ui/UiText.h"

#include <QComboBox>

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
    // findData gives -1 for an edition that is not listed, and the first item is shown then.
    m_list->setCurrentIndex(index < 0 ? 0 : index);
    m_list->setEnabled(current == Edition::None);

    LayOutChoiceDialog(*this, TableText(kProgramLabel), m_list);
}

Edition EditionDialog::SelectedEdition() const
{
    return m_list->currentIndex() < 0 ? Edition::None : static_cast<Edition>(m_list->currentData().toInt());
}

void EditionDialog::accept()
{
    // With no current item the dialog stays open, because QDialog::accept() is not reached.
    if (m_list->currentIndex() < 0) {
        ShowMessage(this, QStringLiteral("Debe seleccionar un programa"), QMessageBox::Warning,
                    QStringLiteral("ERROR"));
        return;
    }
    QDialog::accept();
}
