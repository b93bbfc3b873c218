#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The frame on the wire:
//
//   0x56 0x55 | destination origin payload... destination | 0x55 0x56 | checksum
//
// Between the marks every 0x55 is sent twice; 0x55 0x56 ends the body. The checksum is the sum modulo 256
// of every byte sent before it, marks and doubled bytes included, and is itself sent as it is. There is
// no length field.

inline constexpr uint8_t kFrameMarkV = 0x56;
inline constexpr uint8_t kFrameMarkU = 0x55;

/// Bytes a frame of an `length`-byte payload may occupy on the wire, at most.
constexpr size_t MaxFrameSize(size_t length)
{
    return 2 * length + 11;
}

/// The frame of one payload, ready for the wire.
std::vector<uint8_t> BuildFrame(uint8_t destination, uint8_t origin, const uint8_t* payload, size_t length);
