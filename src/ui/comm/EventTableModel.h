#pragma once

#include "comm/EventRecord.h"

#include <QAbstractTableModel>

#include <string>
#include <vector>

class ProgramDefinition;

/// The rows of the event-records list over the last read of the event log: "Número", "Origen",
/// "Parada", "Tipo" and "Descripción", one row per event in the order the controller stored them, the
/// first stored event carrying the highest number.
class EventTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column
    {
        kNumber,
        kOrigin,
        kStop,
        kType,
        kDescription,
        kColumnCount
    };

    /// The type and description texts come from `definition`, which outlives the model.
    explicit EventTableModel(const ProgramDefinition& definition, QObject* parent = nullptr);

    /// Shows the events of `record`; an empty record empties the list.
    void SetRecord(const EventRecord& record);
    void Clear();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// The widths the columns start with, before the stored ones replace them.
    static std::vector<int> DefaultWidths();

private:
    struct Row
    {
        QString cells[kColumnCount];
    };

    const ProgramDefinition& m_definition;
    std::vector<Row> m_rows;
};
