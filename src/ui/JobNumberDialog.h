#pragma once

#include "model/ConfigInt.h"

#include <QDialog>

class QLineEdit;

/// "Ingrese el número de la obra": the job number for "Nuevo" and "Guardar como...". The edit is bound as
/// an integer to a parameter "Número de serie" of range 0 to 65535: "Aceptar" with anything else says so
/// and keeps the dialog open.
class JobNumberDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 65535;

    explicit JobNumberDialog(int number, QWidget* parent = nullptr);

    /// The number entered (valid once the dialog was accepted).
    int Number() const { return m_number.Value(); }
    QLineEdit* Edit() const { return m_edit; }

    void accept() override;

private:
    QLineEdit* m_edit;
    /// The parameter the edit is bound to.
    ConfigInt m_number;
};
