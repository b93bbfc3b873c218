/*
 * Fills a combo box with the controller models and stores each model's number as item data, so the
 * answer comes from the data and not from the list position. Closing with acceptance passes
 * through an override that insists on a selection.
 */
#include "ui/ControllerModelDialog.h"

#include "support/Edition.h"
#include "ui/ChoiceDialogLayout.h"
#include "ui/UiText.h"

#include <QComboBox>

namespace {
constexpr int kControllerLabel = 3648; // "Controlador"
} // namespace

ControllerModelDialog::ControllerModelDialog(QWidget* parent) : QDialog(parent), m_list(new QComboBox(this))
{
    setWindowTitle(QStringLiteral("Selección del controlador para la etiqueta"));
    for (int model = kFirstModel; model <= kLastModel; ++model) {
        m_list->addItem(ToQString(ModelName(model)), model);
    }
    // Searches by model number, not by row: model 2 sits at index 1.
    m_list->setCurrentIndex(m_list->findData(kDefaultModel));

    LayOutChoiceDialog(*this, TableText(kControllerLabel), m_list);
}

int ControllerModelDialog::SelectedModel() const
{
    return m_list->currentIndex() < 0 ? 0 : m_list->currentData().toInt();
}

void ControllerModelDialog::accept()
{
    if (m_list->currentIndex() < 0) {
        // Returning without calling the base keeps the dialog open for another try.
        ShowMessage(this, QStringLiteral("Debe seleccionar un controlador"), QMessageBox::Warning,
                    QStringLiteral("ERROR"));
        return;
    }
    QDialog::accept();
}
