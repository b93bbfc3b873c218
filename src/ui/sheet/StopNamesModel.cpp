#include "ui/sheet/StopNamesModel.h"

#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "ui/UiText.h"

#include <algorithm>

namespace {

constexpr int kStopHeading = 170;
constexpr int kNameHeading = 171;

} // namespace

StopNamesModel::StopNamesModel(JobConfig& job, QObject* parent) : QAbstractTableModel(parent), m_job(job) {}

int StopNamesModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : std::clamp(m_job.General().StopCount().Value(), 0, kMaxStops);
}

int StopNamesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant StopNamesModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    if (index.column() == 0) {
        return QString::number(index.row() + 1);
    }
    return QString::fromStdString(m_job.General().StopName(index.row()).Value());
}

bool StopNamesModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != 1 || role != Qt::EditRole) {
        return false;
    }
    ConfigText& name = m_job.General().StopName(index.row());
    const std::string text = value.toString().toStdString();
    if (!name.FitsLength(text)) {
        return false;
    }
    name.ChangeValue(text);
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags StopNamesModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    return index.column() == 1 ? flags | Qt::ItemIsEditable : flags;
}

QVariant StopNamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && (section == 0 || section == 1)) {
        return TableText(section == 0 ? kStopHeading : kNameHeading);
    }
    return QAbstractTableModel::headerData(section, orientation, role);
}

int StopNamesModel::MaxLength(int row) const
{
    return m_job.General().StopName(row).MaxLength();
}
