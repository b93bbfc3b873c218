#pragma once

#include "sheet/StopFlagTable.h"
#include "ui/sheet/lists/SheetTableModel.h"

#include <QStringList>

/// A stop table with check columns: one row per stop labelled "%02d" in the first column, then one check
/// column per flag of the table.
class StopFlagsModel : public SheetTableModel
{
    Q_OBJECT

public:
    /// `headings`: the first column's heading, then one per flag column.
    StopFlagsModel(StopFlagTable table, QStringList headings, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int FlagOfColumn(int column) const override;
    bool FlagAt(int row, int flag) const override;
    void SetFlag(int row, int flag, bool on) override;
    QString CellText(int row, int column) const override;

    StopFlagTable& Table() { return m_table; }
    /// Every cell shown again after the table was written from outside.
    void Refresh();

private:
    StopFlagTable m_table;
    QStringList m_headings;
};
