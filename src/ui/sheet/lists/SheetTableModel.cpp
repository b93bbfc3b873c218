/*
 * Answers Qt's item-model calls for the sheet's lists by asking virtual hooks what each cell is. A
 * column with a flag number of 0 or more is a check cell; otherwise the cell is text, editable
 * when ParameterAt names a parameter. Edits arrive through setData, which checks them, stores them
 * at once and then refreshes the whole row. The base hooks describe a plain read-only table, so a
 * derived model overrides just those it needs.
 */
#include "ui/sheet/lists/SheetTableModel.h"

#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "sheet/BindingChecks.h"
#include "ui/UiText.h"

#include <optional>
#include <string>

QString EditedTextMessage(const EditedParameter& parameter, const QString& text)
{
    const std::string shown = text.toStdString();
    if (parameter.integer) {
        const std::optional<long long> value = ParseIntegerText(shown);
        if (!value) {
            return ToQString(NotAnIntegerMessage());
        }
        // The range is checked on the long long, before setData narrows the number to 32 bits.
        if (const std::optional<std::string> message = RangeMessage(*parameter.integer, *value)) {
            return DisplayText(*message);
        }
    } else if (parameter.text) {
        if (const std::optional<std::string> message = TextValueMessage(*parameter.text, shown)) {
            return DisplayText(*message);
        }
    }
    return {};
}

int SheetTableModel::FlagOfColumn(int /*column*/) const
{
    return -1;
}

bool SheetTableModel::FlagAt(int /*row*/, int /*flag*/) const
{
    return false;
}

void SheetTableModel::SetFlag(int /*row*/, int /*flag*/, bool /*on*/) {}

EditedParameter SheetTableModel::ParameterAt(const QModelIndex& /*index*/) const
{
    return {};
}

void SheetTableModel::ChangeFlag(int row, int flag, bool on)
{
    SetFlag(row, flag, on);
    RefreshRow(row);
}

// Each row is read just before it is written, so a row listed twice is flipped twice and ends as
// it began.
void SheetTableModel::InvertFlag(const std::vector<int>& rows, int flag)
{
    for (int row : rows) {
        ChangeFlag(row, flag, !FlagAt(row, flag));
    }
}

QVariant SheetTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const int flag = FlagOfColumn(index.column());
    if (flag >= 0) {
        if (role == Qt::CheckStateRole) {
            return FlagAt(index.row(), flag) ? Qt::Checked : Qt::Unchecked;
        }
        // Other roles get an empty value, so a check column shows no text and never reaches
        // CellText.
        return {};
    }
    if (role == Qt::DisplayRole) {
        return CellText(index.row(), index.column());
    }
    if (role == Qt::EditRole) {
        const EditedParameter parameter = ParameterAt(index);
        if (parameter.integer) {
            return QString::number(parameter.integer->Value());
        }
        if (parameter.text) {
            return QString::fromStdString(parameter.text->Value());
        }
        return CellText(index.row(), index.column());
    }
    return {};
}

bool SheetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid()) {
        return false;
    }
    const int flag = FlagOfColumn(index.column());
    if (flag >= 0) {
        if (role != Qt::CheckStateRole) {
            return false;
        }
        // Only Qt::Checked (2) sets the flag; a bool true converts to 1 and would clear it.
        ChangeFlag(index.row(), flag, value.toInt() == Qt::Checked);
        return true;
    }
    const EditedParameter parameter = ParameterAt(index);
    if (role != Qt::EditRole || !parameter) {
        return false;
    }
    const QString text = value.toString();
    if (!EditedTextMessage(parameter, text).isEmpty()) {
        return false;
    }
    if (parameter.integer) {
        // Dereferencing the parsed number relies on the check above having turned away text that
        // is not an integer.
        parameter.integer->ChangeValue(static_cast<int32_t>(*ParseIntegerText(text.toStdString())));
    } else {
        // The parameter test above guarantees a text here, since there is no integer.
        parameter.text->ChangeValue(text.toStdString());
    }
    CellStored(index.row(), index.column());
    return true;
}

Qt::ItemFlags SheetTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (!index.isValid()) {
        return flags;
    }
    if (FlagOfColumn(index.column()) >= 0) {
        flags |= Qt::ItemIsUserCheckable;
    } else if (ParameterAt(index)) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

void SheetTableModel::CellStored(int row, int /*column*/)
{
    RefreshRow(row);
}

void SheetTableModel::RefreshRow(int row)
{
    // Without columns the last index would be column -1, which is invalid; with four, the signal
    // spans columns 0 to 3.
    if (columnCount() > 0) {
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
}
