/*
 * Asks for one new integer in a line edit that starts with the caller's value. Confirming closes
 * the dialog when the text could be stored in the bound integer.
 */
#include "ui/sheet/AuxValueDialog.h"

#include "model/AuxParamGroup.h"
#include "support/StringTable.h"
#include "ui/UiText.h"
#include "ui/ValueDialogLayout.h"

#include <QLineEdit>

namespace {

constexpr int kNewValueLabel = 3540; // "Nuevo Valor"

} // namespace

AuxValueDialog::AuxValueDialog(int value, QWidget* parent)
    : QDialog(parent), m_value(LoadText(kNewValueLabel), value, 0, AuxParamGroup::kMaxValue),
      m_edit(new QLineEdit(QString::number(value), this))
{
    setWindowTitle(TableText(155));
    LayOutValueDialog(*this, TableText(kNewValueLabel), m_edit);
}

void AuxValueDialog::accept()
{
    // Storing comes first, so an accepted dialog has its value in m_value.
    if (StoreValueEdit(*this, *m_edit, m_value)) {
        QDialog::accept();
    }
}
