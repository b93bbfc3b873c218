/*
 * Asks for a new access code twice and accepts it only when both numbers agree. The two fields
 * start at 0 and are built alike by NewCodeEdit. accept first stores each text in its ConfigInt,
 * then compares the stored values, and only then lets the base class close the dialog.
 */
#include "ui/comm/ChangeAccessCodeDialog.h"

#include "sheet/BindingChecks.h"
#include "ui/DialogButtons.h"
#include "ui/UiText.h"
#include "ui/ValueDialogLayout.h"
#include "ui/comm/DialogTitle.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kRepeatLabel = 1039;   // "Reperir nuevo código"
constexpr int kMismatchText = 34101; // "No coinciden los códigos de acceso ingresados. ..."

// Serves both as the text of the first row and as the name of the parameter m_code.
const QString kCodeLabel = QStringLiteral("Nuevo código de acceso");

QLineEdit* NewCodeEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setMaxLength(static_cast<int>(kIntegerTextLimit));
    return edit;
}

} // namespace

ChangeAccessCodeDialog::ChangeAccessCodeDialog(QWidget* parent)
    : QDialog(parent), m_codeEdit(NewCodeEdit(this)), m_repeatEdit(NewCodeEdit(this)),
      m_code(kCodeLabel.toStdString(), 0, kMinimum, kMaximum),
      m_repeat(TableText(kRepeatLabel).toStdString(), 0, kMinimum, kMaximum)
{
    setWindowTitle(QStringLiteral("Cambio de código de acceso"));

    auto* form = new QFormLayout;
    const std::pair<QString, QLineEdit*> rows[] = {{kCodeLabel, m_codeEdit},
                                                   {TableText(kRepeatLabel), m_repeatEdit}};
    for (const auto& [text, edit] : rows) {
        auto* label = new QLabel(text, this);
        label->setBuddy(edit);
        form->addRow(label, edit);
    }

    QDialogButtonBox* buttons = NewConfirmButtons(*this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    PrepareDialogFrame(*this);
    m_codeEdit->setFocus();
    m_codeEdit->selectAll();
}

void ChangeAccessCodeDialog::accept()
{
    // The || stops at the first edit that fails, so the second is not checked and the user deals
    // with one message at a time.
    if (!StoreValueEdit(*this, *m_codeEdit, m_code) || !StoreValueEdit(*this, *m_repeatEdit, m_repeat)) {
        return;
    }
    // The stored numbers are compared, not the typed text. m_code already holds the new code here,
    // which is why NewCode counts only after acceptance.
    if (m_code.Value() != m_repeat.Value()) {
        // Both edits keep what was typed, so the user can see which one is wrong.
        ShowMessage(this, TableText(kMismatchText), QMessageBox::Warning);
        return;
    }
    QDialog::accept();
}
