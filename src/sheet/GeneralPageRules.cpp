/*
 * Keeps the rest of a job consistent with what its general page stores, and tells the page which
 * list entries and controls apply. The list functions convert between a stored dispatch type and
 * its position in a list that starts later in MDX. SaveGeneralPage runs the three rule steps on
 * values already stored in the job. Because the job then holds only the new stop count, the caller
 * must have kept the old one from before storing.
 */
#include "sheet/GeneralPageRules.h"

#include "model/CancelledCallsGroup.h"
#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "support/StringTable.h"

namespace {

// The names of the dispatch types 0 to 3.
constexpr int kDispatchTypeText = 220;
constexpr int kDispatchTypeCount = 4;
// MDX offers only the selective collectives, from type 2 on.
constexpr int kMdxFirstDispatchType = 2;
// The up-and-down selective collective, which in MDX takes the second terminal layout.
constexpr int kUpDownCollective = 3;

int FirstDispatchType(Edition edition)
{
    return edition == Edition::MDX ? kMdxFirstDispatchType : 0;
}

ConfigBool& GeneralFlag(const JobConfig& job, int child)
{
    return job.General().ChildRef<ConfigBool>(child);
}

ConfigBool& CoordinatorCallFlag(const JobConfig& job, int stopIndex, int direction)
{
    return job.Coordinator()
        .ChildRef<ConfigGroup>(CoordinatorConfig::kCancelledCalls)
        .ChildRef<ConfigGroup>(stopIndex)
        .ChildRef<ConfigBool>(direction);
}

// The hall calls a group controller cannot have at a building of `stops` stops: up at the top stop, down at
// the bottom one.
void SetEndStopCalls(const JobConfig& job, int stops, bool cancelled)
{
    // A count outside this range has no end stops in the table. Skipping it here lets an invalid
    // old count pass while the new count still gets its flags.
    if (stops < 1 || stops > kMaxStops) {
        return;
    }
    // Stops are indexed from 0: with 10 stops the up flag is at index 9 and the down flag at index
    // 0. With a single stop both are at index 0.
    CoordinatorCallFlag(job, stops - 1, CancelledCallsGroup::kUp).ChangeValue(cancelled);
    CoordinatorCallFlag(job, 0, CancelledCallsGroup::kDown).ChangeValue(cancelled);
}

} // namespace

std::vector<SheetListItem> DispatchTypeItems(Edition edition)
{
    std::vector<SheetListItem> items;
    for (int type = FirstDispatchType(edition); type < kDispatchTypeCount; ++type) {
        items.push_back({LoadText(kDispatchTypeText + type), type});
    }
    return items;
}

int DispatchTypeIndex(Edition edition, int value)
{
    const int index = value - FirstDispatchType(edition);
    // The upper limit is tested on the value, not the index: in MDX value 3 gives index 1, value 1
    // gives -1, and value 4 is refused although its index would be 2.
    return index >= 0 && value < kDispatchTypeCount ? index : -1;
}

int DispatchTypeValue(Edition edition, int index)
{
    return index + FirstDispatchType(edition);
}

GeneralPageEnabling GeneralPageEnabled(const JobConfig& job)
{
    const bool mdx = job.GetEdition() == Edition::MDX;
    GeneralPageEnabling enabling;
    enabling.carCount = !mdx;
    enabling.interlocked = !mdx;
    enabling.independentHallButtons = !mdx && !GeneralFlag(job, GeneralConfig::kInterlocked).Value();
    enabling.externalCalls = job.General().WithCoordinator().Value();
    return enabling;
}

int ApplyInstallationRules(JobConfig& job)
{
    GeneralConfig& general = job.General();
    int changes = general.WithCoordinator().ChangeValue(general.CarCount().Value() >= kCarsForCoordinator);
    // Reads the flag just updated, so going from three cars to two clears the coordinator and the
    // external-call controller in one pass.
    if (!general.WithCoordinator().Value()) {
        changes += general.WithExternalCallController().ChangeValue(false);
    }
    if (GeneralFlag(job, GeneralConfig::kInterlocked).Value()) {
        changes += GeneralFlag(job, GeneralConfig::kIndependentHallButtons).ChangeValue(false);
    }
    return changes;
}

void ApplyStopCountChange(JobConfig& job, int oldStopCount)
{
    GeneralConfig& general = job.General();
    const int stops = general.StopCount().Value();
    // The resets below discard the per-stop settings of every car, so saving with an unchanged
    // count must not reach them.
    if (stops == oldStopCount) {
        return;
    }
    // Clearing must come first because both counts share the down flag at index 0. From 8 to 12
    // stops this clears up at 7 and down at 0, then sets up at 11 and down at 0; the reverse order
    // would leave the bottom flag cleared.
    SetEndStopCalls(job, oldStopCount, false);
    SetEndStopCalls(job, stops, true);
    // Covers all kMaxCars shafts, not just the cars in use, so a car added later already spans the
    // building.
    for (int j = 0; j < kMaxCars; ++j) {
        general.Shaft(j).FirstStop().ChangeValue(1);
        general.Shaft(j).LastStop().ChangeValue(stops);
    }
    for (int car = 1; car <= kMaxCars; ++car) {
        const CarControllerConfig& controller = job.CarController(car);
        for (int list : {CarControllerConfig::kEnabledAccesses, CarControllerConfig::kCancelledCallsGroup,
                         CarControllerConfig::kCancelledCallsAlone}) {
            controller.ChildRef<ConfigGroup>(list).ResetToDefault();
        }
    }
}

void ApplyTerminalLayoutFromDispatch(JobConfig& job)
{
    if (job.GetEdition() != Edition::MDX) {
        return;
    }
    const int dispatch = job.General().ChildRef<ConfigInt>(GeneralConfig::kDispatchType).Value();
    const int layout = dispatch == kUpDownCollective ? 1 : 0;
    for (int car = 1; car <= kMaxCars; ++car) {
        job.CarController(car).TerminalLayout().ChangeValue(layout);
    }
}

void SaveGeneralPage(JobConfig& job, int stopCountAtOpening)
{
    ApplyInstallationRules(job);
    ApplyStopCountChange(job, stopCountAtOpening);
    ApplyTerminalLayoutFromDispatch(job);
}
