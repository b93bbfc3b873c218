/*
 * Lists the job's stops with an editable name beside each number. Nothing is copied: the row
 * count, names and edited parameters all come from the job at each call, so the job must outlive
 * the model.
 */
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

StopNamesModel::StopNamesModel(JobConfig& job, QObject* parent) : SheetTableModel(parent), m_job(job) {}

int StopNamesModel::rowCount(const QModelIndex& parent) const
{
    // The count is a job parameter, so it is held between 0 and kMaxStops before it is used as a
    // number of rows.
    return parent.isValid() ? 0 : std::clamp(m_job.General().StopCount().Value(), 0, kMaxStops);
}

int StopNamesModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 2;
}

QVariant StopNamesModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && (section == 0 || section == 1)) {
        return TableText(section == 0 ? kStopHeading : kNameHeading);
    }
    return SheetTableModel::headerData(section, orientation, role);
}

EditedParameter StopNamesModel::ParameterAt(const QModelIndex& index) const
{
    EditedParameter parameter;
    if (index.isValid() && index.column() == 1) {
        // Points at the job's own text, so an edit acts on the job directly. The number column
        // returns the parameter unset.
        parameter.text = &m_job.General().StopName(index.row());
    }
    return parameter;
}

QString StopNamesModel::CellText(int row, int column) const
{
    // Rows and StopName count from 0 while the label counts from 1: row 0 shows "1". The stored
    // name is read as UTF-8.
    return column == 0 ? QString::number(row + 1)
                       : QString::fromStdString(m_job.General().StopName(row).Value());
}
