#pragma once

#include "ui/sheet/lists/SheetTableModel.h"

class ConfigInt;
class ProgramDefinition;
class TimesGroup;

/// The rows of "LV_TIEMPOS": one per time parameter of the program definition, with its short name
/// ("Mnem"), its name ("Tiempo o límite"), the working copy's value ("Valor", right-aligned, the one
/// editable cell) and its unit ("Unidad").
class TimesTableModel : public SheetTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        ShortNameColumn,
        NameColumn,
        ValueColumn,
        UnitColumn,
        ColumnCount,
    };

    TimesTableModel(const ProgramDefinition& definition, TimesGroup& times, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    /// The value cell edits the row's time.
    EditedParameter ParameterAt(const QModelIndex& index) const override;
    QString CellText(int row, int column) const override;

    ConfigInt& Parameter(int row) const;
    /// The definition's description of the row's time.
    QString Description(int row) const;

private:
    const ProgramDefinition& m_definition;
    TimesGroup& m_times;
};
