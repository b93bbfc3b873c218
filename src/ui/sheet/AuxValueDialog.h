#pragma once

#include "model/ConfigInt.h"

#include <QDialog>

class QLineEdit;

/// "Parámetros auxiliares": one value "Nuevo Valor" for the selected auxiliary parameters, bound as an
/// integer of 0 to 255; "Aceptar" with anything else shows the binding's message and keeps the dialog
/// open on the edit.
class AuxValueDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AuxValueDialog(int value, QWidget* parent = nullptr);

    /// The value entered (valid once the dialog was accepted).
    int Value() const { return m_value.Value(); }
    QLineEdit* Edit() const { return m_edit; }

    void accept() override;

private:
    ConfigInt m_value;
    QLineEdit* m_edit;
};
