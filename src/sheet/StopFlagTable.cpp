/*
 * Builds a grid of pointers to the job's own per-stop flag items, so that reading or setting a
 * cell works directly on the configuration tree. The factories take the row count from the job
 * once; a table does not follow a later change of the stop count, and it must not outlive the
 * job's items.
 */
#include "sheet/StopFlagTable.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"

#include <algorithm>

namespace {

int StopRows(const JobConfig& job)
{
    // The stored count bounds the row loops, so a value outside 0 to kMaxStops must not reach
    // them.
    return std::clamp(job.General().StopCount().Value(), 0, kMaxStops);
}

// Appends the flags of stop `stop` of the per-stop list `list` to `row`.
void AppendFlags(std::vector<ConfigBool*>& row, const ConfigGroup& list, int stop)
{
    const auto& flags = list.ChildRef<ConfigGroup>(stop);
    for (int i = 0; i < flags.ChildCount(); ++i) {
        row.push_back(&flags.ChildRef<ConfigBool>(i));
    }
}

} // namespace

StopFlagTable StopFlagTable::Coordinator(const JobConfig& job)
{
    StopFlagTable table(2);
    const auto& calls = job.Coordinator().ChildRef<ConfigGroup>(CoordinatorConfig::kCancelledCalls);
    for (int stop = 0; stop < StopRows(job); ++stop) {
        auto& row = table.m_rows.emplace_back();
        AppendFlags(row, calls, stop);
    }
    return table;
}

StopFlagTable StopFlagTable::Car(const JobConfig& job, int car)
{
    StopFlagTable table(8);
    const CarControllerConfig& controller = job.CarController(car);
    for (int stop = 0; stop < StopRows(job); ++stop) {
        auto& row = table.m_rows.emplace_back();
        // The order of this list sets the column numbers: accesses 0 and 1, group calls 2 to 4,
        // calls alone 5 to 7.
        for (int list : {CarControllerConfig::kEnabledAccesses, CarControllerConfig::kCancelledCallsGroup,
                         CarControllerConfig::kCancelledCallsAlone}) {
            AppendFlags(row, controller.ChildRef<ConfigGroup>(list), stop);
        }
    }
    return table;
}

bool StopFlagTable::Flag(int row, int column) const
{
    return m_rows.at(row).at(column)->Value();
}

void StopFlagTable::SetFlag(int row, int column, bool value)
{
    m_rows.at(row).at(column)->ChangeValue(value);
}

void StopFlagTable::InvertColumn(const std::vector<int>& rows, int column)
{
    // A row given twice is inverted twice and ends with its old value.
    for (int row : rows) {
        SetFlag(row, column, !Flag(row, column));
    }
}
