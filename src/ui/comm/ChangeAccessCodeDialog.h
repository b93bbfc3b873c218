#pragma once

#include "model/ConfigInt.h"

#include <QDialog>

class QLineEdit;

/// "Cambio de código de acceso": the new code, typed twice. Each edit is bound as an integer of range
/// 0 to 9999 (the binding's message otherwise). When the two codes differ, "Aceptar" says so and keeps
/// the dialog open with both edits as they were typed.
class ChangeAccessCodeDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kMinimum = 0;
    static constexpr int kMaximum = 9999;

    explicit ChangeAccessCodeDialog(QWidget* parent = nullptr);

    /// The new code (valid once the dialog was accepted).
    int NewCode() const { return m_code.Value(); }
    QLineEdit* CodeEdit() const { return m_codeEdit; }
    QLineEdit* RepeatEdit() const { return m_repeatEdit; }

    void accept() override;

private:
    QLineEdit* m_codeEdit;
    QLineEdit* m_repeatEdit;
    /// The parameters the edits are bound to.
    ConfigInt m_code;
    ConfigInt m_repeat;
};
