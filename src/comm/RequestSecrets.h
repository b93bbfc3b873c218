#pragma once

#include "comm/CommandBytes.h"

#include <cstddef>
#include <cstdint>

// A request payload is the command byte, the two bytes of the access code, then the command's data; a code
// change carries the new code as its first two data bytes. Those bytes are secrets: every dump of a sent
// request (log, trace) shows them masked.

/// The first payload byte that is a secret.
inline constexpr size_t kFirstSecretByte = 1;

/// One past the last secret byte of the request (never beyond its length).
constexpr size_t SecretEnd(const uint8_t* payload, size_t length)
{
    const size_t end = length > 0 && payload[0] == CommandBytes::kChangeCode ? 5 : 3;
    return end < length ? end : length;
}

/// Whether payload byte `index` of the request is a secret.
constexpr bool IsSecretByte(const uint8_t* payload, size_t length, size_t index)
{
    return index >= kFirstSecretByte && index < SecretEnd(payload, length);
}
