#pragma once

#include <cstdint>

// The bytes of the device commands' requests and replies.
namespace CommandBytes {

// Command bytes of the requests.
inline constexpr uint8_t kVersion = 'v';
inline constexpr uint8_t kChangeCode = 'w';
inline constexpr uint8_t kStorePacket = 'a';
inline constexpr uint8_t kSendPacket = 'b';
inline constexpr uint8_t kEvents = 'c';
inline constexpr uint8_t kClearEvents = 'd';
inline constexpr uint8_t kCounters = 'e';
inline constexpr uint8_t kClearTimes = 'f';
inline constexpr uint8_t kClearConfiguration = 'g';

/// The access status of a reply that took the code.
inline constexpr uint8_t kAccessGranted = 'v';

// Status letters of the replies to a code change and to a configuration packet.
inline constexpr uint8_t kStatusAccepted = 'o';
inline constexpr uint8_t kStatusInvalidData = 'd';
inline constexpr uint8_t kStatusWrongFormat = 'f';
inline constexpr uint8_t kStatusUnknownPacket = 'n';
inline constexpr uint8_t kStatusFixedInRom = 'r';

} // namespace CommandBytes
