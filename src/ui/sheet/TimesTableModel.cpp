/*
 * Presents the times as a four-column table by joining two sources on the row number: names and
 * descriptions come from the program definition, values and units from the times group. Both must
 * therefore list the times in the same order. Nothing is cached, so each read shows the current
 * value, and both objects are held by reference and must outlive the model.
 */
#include "ui/sheet/TimesTableModel.h"

#include "model/ConfigInt.h"
#include "model/ProgramDefinition.h"
#include "model/TimesGroup.h"
#include "ui/UiText.h"

namespace {

// Text numbers indexed by Column, so their order must follow the enum.
constexpr int kHeaders[] = {198, 199, 200, 201}; // "Mnem", "Tiempo o límite", "Valor", "Unidad"

} // namespace

TimesTableModel::TimesTableModel(const ProgramDefinition& definition, TimesGroup& times, QObject* parent)
    : SheetTableModel(parent), m_definition(definition), m_times(times)
{
}

int TimesTableModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : m_times.ChildCount();
}

int TimesTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TimesTableModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::TextAlignmentRole && index.isValid() && index.column() == ValueColumn) {
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    }
    return SheetTableModel::data(index, role);
}

QString TimesTableModel::CellText(int row, int column) const
{
    switch (column) {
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

EditedParameter TimesTableModel::ParameterAt(const QModelIndex& index) const
{
    EditedParameter parameter;
    if (index.isValid() && index.column() == ValueColumn) {
        // The pointer leads straight to the group's own object, so an edit through it changes the
        // working value; other columns return an empty parameter, which marks them as having
        // nothing to edit.
        parameter.integer = &Parameter(index.row());
    }
    return parameter;
}

ConfigInt& TimesTableModel::Parameter(int row) const
{
    // The group is held by reference, so this const method can still hand out a modifiable value;
    // the row must be below rowCount().
    return m_times.ChildRef<ConfigInt>(row);
}

QString TimesTableModel::Description(int row) const
{
    return ToQString(m_definition.TimeDescription(row));
}
