/*
 * Builds the shared frame of a one-list dialog around a combo box the caller has already made.
 */
#include "ui/ChoiceDialogLayout.h"
#include "ui/DialogButtons.h"
#include "ui/comm/DialogTitle.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void LayOutChoiceDialog(QDialog& dialog, const QString& labelText, QComboBox* list)
{
    auto* label = new QLabel(labelText, &dialog);
    label->setBuddy(list);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(list, 1);

    QDialogButtonBox* buttons = NewConfirmButtons(dialog);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // Ties the dialog to its size hint: the user cannot resize it, and it follows longer labels or
    // entries.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    PrepareDialogFrame(dialog);
}
