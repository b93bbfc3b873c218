/*
 * Builds the two-button row for a dialog and later finds its confirming button by role, so a
 * caller need not rely on button order or text.
 */
#include "ui/DialogButtons.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

QDialogButtonBox* NewConfirmButtons(QDialog& dialog, const QString& okText)
{
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(okText, QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

QPushButton* ConfirmButton(const QDialogButtonBox& buttons)
{
    for (QAbstractButton* button : buttons.buttons()) {
        // NewConfirmButtons adds one AcceptRole button, so the first match is the right one.
        if (buttons.buttonRole(button) == QDialogButtonBox::AcceptRole) {
            return qobject_cast<QPushButton*>(button);
        }
    }
    return nullptr;
}
