#include "ui/sheet/StopFlagsModel.h"

StopFlagsModel::StopFlagsModel(StopFlagTable table, QStringList headings, QObject* parent)
    : QAbstractTableModel(parent), m_table(std::move(table)), m_headings(std::move(headings))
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

QVariant StopFlagsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    if (index.column() == 0) {
        return role == Qt::DisplayRole
                   ? QVariant(QStringLiteral("%1").arg(index.row() + 1, 2, 10, QLatin1Char('0')))
                   : QVariant();
    }
    if (role == Qt::CheckStateRole) {
        return m_table.Flag(index.row(), index.column() - 1) ? Qt::Checked : Qt::Unchecked;
    }
    return {};
}

QVariant StopFlagsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_headings.size()) {
        return m_headings[section];
    }
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section < m_headings.size()) {
        return m_headings[section];
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

void StopFlagsModel::InvertColumn(const std::vector<int>& rows, int flag)
{
    if (flag < 0 || flag >= m_table.ColumnCount() || rows.empty()) {
        return;
    }
    m_table.InvertColumn(rows, flag);
    for (int row : rows) {
        const QModelIndex cell = index(row, flag + 1);
        emit dataChanged(cell, cell, {Qt::CheckStateRole});
    }
}

void StopFlagsModel::Refresh()
{
    if (rowCount() > 0) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}
