/*
 * Decodes event data of two bytes each, a code and a place, into entries, and turns their origins
 * and stops into display text. One place byte holds both origin and stop: a few values are
 * special, the rest number the stops car by car.
 */
#include "comm/EventRecord.h"

#include "support/StringTable.h"
#include "support/TextFormat.h"

namespace {

constexpr uint8_t kPlaceCoordinator = 255;
constexpr uint8_t kPlaceExternal = 254;
constexpr uint8_t kPlaceNone = 0;
constexpr uint8_t kLastCarPlace = 240;
/// Places per car: stops 0 to 40.
constexpr int kPlacesPerCar = 41;

// Origins 0 to 6 are the coordinator and the cars, so these two lie outside that range.
constexpr int kOriginExternal = 7;
constexpr int kOriginNone = 100;

constexpr size_t kMaxEventBytes = 2 * EventRecord::kMaxEvents;

// Texts of the string table.
constexpr int kTextCoordinator = 35800;
constexpr int kTextExternal = 35801;
constexpr int kTextFirstCar = 35802;
constexpr int kTextOtherOrigin = 35808;

} // namespace

bool DecodeEventPlace(uint8_t place, int& origin, int& stop)
{
    stop = 0;
    if (place == kPlaceCoordinator) {
        origin = 0;
    } else if (place == kPlaceExternal) {
        origin = kOriginExternal;
    } else if (place == kPlaceNone) {
        origin = kOriginNone;
    } else if (place <= kLastCarPlace) {
        // Place 1 is car 1 stop 0, 41 is car 1 stop 40, 42 is car 2 stop 0, and 240 is car 6 stop
        // 34.
        origin = (place - 1) / kPlacesPerCar + 1;
        stop = (place - 1) % kPlacesPerCar;
    } else {
        // Places 241 to 253 end here with the origin unchanged and the stop already zeroed.
        return false;
    }
    return true;
}

CommandResult DecodeEvents(std::span<const uint8_t> data, EventRecord& record)
{
    // A bad length leaves the record untouched, whereas a bad place further down leaves the
    // entries decoded before it.
    if (data.size() > kMaxEventBytes || data.size() % 2 != 0) {
        return CommandResult::BadLength;
    }
    record.events.clear();
    record.count = 0;
    for (size_t i = 0; i < data.size(); i += 2) {
        EventEntry entry;
        entry.code = data[i];
        if (!DecodeEventPlace(data[i + 1], entry.origin, entry.stop)) {
            return CommandResult::InvalidData;
        }
        record.events.push_back(entry);
        record.count = static_cast<int>(record.events.size());
    }
    return CommandResult::Ok;
}

std::string EventOriginText(int origin)
{
    if (origin == 0) {
        return LoadText(kTextCoordinator);
    }
    if (origin >= 1 && origin <= 6) {
        return LoadText(kTextFirstCar + origin - 1);
    }
    if (origin == kOriginExternal) {
        return LoadText(kTextExternal);
    }
    return LoadText(kTextOtherOrigin);
}

std::string EventStopText(int stop)
{
    // Stop 0 shows as a dash, for a car as well as for origins without stops.
    return stop == 0 ? std::string("-") : StrPrintf("%d", stop);
}
