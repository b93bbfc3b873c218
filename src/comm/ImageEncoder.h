#pragma once

#include "comm/ImageLayout.h"

#include <cstdint>
#include <optional>
#include <span>

class JobConfig;

/// Builds packet `packet` of the configuration image of equipment `equipment` (0 the coordinator, 1 to 6
/// the car controller of that number) from the job tree: every field of the layout from the tree's current
/// values, texts converted to Windows-1252, every other byte filler. The values are not validated; the
/// tree's ranges keep them within their fields. Returns nothing when the packet number is neither 1 nor 2.
/// Throws std::out_of_range for an equipment outside 0 to 6.
std::optional<ImagePacket> EncodeImage(const JobConfig& job, int equipment, int packet);

/// The same into `output`: returns the packet length, ImageLayout::kPacketSize, or -1 (and writes nothing)
/// when the packet number is neither 1 nor 2 or the output is shorter than a packet.
int EncodeImage(const JobConfig& job, int equipment, int packet, std::span<uint8_t> output);
