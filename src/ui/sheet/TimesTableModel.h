#pragma once

#include <QAbstractTableModel>

#include <optional>
#include <string>

class ConfigInt;
class ProgramDefinition;
class TimesGroup;

/// The rows of "LV_TIEMPOS": one per time parameter of the program definition, with its short name
/// ("Mnem"), its name ("Tiempo o límite"), the working copy's value ("Valor", right-aligned, the one
/// editable cell) and its unit ("Unidad").
class TimesTableModel : public QAbstractTableModel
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
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    /// Stores the text of a value cell when CheckValue accepts it; false otherwise.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    /// Nothing when `text` is an integer within the row's range; otherwise the message the binding shows.
    std::optional<std::string> CheckValue(int row, const QString& text) const;
    ConfigInt& Parameter(int row) const;
    /// The definition's description of the row's time.
    QString Description(int row) const;

private:
    const ProgramDefinition& m_definition;
    TimesGroup& m_times;
};
