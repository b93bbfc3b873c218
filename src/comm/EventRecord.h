#pragma once

#include "comm/CommandResult.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

/// One entry of a controller's event log.
struct EventEntry
{
    int code = 0;   ///< the event type; the program definition names it
    int origin = 0; ///< 0 the coordinator, 1 to 6 a car, 7 the external calls, 100 none
    int stop = 0;   ///< 0 when the event has no stop

    bool operator==(const EventEntry&) const = default;
};

/// The event log as the event-records request reads it, in the order the controller sends it.
struct EventRecord
{
    /// Most events one reply holds: 240 bytes, two per event.
    static constexpr int kMaxEvents = 120;

    std::vector<EventEntry> events;
    int count = 0;
};

/// Decodes the place byte of an event into origin and stop: 255 origin 0, 254 origin 7, 0 origin 100 (all
/// with stop 0); 1 to 240 origin (b - 1) / 41 + 1 and stop (b - 1) mod 41. False for 241 to 253.
bool DecodeEventPlace(uint8_t place, int& origin, int& stop);

/// Decodes the event reply (pairs of event code and place) into `record`: Ok; BadLength for more than 240
/// bytes or an odd number, leaving the record alone; InvalidData for a place byte 241 to 253, leaving the
/// events decoded before it.
CommandResult DecodeEvents(std::span<const uint8_t> data, EventRecord& record);

// How the event-records dialog shows an entry.

/// "COO", "CAB1" to "CAB6", "EXT", or "---" for any other origin.
std::string EventOriginText(int origin);
/// The stop as a number, "-" for 0.
std::string EventStopText(int stop);
