/*
 * Lists the fields of one configuration packet, binding each byte or bit position to the job-tree
 * item that supplies it and, unless its store rule says otherwise, takes it back. DescribeImage
 * checks its arguments and picks one of four Describe functions, by equipment and packet. These
 * walk the tree and append through a FieldList to a single vector, in ascending offset order. No
 * item's value is converted here: the entries hold pointers into the job, so they can be used only
 * while the job and those items exist. The offsets are fixed by the wire, so a change here changes
 * what controllers receive.
 */
#include "comm/ImageLayout.h"

#include "model/AdvancedGroup.h"
#include "model/AuxParamGroup.h"
#include "model/CancelledCallsGroup.h"
#include "model/CarCancelledCallsGroup.h"
#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigText.h"
#include "model/CoordinatorConfig.h"
#include "model/CoordinatorRelayGroup.h"
#include "model/DoorAccessGroup.h"
#include "model/DoorGroup.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "model/OutputsGroup.h"
#include "model/ProgramDefinition.h"
#include "model/StationGroup.h"
#include "model/StationsGroup.h"
#include "model/TimesGroup.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

using namespace ImageLayout;

/// Collects the fields of one packet.
class FieldList
{
public:
    // Keeps a reference, so the vector must be declared before the list and outlive it.
    explicit FieldList(std::vector<ImageField>& fields) : m_fields(fields) {}

    void Byte(int offset, ConfigItem& item)
    {
        Add({.offset = offset, .kind = ImageFieldKind::Byte, .item = &item});
    }
    void Word(int offset, ConfigItem& item)
    {
        Add({.offset = offset, .kind = ImageFieldKind::Word, .item = &item});
    }
    void Text(int offset, ConfigItem& item, int size, ImageStore store = ImageStore::Always)
    {
        Add({.offset = offset, .kind = ImageFieldKind::Text, .item = &item, .size = size, .store = store});
    }
    // The size is fixed at two bytes. The separate kind exists because a one-character stop name
    // gets its blank in front, while a Text field pads behind.
    void StopName(int offset, ConfigItem& item)
    {
        Add({.offset = offset, .kind = ImageFieldKind::StopName, .item = &item, .size = kNameLength});
    }
    void Flag(int offset, int bit, ConfigItem& item, ImageStore store = ImageStore::Always)
    {
        Add({.offset = offset, .kind = ImageFieldKind::Flag, .item = &item, .bit = bit, .store = store});
    }
    // Carries only whether the item equals `value`. With `value` 1, an item holding 2 is sent as 0
    // and comes back as 0, so the other values are not told apart.
    void FlagEquals(int offset, int bit, ConfigItem& item, int value)
    {
        Add({.offset = offset,
             .kind = ImageFieldKind::FlagEquals,
             .item = &item,
             .bit = bit,
             .equals = value});
    }
    // With `masked` false the encoder does not cut the value to `width` bits, so the caller relies
    // on the item's range to keep it out of the neighbouring bits.
    void Bits(int offset, int bit, int width, ConfigItem& item, bool masked)
    {
        Add({.offset = offset,
             .kind = ImageFieldKind::Bits,
             .item = &item,
             .bit = bit,
             .width = width,
             .masked = masked});
    }
    // Takes no bit number because the kind itself fixes the two bits it uses, which are not
    // adjacent. The other fields of the same byte must leave them free.
    void IndicatorOutput(int offset, ConfigItem& item)
    {
        Add({.offset = offset, .kind = ImageFieldKind::IndicatorOutput, .item = &item});
    }
    /// A byte that the decoder reads but never stores.
    void ByteNotStored(int offset, ConfigItem& item)
    {
        Add({.offset = offset, .kind = ImageFieldKind::Byte, .item = &item, .store = ImageStore::Never});
    }

private:
    // Members that a caller does not name keep the defaults of ImageField, so a field is stored
    // always and starts at bit 0 unless told otherwise.
    void Add(const ImageField& field) { m_fields.push_back(field); }

    std::vector<ImageField>& m_fields;
};

// The group is const but the item comes back mutable. ImageField needs that, since the same
// description serves for writing received values into the tree.
ConfigItem& ChildOf(const ConfigGroup& group, int index)
{
    return group.ChildRef<ConfigItem>(index);
}

// As ChildOf, for a child that is itself a group, so that calls can be nested to go down the tree.
ConfigGroup& GroupOf(const ConfigGroup& group, int index)
{
    return group.ChildRef<ConfigGroup>(index);
}

/// Element `index` of the array group at child `arrayIndex` of `group`.
ConfigGroup& ElementOf(const ConfigGroup& group, int arrayIndex, int index)
{
    return GroupOf(GroupOf(group, arrayIndex), index);
}

// Linear search for an exact match of the key name; an empty definition lists nothing, and so
// gives false.
bool DefinitionListsAux(const ProgramDefinition& definition, const std::string& keyName)
{
    const auto& params = definition.AuxParams();
    return std::any_of(params.begin(), params.end(), [&](const auto& p) { return p.keyName == keyName; });
}

/// The auxiliary window: one byte per address that the definition lists and the group holds; the other
/// addresses stay filler and are never stored.
void AddAuxWindow(FieldList& list, const AuxParamGroup& aux, const ProgramDefinition& definition, int first,
                  int count)
{
    constexpr int kBank = 2; // the image's auxiliary parameters all live in packet 2
    // The offset is both the byte's position in the packet and the parameter address from which
    // the item's name is built. The coordinator's window, first 144 and count 9, therefore looks
    // up addresses 144 to 152.
    for (int offset = first; offset < first + count; ++offset) {
        const std::string name = AuxParamGroup::ParamName(kBank, offset);
        ConfigItem* item = aux.FindChild(name);
        // Both conditions are needed: the group may lack the parameter, and one that it holds may
        // not be listed by this job's definition.
        if (item && DefinitionListsAux(definition, name)) {
            list.Byte(offset, *item);
        }
    }
}

/// The header both packet-1 layouts start with.
void AddPacket1Header(FieldList& list, const GeneralConfig& general)
{
    list.Word(kSerialNumber, ChildOf(general, GeneralConfig::kSerialNumber));
    list.Text(kJobName, ChildOf(general, GeneralConfig::kJobName), kJobNameLength);
    list.Text(kLogoLine1, ChildOf(general, GeneralConfig::kLogoLine1), kLogoLineLength);
    list.Text(kLogoLine2, ChildOf(general, GeneralConfig::kLogoLine2), kLogoLineLength);
}

// Covers all stops, whatever the job's stop count, in two bytes each. From `first` 1, the 40 names
// fill bytes 1 to 80, and the coordinator's next field starts at 81.
void AddStopNames(FieldList& list, const GeneralConfig& general, int first)
{
    for (int i = 0; i < kMaxStops; ++i) {
        list.StopName(first + kNameLength * i, general.StopName(i));
    }
}

// Describes the coordinator's packet 1: the common header and the two counts, which are stored on
// receipt, then the shafts of the cars, which are not.
void DescribeCoordinator1(FieldList& list, const JobConfig& job)
{
    namespace L = Coordinator1;
    const GeneralConfig& general = job.General();
    AddPacket1Header(list, general);
    list.Byte(L::kCarCount, ChildOf(general, GeneralConfig::kCarCount));
    list.Byte(L::kStopCount, ChildOf(general, GeneralConfig::kStopCount));
    // The coordinator is sent the cars' names and shafts but does not give them back.
    for (int c = 0; c < kMaxCars; ++c) {
        const CarShaftGroup& shaft = general.Shaft(c);
        list.Text(L::kCarNames + kNameLength * c, ChildOf(shaft, CarShaftGroup::kCarName), kNameLength,
                  ImageStore::Never);
    }
    // The layout groups values by kind and not by car, hence a loop for each kind, which also
    // keeps the list in offset order. Car 3 (index 2) has its name at 79, its first stop at 89 and
    // its last stop at 95.
    for (int c = 0; c < kMaxCars; ++c) {
        list.ByteNotStored(L::kFirstStops + c, ChildOf(general.Shaft(c), CarShaftGroup::kFirstStop));
    }
    for (int c = 0; c < kMaxCars; ++c) {
        list.ByteNotStored(L::kLastStops + c, ChildOf(general.Shaft(c), CarShaftGroup::kLastStop));
    }
}

// Describes the coordinator's packet 2. It draws on the general settings, shared with the car
// controllers, and on the coordinator's own group.
void DescribeCoordinator2(FieldList& list, const JobConfig& job)
{
    namespace L = Coordinator2;
    const GeneralConfig& general = job.General();
    const CoordinatorConfig& coordinator = job.Coordinator();
    AddStopNames(list, general, L::kStopNames);
    // There are as many stations as cars can be, six, so each of these three runs takes six bytes:
    // 81 to 86, 87 to 92 and 93 to 98.
    for (int s = 0; s < kMaxCars; ++s) {
        list.Byte(L::kStationFirstStops + s, ChildOf(general.Station(s), StationGroup::kFirstStop));
    }
    for (int s = 0; s < kMaxCars; ++s) {
        list.Byte(L::kStationZoneWidths + s, ChildOf(general.Station(s), StationGroup::kZoneWidth));
    }
    for (int s = 0; s < kMaxCars; ++s) {
        list.Byte(L::kStationHoldTimes + s, ChildOf(general.Station(s), StationGroup::kHoldTime));
    }
    // The six station doors take bits 0 to 5, which leaves exactly bits 6 and 7 for the two flags
    // below.
    for (int s = 0; s < kMaxCars; ++s) {
        list.Flag(L::kFlags, s, ChildOf(general.Station(s), StationGroup::kDoor));
    }
    list.Flag(L::kFlags, 6, ChildOf(general, GeneralConfig::kIndependentHallButtons));
    list.Flag(L::kFlags, 7, ChildOf(general, GeneralConfig::kInterlocked));
    list.Byte(L::kLanguage, ChildOf(general, GeneralConfig::kLanguage));
    list.Byte(L::kInspectionPeriod, ChildOf(coordinator, CoordinatorConfig::kInspectionPeriod));
    list.Byte(L::kToleranceTime, ChildOf(coordinator, CoordinatorConfig::kToleranceTime));
    // Stop index i goes to bit i % 8 of byte i / 8 of the run. Index 13, the fourteenth stop, is
    // bit 5 of byte 104.
    for (int i = 0; i < kMaxStops; ++i) {
        const ConfigGroup& calls = ElementOf(coordinator, CoordinatorConfig::kCancelledCalls, i);
        list.Flag(L::kCancelledUp + i / 8, i % 8, ChildOf(calls, CancelledCallsGroup::kUp));
    }
    // A second pass, because the down calls have their own five bytes, 108 to 112, and are not
    // interleaved with the up calls.
    for (int i = 0; i < kMaxStops; ++i) {
        const ConfigGroup& calls = ElementOf(coordinator, CoordinatorConfig::kCancelledCalls, i);
        list.Flag(L::kCancelledDown + i / 8, i % 8, ChildOf(calls, CancelledCallsGroup::kDown));
    }
    // Four values share byte 113 in 3 + 1 + 3 + 1 bits, each masked so that it cannot reach its
    // neighbours. Terminal layout 5, expansion board 1, dispatch 2 and external calls 1 give 5 + 8
    // + 32 + 128 = 173.
    list.Bits(L::kLayout, 0, 3, ChildOf(coordinator, CoordinatorConfig::kTerminalLayout), true);
    list.Bits(L::kLayout, 3, 1, ChildOf(coordinator, CoordinatorConfig::kExpansionBoard), true);
    list.Bits(L::kLayout, 4, 3, ChildOf(general, GeneralConfig::kDispatchType), true);
    list.Bits(L::kLayout, 7, 1, ChildOf(general, GeneralConfig::kWithExternalCallController), true);
    // Each relay takes three consecutive bytes, so index 2 has 120 to 122. Ten relays end at 143,
    // just before the auxiliary window.
    for (int r = 0; r < CoordinatorConfig::kRelayCount; ++r) {
        const ConfigGroup& relay = ElementOf(coordinator, CoordinatorConfig::kRelays, r);
        const int offset = L::kRelays + 3 * r;
        list.Byte(offset, ChildOf(relay, CoordinatorRelayGroup::kFunctionCode));
        list.Byte(offset + 1, ChildOf(relay, CoordinatorRelayGroup::kCarOrdinal));
        list.Byte(offset + 2, ChildOf(relay, CoordinatorRelayGroup::kStationOrdinal));
    }
    AddAuxWindow(list, coordinator.AuxParams(), job.Definition(), L::kAux, L::kAuxCount);
}

// Describes packet 1 of a car controller. `car` is its number, counted from 1.
void DescribeCar1(FieldList& list, const JobConfig& job, int car)
{
    namespace L = Car1;
    const GeneralConfig& general = job.General();
    const CarControllerConfig& controller = job.CarController(car);
    // Shafts are counted from 0 and controllers from 1, so controller 1 uses shaft 0.
    const CarShaftGroup& shaft = general.Shaft(car - 1);
    AddPacket1Header(list, general);
    list.Byte(L::kStopCount, ChildOf(general, GeneralConfig::kStopCount));
    list.Byte(L::kFunction, ChildOf(controller, CarControllerConfig::kFunction));
    // The number sent is the one held in the controller's configuration, not the `car` argument.
    list.Byte(L::kCarNumber, ChildOf(controller, CarControllerConfig::kCarNumber));
    // Unlike in the coordinator's packet, the name and shaft are stored here: a car controller is
    // the source for its own.
    list.Text(L::kCarName, ChildOf(shaft, CarShaftGroup::kCarName), kNameLength);
    list.Byte(L::kFirstStop, ChildOf(shaft, CarShaftGroup::kFirstStop));
    list.Byte(L::kLastStop, ChildOf(shaft, CarShaftGroup::kLastStop));
    AddStopNames(list, general, L::kStopNames);
}

// Hold time comes first and the three values of a station stay together, whereas the coordinator's
// packet keeps a separate run for each kind.
void AddStation(FieldList& list, int offset, const StationGroup& station)
{
    list.Byte(offset, ChildOf(station, StationGroup::kHoldTime));
    list.Byte(offset + 1, ChildOf(station, StationGroup::kFirstStop));
    list.Byte(offset + 2, ChildOf(station, StationGroup::kZoneWidth));
}

// The child order of the array is the order on the wire: child i goes to byte `offset` + i.
void AddArrayBytes(FieldList& list, int offset, const ConfigGroup& array, int count)
{
    for (int i = 0; i < count; ++i) {
        list.Byte(offset + i, ChildOf(array, i));
    }
}

// Describes packet 2 of a car controller. It mixes the controller's own settings with ones the
// whole group shares, such as the language and the car count, so receiving from one car also
// changes values that the other equipment's packets carry.
void DescribeCar2(FieldList& list, const JobConfig& job, int car)
{
    namespace L = Car2;
    const GeneralConfig& general = job.General();
    const CarControllerConfig& controller = job.CarController(car);
    const StationsGroup& stations = controller.Stations();
    const StationGroup& standalone = stations.Standalone();
    const OutputsGroup& outputs = controller.Outputs();
    const DoorGroup& door = controller.Door();
    const AdvancedGroup& advanced = controller.Advanced();

    list.Byte(L::kStandaloneHoldTime, ChildOf(standalone, StationGroup::kHoldTime));
    list.Byte(L::kStandaloneFirstStop, ChildOf(standalone, StationGroup::kFirstStop));
    list.Byte(L::kStandaloneZoneWidth, ChildOf(standalone, StationGroup::kZoneWidth));
    // These two stations belong to the group and fill bytes 4 to 9. The standalone station above
    // belongs to this controller.
    for (int s = 0; s < L::kStationCount; ++s) {
        AddStation(list, L::kStations + 3 * s, general.Station(s));
    }

    // Car controller 1 of a two-car job is the one that gives the group's station doors back.
    const ImageStore stationDoors = car == 1 ? ImageStore::InTwoCarJob : ImageStore::Never;
    // The two-car condition can be settled only after the whole packet is read, because the car
    // count it depends on arrives at byte 139, long after this one.
    list.Flag(L::kFlags10, 0, ChildOf(general.Station(0), StationGroup::kDoor), stationDoors);
    list.Flag(L::kFlags10, 1, ChildOf(general.Station(1), StationGroup::kDoor), stationDoors);
    // The standalone station is this controller's own, so its door is stored without a condition.
    list.Flag(L::kFlags10, 2, ChildOf(standalone, StationGroup::kDoor));
    list.Flag(L::kFlags10, 3, ChildOf(advanced, AdvancedGroup::kClearF4F5ByHallCall));
    list.Flag(L::kFlags10, 4, ChildOf(controller, CarControllerConfig::kCarButtonClearsCall));
    list.FlagEquals(L::kFlags10, 5, ChildOf(advanced, AdvancedGroup::kVoiceTripStartMessageType), 1);
    list.FlagEquals(L::kFlags10, 6, ChildOf(advanced, AdvancedGroup::kAscTerminalService), 1);
    list.Flag(L::kFlags10, 7, ChildOf(door, DoorGroup::kReopenByAnyHallButton));

    list.Byte(L::kPrimaryEmergency, ChildOf(stations, StationsGroup::kPrimaryEmergency));
    list.Byte(L::kSecondaryEmergency, ChildOf(stations, StationsGroup::kSecondaryEmergency));
    list.Byte(L::kLanguage, ChildOf(general, GeneralConfig::kLanguage));
    list.Byte(L::kInspectionPeriod, ChildOf(controller, CarControllerConfig::kInspectionPeriod));
    list.Byte(L::kToleranceTime, ChildOf(controller, CarControllerConfig::kToleranceTime));

    // Each stop has one byte, 16 to 55. Bits 0 and 4 are the door accesses, bits 1 to 3 the calls
    // cancelled in group and bits 5 to 7 those cancelled alone, both in the order car, down, up.
    // Primary door, car call in group and up call alone give 1 + 2 + 128 = 131.
    for (int i = 0; i < kMaxStops; ++i) {
        const int offset = L::kStopFlags + i;
        const ConfigGroup& access = ElementOf(controller, CarControllerConfig::kEnabledAccesses, i);
        const ConfigGroup& inGroup = ElementOf(controller, CarControllerConfig::kCancelledCallsGroup, i);
        const ConfigGroup& alone = ElementOf(controller, CarControllerConfig::kCancelledCallsAlone, i);
        list.Flag(offset, 0, ChildOf(access, DoorAccessGroup::kPrimaryDoor));
        list.Flag(offset, 1, ChildOf(inGroup, CarCancelledCallsGroup::kCar));
        list.Flag(offset, 2, ChildOf(inGroup, CarCancelledCallsGroup::kDown));
        list.Flag(offset, 3, ChildOf(inGroup, CarCancelledCallsGroup::kUp));
        list.Flag(offset, 4, ChildOf(access, DoorAccessGroup::kSecondaryDoor));
        list.Flag(offset, 5, ChildOf(alone, CarCancelledCallsGroup::kCar));
        list.Flag(offset, 6, ChildOf(alone, CarCancelledCallsGroup::kDown));
        list.Flag(offset, 7, ChildOf(alone, CarCancelledCallsGroup::kUp));
    }

    // Sent as (dispatch × 16 + terminal layout) × 2 + flag, without masking the values.
    list.Flag(L::kLayout, 0, ChildOf(general, GeneralConfig::kIndependentHallButtons));
    // Dispatch 2, terminal layout 3 and flag 1 give (2 × 16 + 3) × 2 + 1 = 71. The terminal layout
    // has to stay below 16: at 16 it would become 32, the lowest bit of the dispatch type.
    list.Bits(L::kLayout, 1, 4, ChildOf(controller, CarControllerConfig::kTerminalLayout), false);
    list.Bits(L::kLayout, 5, 3, ChildOf(general, GeneralConfig::kDispatchType), false);

    list.Byte(L::kScreenSystem, ChildOf(controller, CarControllerConfig::kScreenSystem));
    list.Byte(L::kCarSpeed, ChildOf(controller, CarControllerConfig::kCarSpeed));
    // The three runs start at 59, 69 and 77 and the flags at 81, so they have room for 10, 8 and 4
    // bytes. A larger count in OutputsGroup would run into the next field.
    AddArrayBytes(list, L::kBaseBoardRelays, GroupOf(outputs, OutputsGroup::kBaseBoardRelays),
                  OutputsGroup::kBaseBoardRelayCount);
    AddArrayBytes(list, L::kExpansionBoardRelays, GroupOf(outputs, OutputsGroup::kExpansionBoardRelays),
                  OutputsGroup::kExpansionRelayCount);
    AddArrayBytes(list, L::kAuxTerminals, GroupOf(outputs, OutputsGroup::kAuxTerminals),
                  OutputsGroup::kAuxTerminalCount);

    // Bit 3 of byte 81 is always 0: the auxiliary output's function only takes values 0 to 3.
    list.Flag(L::kFlags81, 0, ChildOf(outputs, OutputsGroup::kAuxOutputModel));
    // The field is three bits wide although the values need two. Function 3 sets bits 1 and 2,
    // that is 6, and leaves bit 3 clear.
    list.Bits(L::kFlags81, 1, 3, ChildOf(outputs, OutputsGroup::kAuxOutputFunction), true);
    list.Flag(L::kFlags81, 4, ChildOf(controller, CarControllerConfig::kUnitTerminalAuxRelays));
    list.Flag(L::kFlags81, 5, ChildOf(controller, CarControllerConfig::kCanBusLanding));
    list.Flag(L::kFlags81, 6, ChildOf(controller, CarControllerConfig::kCanBusCar));
    list.Flag(L::kFlags81, 7, ChildOf(controller, CarControllerConfig::kPasPadPnOpening));

    // Value 1 sets bit 0 and value 2 sets bits 0 and 3, that is 9. The flags below therefore skip
    // bit 3.
    list.IndicatorOutput(L::kFlags82, ChildOf(outputs, OutputsGroup::kIndicatorOutput)); // bits 0 and 3
    list.Flag(L::kFlags82, 1, ChildOf(controller, CarControllerConfig::kReleveling));
    list.Flag(L::kFlags82, 2, ChildOf(controller, CarControllerConfig::kExpansionBoard));
    list.Flag(L::kFlags82, 4, ChildOf(advanced, AdvancedGroup::kVoiceNextDirection));
    list.Flag(L::kFlags82, 5, ChildOf(advanced, AdvancedGroup::kVoiceOnTripStart));
    list.Flag(L::kFlags82, 6, ChildOf(advanced, AdvancedGroup::kVoiceOnPositionChange));
    list.Flag(L::kFlags82, 7, ChildOf(advanced, AdvancedGroup::kVoiceOnDoor));

    // Here the window is bytes 83 to 99, so the parameter names are built from those addresses and
    // end just before the times.
    AddAuxWindow(list, controller.AuxParams(), job.Definition(), L::kAux, L::kAuxCount);

    // The layout has room for kTimeSlots times; a definition with more cannot be carried beyond them.
    const TimesGroup& times = controller.Times();
    // Without the limit, a thirty-third time would land on byte 132, the false stop count. With 20
    // times, bytes 100 to 119 get fields and 120 to 131 stay filler; with 40, the last eight are
    // not sent.
    const int timeCount = std::min(times.ChildCount(), L::kTimeSlots);
    for (int t = 0; t < timeCount; ++t) {
        list.Byte(L::kTimes + t, ChildOf(times, t));
    }

    list.Byte(L::kFalseStopCount, ChildOf(advanced, AdvancedGroup::kFalseStopCount));
    list.Byte(L::kMaxCarCallsMinLoad, ChildOf(advanced, AdvancedGroup::kMaxCarCallsMinLoad));
    list.Byte(L::kOpenAttempts, ChildOf(door, DoorGroup::kOpenAttempts));
    list.Byte(L::kCloseAttempts, ChildOf(door, DoorGroup::kCloseAttempts));

    // All bits of this byte come from the door group except bit 1, which is an advanced setting.
    list.Flag(L::kFlags136, 0, ChildOf(door, DoorGroup::kAutomaticDoor));
    list.Flag(L::kFlags136, 1, ChildOf(advanced, AdvancedGroup::kAbrManActiveLow));
    list.Flag(L::kFlags136, 2, ChildOf(door, DoorGroup::kDoorInIndependent));
    list.Flag(L::kFlags136, 3, ChildOf(door, DoorGroup::kMaxDoorZone));
    list.Flag(L::kFlags136, 4, ChildOf(door, DoorGroup::kPreOpening));
    list.Flag(L::kFlags136, 5, ChildOf(door, DoorGroup::kOpenOnArrival));
    list.Flag(L::kFlags136, 6, ChildOf(door, DoorGroup::kCarButtonsClose));
    list.Flag(L::kFlags136, 7, ChildOf(door, DoorGroup::kConditionalOpening));

    list.Flag(L::kFlags137, 0, ChildOf(advanced, AdvancedGroup::kGongOnlyWithCalls));
    list.Flag(L::kFlags137, 1, ChildOf(advanced, AdvancedGroup::kInvertedPositionCode));
    // This item and the interlocked flag at bit 6 are the same tree items that the coordinator's
    // packet 2 carries, so the two kinds of equipment get equal values from one job.
    list.Flag(L::kFlags137, 2, ChildOf(general, GeneralConfig::kWithExternalCallController));
    list.Flag(L::kFlags137, 3, ChildOf(advanced, AdvancedGroup::kHallCallsFlashInCar));
    list.Flag(L::kFlags137, 4, ChildOf(advanced, AdvancedGroup::kInitialStartUp));
    list.Flag(L::kFlags137, 5, ChildOf(advanced, AdvancedGroup::kTwoDigitMessages));
    list.Flag(L::kFlags137, 6, ChildOf(general, GeneralConfig::kInterlocked));
    list.Flag(L::kFlags137, 7, ChildOf(advanced, AdvancedGroup::kSpecialVoiceAnnouncer));

    list.Byte(L::kSupervisionPort, ChildOf(advanced, AdvancedGroup::kSupervisionPort));
    list.Byte(L::kCarCount, ChildOf(general, GeneralConfig::kCarCount));
    // Index 1 is car 2 for every value of `car`. These fields are stored, so a packet received
    // from any car controller sets car 2's name and stops.
    const CarShaftGroup& shaft2 = general.Shaft(1);
    list.Text(L::kCar2Name, ChildOf(shaft2, CarShaftGroup::kCarName), kNameLength);
    list.Byte(L::kCar2FirstStop, ChildOf(shaft2, CarShaftGroup::kFirstStop));
    list.Byte(L::kCar2LastStop, ChildOf(shaft2, CarShaftGroup::kLastStop));
    // The last field of the layout; the bytes after this run, up to the packet's end, are filler.
    AddArrayBytes(list, L::kUnitTerminalRelays, GroupOf(outputs, OutputsGroup::kUnitTerminalRelays),
                  OutputsGroup::kUnitRelayCount);
}

} // namespace

std::vector<ImageField> DescribeImage(const JobConfig& job, int equipment, int packet)
{
    // Both arguments are checked before the tree is touched, so a wrong number throws without a
    // partial list.
    if (equipment < 0 || equipment > kMaxCars) {
        throw std::out_of_range("configuration image: no equipment " + std::to_string(equipment));
    }
    if (packet != 1 && packet != 2) {
        throw std::out_of_range("configuration image: no packet " + std::to_string(packet));
    }
    std::vector<ImageField> fields;
    // Only a first allocation, not a limit: a car controller's packet 2 has 40 × 8 = 320 stop
    // flags alone, and the vector grows.
    fields.reserve(200);
    FieldList list(fields);
    if (equipment == 0) {
        packet == 1 ? DescribeCoordinator1(list, job) : DescribeCoordinator2(list, job);
    } else {
        // `equipment` is 1 to 6 here, which is the car number that the car layouts expect.
        packet == 1 ? DescribeCar1(list, job, equipment) : DescribeCar2(list, job, equipment);
    }
    return fields;
}
