#pragma once

#include <cstdint>
#include <span>

class JobConfig;

/// Writes the values that packet `packet` (1 or 2) of equipment `equipment` (0 the coordinator, 1 to 6 a
/// car controller) carries into the job tree, each through the item's own assignment so that a value that
/// differs is marked changed; ranges are not checked (validation deals with them afterwards). Texts come
/// back without trailing blanks, converted from Windows-1252. What the packet does not give back is left
/// alone: the car names and shafts of the coordinator's packet 1, and the group's station doors of car
/// packet 2 unless it comes from car controller 1 of a two-car job.
///
/// Returns false, writing nothing, when the packet number is neither 1 nor 2, when the first byte is not
/// that number, or when fewer than ImageLayout::kPacketSize bytes are given (bytes beyond are ignored).
/// Throws std::out_of_range for an equipment outside 0 to 6.
bool DecodeImage(JobConfig& job, int equipment, int packet, std::span<const uint8_t> bytes);
