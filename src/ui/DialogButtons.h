#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;
class QPushButton;

/// The confirming buttons of the program's dialogs: `okText` ("Aceptar" unless said) as the default button
/// and "Cancelar", wired to the dialog's accept() and reject() (an override of either is the one called).
/// Made without a parent: it joins the dialog, and its tab chain, where the caller's layout puts it, after
/// the controls made before.
QDialogButtonBox* NewConfirmButtons(QDialog& dialog, const QString& okText = QStringLiteral("Aceptar"));
/// The confirming button of a box that NewConfirmButtons made.
QPushButton* ConfirmButton(const QDialogButtonBox& buttons);
