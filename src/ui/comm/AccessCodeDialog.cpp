/*
 * Asks for an access code in a single field that starts at 0; accept closes the dialog only when
 * StoreValueEdit could store the typed text in m_code.
 */
#include "ui/comm/AccessCodeDialog.h"

#include "ui/UiText.h"
#include "ui/ValueDialogLayout.h"

#include <QLineEdit>

namespace {

constexpr int kCodeLabel = 1038; // "Código de Acceso"

} // namespace

AccessCodeDialog::AccessCodeDialog(QWidget* parent)
    : QDialog(parent), m_edit(new QLineEdit(QStringLiteral("0"), this)),
      m_code(TableText(kCodeLabel).toStdString(), 0, kMinimum, kMaximum)
{
    setWindowTitle(QStringLiteral("Ingrese código de acceso"));
    LayOutValueDialog(*this, TableText(kCodeLabel), m_edit);
}

void AccessCodeDialog::accept()
{
    if (StoreValueEdit(*this, *m_edit, m_code)) {
        QDialog::accept();
    }
}
