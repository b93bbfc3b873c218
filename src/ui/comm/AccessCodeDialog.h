#pragma once

#include "model/ConfigInt.h"

#include <QDialog>

class QLineEdit;

/// "Ingrese código de acceso": the code the controllers are asked with. The edit is bound as an integer
/// to a parameter "Código de Acceso" of range 0 to 9999; "Aceptar" with anything else shows the binding's
/// message and keeps the dialog open.
class AccessCodeDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 9999;

    explicit AccessCodeDialog(QWidget* parent = nullptr);

    /// The code entered (valid once the dialog was accepted).
    int Code() const { return m_code.Value(); }
    QLineEdit* Edit() const { return m_edit; }

    void accept() override;

private:
    QLineEdit* m_edit;
    /// The parameter the edit is bound to.
    ConfigInt m_code;
};
