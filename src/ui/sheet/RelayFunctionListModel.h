#pragma once

#include "ui/sheet/lists/SheetTableModel.h"

#include <vector>

class ProgramDefinition;

/// The relay functions the program definition lists, one row each: "ID" ("%03d"), "Mnem." and
/// "Descripción". Row data (Qt::UserRole) is the function code.
class RelayFunctionListModel : public SheetTableModel
{
    Q_OBJECT

public:
    explicit RelayFunctionListModel(const ProgramDefinition& definition, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QString CellText(int row, int column) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    int CodeAt(int row) const { return m_codes.at(static_cast<size_t>(row)); }
    /// The row of function `code`, -1 when the definition does not list it.
    int RowOf(int code) const;

private:
    const ProgramDefinition& m_definition;
    std::vector<int> m_codes;
};
