#pragma once

#include <QString>

class ConfigInt;
class QDialog;
class QLineEdit;

/// Lays out a dialog that asks for one integer: the label and the edit on one row, "Aceptar" (the default
/// button) and "Cancelar" under them, the dialog at its natural size. The buttons call the dialog's
/// accept() and reject(). The edit takes at most as many characters as the integer binding reads.
void LayOutValueDialog(QDialog& dialog, const QString& labelText, QLineEdit* edit);

/// Reads the edit as the integer binding does and stores it in `item` when it is an integer within the
/// item's range; otherwise shows the binding's message, gives the edit the focus with its text selected and
/// returns false.
bool StoreValueEdit(QDialog& dialog, QLineEdit& edit, ConfigInt& item);
