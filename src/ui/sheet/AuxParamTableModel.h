#pragma once

#include "sheet/AuxParamRules.h"

#include "ui/sheet/lists/SheetTableModel.h"

#include <vector>

/// The rows of "LV_PARAM_AUX": "Parámetro Auxiliar" (the definition's display name) and "Valor" (the
/// working copy's value), one row per auxiliary parameter of the definition that the group holds.
class AuxParamTableModel : public SheetTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        NameColumn,
        ValueColumn,
        ColumnCount,
    };

    AuxParamTableModel(std::vector<AuxParamRow> rows, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QString CellText(int row, int column) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const AuxParamRow& Row(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    int Value(int row) const;
    /// Stores `value` in the parameter of each of `rows` and repaints their value cells.
    void SetValue(const std::vector<int>& rows, int value);

private:
    std::vector<AuxParamRow> m_rows;
};
