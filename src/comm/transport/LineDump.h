#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The text the transports log for the bytes they move ("SEND: %s", "RECV: %s" at level Info1).

/// The bytes as text, every zero byte shown as the character '0'.
std::string DumpText(const uint8_t* bytes, size_t length);

/// The dump of bytes being sent, with the access code of every request frame in them masked.
///
/// A request payload starts with the command byte and the two bytes of the access code; in the frame they
/// are the third to fifth body bytes, after the destination and origin codes. The change of access code
/// ('w') carries the new code in the next two bytes, which are masked too. The dump walks the frames as
/// the wire carries them (start marks, stuffed body, end marks, checksum) and shows each code byte as one
/// '*', whether it went out doubled or not, so the dump tells neither the code nor whether a byte of it
/// was 0x55. The checksum byte, which would give the code away with the rest of the frame, is masked
/// too. Bytes outside frames (modem commands, noise) are shown as DumpText shows them.
std::string MaskedSendDump(const uint8_t* bytes, size_t length);
