/*
 * Turns one read of the event log into table text for a Qt view. SetRecord builds ready-made
 * strings row by row, looking up type and description in the program definition, and data() then
 * only hands out those stored cells. The record is therefore not needed after the call, and a
 * later change in the definition shows up only at the next SetRecord. Both ways of changing the
 * rows are wrapped in a model reset, so an attached view drops its old indexes.
 */
#include "ui/comm/EventTableModel.h"

#include "model/ProgramDefinition.h"
#include "ui/UiText.h"

namespace {

struct ColumnLook
{
    int heading; ///< text of the string table
    int width;
    Qt::Alignment alignment;
};

// Indexed directly by the Column enum, so the entries must stay in the enum's order. A swap here
// would put a heading, width and alignment over another column's cells.
constexpr ColumnLook kColumns[EventTableModel::kColumnCount] = {
    {202, 40, Qt::AlignRight},   // Número
    {203, 40, Qt::AlignHCenter}, // Origen
    {204, 40, Qt::AlignRight},   // Parada
    {205, 40, Qt::AlignHCenter}, // Tipo
    {206, 200, Qt::AlignLeft},   // Descripción
};

} // namespace

EventTableModel::EventTableModel(const ProgramDefinition& definition, QObject* parent)
    : QAbstractTableModel(parent), m_definition(definition)
{
}

void EventTableModel::SetRecord(const EventRecord& record)
{
    beginResetModel();
    m_rows.clear();
    // The count may be larger than the array that holds the events, so the loop is capped at the
    // array size while numbering still starts from the full count. With a count of 6 and room for
    // 4, the rows are numbered 6, 5, 4, 3. A count of zero leaves the list empty.
    const int stored = std::min(record.count, static_cast<int>(record.events.size()));
    for (int i = 0; i < stored; ++i) {
        const EventEntry& entry = record.events[static_cast<size_t>(i)];
        Row row;
        row.cells[kNumber] = QString::number(record.count - i);
        row.cells[kOrigin] = ToQString(EventOriginText(entry.origin));
        row.cells[kStop] = ToQString(EventStopText(entry.stop));
        row.cells[kType] = ToQString(m_definition.EventType(entry.code));
        row.cells[kDescription] = ToQString(m_definition.EventDescription(entry.code));
        m_rows.push_back(row);
    }
    endResetModel();
}

void EventTableModel::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int EventTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int EventTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant EventTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= kColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return m_rows[static_cast<size_t>(index.row())].cells[index.column()];
    }
    if (role == Qt::TextAlignmentRole) {
        // The column table gives only the horizontal part; vertical centring is added here and in
        // headerData.
        return QVariant::fromValue(kColumns[index.column()].alignment | Qt::AlignVCenter);
    }
    return {};
}

QVariant EventTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumnCount) {
        return {};
    }
    if (role == Qt::DisplayRole) {
        return TableText(kColumns[section].heading);
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(kColumns[section].alignment | Qt::AlignVCenter);
    }
    return {};
}

std::vector<int> EventTableModel::DefaultWidths()
{
    std::vector<int> widths;
    for (const ColumnLook& column : kColumns) {
        widths.push_back(column.width);
    }
    return widths;
}
