/*
 * Holds the two halves of a one-integer dialog: LayOutValueDialog builds it around the caller's
 * edit, and StoreValueEdit checks the text and writes the item only when nothing is wrong, so a
 * refused entry leaves the old value.
 */
#include "ui/ValueDialogLayout.h"

#include "model/ConfigInt.h"
#include "sheet/BindingChecks.h"
#include "ui/DialogButtons.h"
#include "ui/UiText.h"
#include "ui/comm/DialogTitle.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

void LayOutValueDialog(QDialog& dialog, const QString& labelText, QLineEdit* edit)
{
    edit->setMaxLength(static_cast<int>(kIntegerTextLimit));
    edit->selectAll();

    auto* form = new QFormLayout;
    auto* label = new QLabel(labelText, &dialog);
    label->setBuddy(edit);
    form->addRow(label, edit);

    QDialogButtonBox* buttons = NewConfirmButtons(dialog);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    PrepareDialogFrame(dialog);
}

bool StoreValueEdit(QDialog& dialog, QLineEdit& edit, ConfigInt& item)
{
    const std::optional<long long> value = ParseIntegerText(edit.text().toStdString());
    // Text that is no integer always yields a message, so past the `if` below `value` is known to
    // be set.
    const std::optional<std::string> message = value ? RangeMessage(item, *value) : NotAnIntegerMessage();
    if (message) {
        ShowMessage(&dialog, DisplayText(*message), QMessageBox::Warning);
        edit.setFocus();
        edit.selectAll();
        return false;
    }
    // The range is checked on the long long, before narrowing; the other way round 4294967297
    // would become 1 and could pass.
    item.SetValue(static_cast<int32_t>(*value));
    return true;
}
