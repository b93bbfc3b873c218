#include "ui/sheet/TimesTableModel.h"

#include "model/ConfigInt.h"
#include "model/ProgramDefinition.h"
#include "model/TimesGroup.h"
#include "sheet/BindingChecks.h"
#include "ui/UiText.h"

namespace {

constexpr int kHeaders[] = {198, 199, 200, 201}; // "Mnem", "Tiempo o límite", "Valor", "Unidad"

} // namespace

TimesTableModel::TimesTableModel(const ProgramDefinition& definition, TimesGroup& times, QObject* parent)
    : QAbstractTableModel(parent), m_definition(definition), m_times(times)
{
}

int TimesTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_times.ChildCount();
}

int TimesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TimesTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) {
        return {};
    }
    const int row = index.row();
    if (role == Qt::TextAlignmentRole) {
        return index.column() == ValueColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole) {
        return {};
    }
    switch (index.column()) {
    case ShortNameColumn:
        return ToQString(m_definition.TimeShortName(row));
    case NameColumn:
        return ToQString(m_definition.TimeName(row));
    case ValueColumn:
        return QString::number(Parameter(row).Value());
    case UnitColumn:
        return ToQString(Parameter(row).Unit());
    }
    return {};
}

QVariant TimesTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount) {
        return {};
    }
    if (role == Qt::TextAlignmentRole && section == ValueColumn) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return role == Qt::DisplayRole ? TableText(kHeaders[section]) : QVariant();
}

Qt::ItemFlags TimesTableModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == ValueColumn) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool TimesTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != ValueColumn || role != Qt::EditRole) {
        return false;
    }
    const QString text = value.toString();
    if (CheckValue(index.row(), text)) {
        return false;
    }
    Parameter(index.row()).ChangeValue(static_cast<int32_t>(*ParseIntegerText(text.toStdString())));
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

std::optional<std::string> TimesTableModel::CheckValue(int row, const QString& text) const
{
    const std::optional<long long> value = ParseIntegerText(text.toStdString());
    if (!value) {
        return NotAnIntegerMessage();
    }
    return RangeMessage(Parameter(row), *value);
}

ConfigInt& TimesTableModel::Parameter(int row) const
{
    return m_times.ChildRef<ConfigInt>(row);
}

QString TimesTableModel::Description(int row) const
{
    return ToQString(m_definition.TimeDescription(row));
}
