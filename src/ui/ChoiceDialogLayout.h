#pragma once

#include <QString>

class QComboBox;
class QDialog;

/// Lays out a dialog that asks for one choice from a list: the label and the list on one row, "Aceptar"
/// (the default button) and "Cancelar" under them, the dialog at its natural size. The buttons call the
/// dialog's accept() and reject().
void LayOutChoiceDialog(QDialog& dialog, const QString& labelText, QComboBox* list);
