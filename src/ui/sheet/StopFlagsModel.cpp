/*
 * Puts a label column in front of a StopFlagTable, so column numbers in the view are one higher
 * than flag numbers in the table. Flags are read and written straight through to the table, which
 * the model owns. Code that writes through Table() has to call Refresh afterwards, since the table
 * access itself notifies no view.
 */
#include "ui/sheet/StopFlagsModel.h"

StopFlagsModel::StopFlagsModel(StopFlagTable table, QStringList headings, QObject* parent)
    : SheetTableModel(parent), m_table(std::move(table)), m_headings(std::move(headings))
{
}

int StopFlagsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.RowCount();
}

int StopFlagsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.ColumnCount() + 1;
}

QVariant StopFlagsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The heading doubles as its own tool tip, so one cut short by a narrow column can still be
    // read.
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::ToolTipRole) &&
        section < m_headings.size()) {
        return m_headings[section];
    }
    return SheetTableModel::headerData(section, orientation, role);
}

int StopFlagsModel::FlagOfColumn(int column) const
{
    // Column 3 is flag 2; the label column and anything past the last flag give -1.
    return column >= 1 && column <= m_table.ColumnCount() ? column - 1 : -1;
}

bool StopFlagsModel::FlagAt(int row, int flag) const
{
    return m_table.Flag(row, flag);
}

void StopFlagsModel::SetFlag(int row, int flag, bool on)
{
    m_table.SetFlag(row, flag, on);
}

QString StopFlagsModel::CellText(int row, int column) const
{
    return column == 0 ? QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0')) : QString();
}

void StopFlagsModel::Refresh()
{
    // With no rows there is no valid last index to report, so nothing is emitted.
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}
