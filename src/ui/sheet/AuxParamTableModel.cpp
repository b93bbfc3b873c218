/*
 * Presents auxiliary parameters as a table of names and values. The rows point to the parameters
 * and hold no copy of the number, so CellText and Value read the current value at each call.
 * SetValue writes one value to several rows and tells the views.
 */
#include "ui/sheet/AuxParamTableModel.h"

#include "model/ConfigInt.h"
#include "ui/UiText.h"

namespace {

constexpr int kNameHeader = 207;  // "Parámetro Auxiliar"
constexpr int kValueHeader = 208; // "Valor"

} // namespace

AuxParamTableModel::AuxParamTableModel(std::vector<AuxParamRow> rows, QObject* parent)
    : SheetTableModel(parent), m_rows(std::move(rows))
{
}

int AuxParamTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int AuxParamTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString AuxParamTableModel::CellText(int row, int column) const
{
    const AuxParamRow& aux = Row(row);
    return column == NameColumn ? ToQString(aux.displayName) : QString::number(aux.parameter->Value());
}

QVariant AuxParamTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return {};
    }
    // A section other than the name column gets the value heading.
    return TableText(section == NameColumn ? kNameHeader : kValueHeader);
}

int AuxParamTableModel::Value(int row) const
{
    return Row(row).parameter->Value();
}

void AuxParamTableModel::SetValue(const std::vector<int>& rows, int value)
{
    for (int row : rows) {
        // The parameter changes before the signal, because views read the cell again in response.
        // Each row is signalled by itself, so the rows need not be adjacent, and an empty list
        // does nothing.
        Row(row).parameter->ChangeValue(value);
        const QModelIndex cell = index(row, ValueColumn);
        emit dataChanged(cell, cell, {Qt::DisplayRole});
    }
}
