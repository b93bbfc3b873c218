/*
 * Copies settings between car controllers of one job and builds the popup that offers the targets.
 * CarCopyMenu gives each car a command, CarOfCopyCommand turns the chosen command back into a car
 * number, and CopyCarSettings uses the clicked page's kind to pick what is copied. All but the
 * whole-controller case go through CopyChild, which writes straight into the target's items, so
 * the job passed in is modified at once. The counts of changed values add up on the way back.
 */
#include "sheet/CarCopy.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigInt.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "model/OutputsGroup.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <span>

namespace {

constexpr int kHeadingText = 35502;
constexpr int kCarText = 35503;

// The items of "Salidas" that the advanced page edits; "Relés" leaves them to the target.
constexpr int kAuxOutputItems[] = {OutputsGroup::kAuxOutputModel, OutputsGroup::kAuxOutputFunction,
                                   OutputsGroup::kIndicatorOutput};
// The relay lists of "Salidas", which "Relés" edits.
constexpr int kRelayLists[] = {OutputsGroup::kBaseBoardRelays, OutputsGroup::kExpansionBoardRelays,
                               OutputsGroup::kAuxTerminals, OutputsGroup::kUnitTerminalRelays};

// The per-stop lists of the car, which "Paradas" edits.
constexpr int kStopLists[] = {CarControllerConfig::kEnabledAccesses,
                              CarControllerConfig::kCancelledCallsGroup,
                              CarControllerConfig::kCancelledCallsAlone};

int CopyChild(const ConfigGroup& from, ConfigGroup& to, int child)
{
    return to.ChildRef<ConfigItem>(child).CopyValue(from.ChildRef<ConfigItem>(child));
}

int CopyChildren(const ConfigGroup& from, ConfigGroup& to, std::span<const int> children)
{
    int changes = 0;
    for (int child : children) {
        changes += CopyChild(from, to, child);
    }
    return changes;
}

int CopyWholeController(JobConfig& job, const CarControllerConfig& from, CarControllerConfig& to)
{
    const int number = to.CarNumber().Value();
    // The group copy overwrites the car number too, which is why it is read beforehand. When it
    // differed it was counted as a change and marked, so the restore below takes back both the
    // mark and the count.
    int changes = to.CopyValue(from);
    // The target stays the car it is: its number back as it was, its function from the installation.
    if (to.CarNumber().Value() != number) {
        to.CarNumber().SetValue(number);
        to.CarNumber().SetChanged(false);
        --changes;
    }
    job.Link();
    return changes;
}

} // namespace

std::vector<CarCopyMenuEntry> CarCopyMenu(int carCount, int clickedCar)
{
    std::vector<CarCopyMenuEntry> entries;
    entries.push_back({CarCopyMenuEntry::Kind::Heading, LoadText(kHeadingText), 0, false});
    entries.push_back({CarCopyMenuEntry::Kind::Separator, {}, 0, false});
    // The second bound keeps every command within the range that CarOfCopyCommand accepts.
    for (int car = 1; car <= carCount && car <= kMaxCars; ++car) {
        entries.push_back({CarCopyMenuEntry::Kind::Car, TextPrintf(kCarText, car), kCopyToCarCommand + car,
                           car != clickedCar});
    }
    return entries;
}

int CarOfCopyCommand(int command)
{
    const int car = command - kCopyToCarCommand;
    // 34003 gives car 3. The heading and the separator carry command 0, which yields -34000 and so
    // also ends as 0.
    return car >= 1 && car <= kMaxCars ? car : 0;
}

int CopyCarSettings(JobConfig& job, SheetPageKind clickedPage, int fromCar, int toCar)
{
    if (fromCar == toCar) {
        return 0;
    }
    // The car numbers are not checked here; SheetSession::CopyCar checks them before it calls.
    const CarControllerConfig& from = job.CarController(fromCar);
    CarControllerConfig& to = job.CarController(toCar);
    switch (clickedPage) {
    case SheetPageKind::CntGeneral:
        return CopyWholeController(job, from, to);
    case SheetPageKind::CntSalidas:
        return CopyChildren(from.Outputs(), to.Outputs(), kRelayLists);
    case SheetPageKind::CntParadas:
        return CopyChildren(from, to, kStopLists);
    case SheetPageKind::CntTiempos:
        return CopyChild(from, to, CarControllerConfig::kTimes);
    case SheetPageKind::CntPuerta:
        return CopyChild(from, to, CarControllerConfig::kDoor);
    case SheetPageKind::CntEstaciones:
        return CopyChild(from, to, CarControllerConfig::kStations);
    case SheetPageKind::CntAvanzadas:
        // This page edits items in two places, so the section and three items of the outputs group
        // are copied and both counts summed.
        return CopyChild(from, to, CarControllerConfig::kAdvanced) +
               CopyChildren(from.Outputs(), to.Outputs(), kAuxOutputItems);
    case SheetPageKind::CntParamAux:
        return CopyChild(from, to, CarControllerConfig::kAuxParams);
    default:
        return 0;
    }
}
