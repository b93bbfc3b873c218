/*
 * Puts the given number in an edit and closes on accept() only when StoreValueEdit succeeds with
 * the edit and m_number; otherwise the dialog stays open and the text can be corrected.
 */
#include "ui/JobNumberDialog.h"

#include "ui/UiText.h"
#include "ui/ValueDialogLayout.h"

#include <QLineEdit>

namespace {

constexpr int kSerialNumberLabel = 1020; // "Número de serie:"

} // namespace

JobNumberDialog::JobNumberDialog(int number, QWidget* parent)
    : QDialog(parent), m_edit(new QLineEdit(QString::number(number), this)),
      m_number("Número de serie", number, kMinimum, kMaximum)
{
    setWindowTitle(QStringLiteral("Ingrese el número de la obra"));
    LayOutValueDialog(*this, TableText(kSerialNumberLabel), m_edit);
}

void JobNumberDialog::accept()
{
    if (StoreValueEdit(*this, *m_edit, m_number)) {
        QDialog::accept();
    }
}
