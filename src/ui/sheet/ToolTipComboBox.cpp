/*
 * Fills in tool tips as rows enter the model and copies the selected text to the closed box.
 */
#include "ui/sheet/ToolTipComboBox.h"

#include <QAbstractItemModel>

ToolTipComboBox::ToolTipComboBox(QWidget* parent) : QComboBox(parent)
{
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { TipRows(first, last); });
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
}

void ToolTipComboBox::TipRows(int first, int last)
{
    for (int row = first; row <= last; ++row) {
        // A tool tip the item already has is kept.
        if (itemData(row, Qt::ToolTipRole).isNull()) {
            setItemData(row, itemText(row), Qt::ToolTipRole);
        }
    }
}
