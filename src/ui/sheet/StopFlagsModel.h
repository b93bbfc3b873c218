#pragma once

#include "sheet/StopFlagTable.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

/// A stop table with check columns: one row per stop labelled "%02d" in the first column, then one check
/// column per flag of the table. The cells show the flags; they change only through InvertColumn and
/// through the table that the selection dialog writes (then Refresh).
class StopFlagsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    /// `headings`: the first column's heading, then one per flag column.
    StopFlagsModel(StopFlagTable table, QStringList headings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    StopFlagTable& Table() { return m_table; }
    /// Inverts flag `flag` (0-based, column flag + 1) in each of `rows`.
    void InvertColumn(const std::vector<int>& rows, int flag);
    /// Every cell shown again after the table was written from outside.
    void Refresh();

private:
    StopFlagTable m_table;
    QStringList m_headings;
};
