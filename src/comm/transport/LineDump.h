#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The text the transports log for the bytes they move ("SEND: %s", "RECV: %s" at level Info1): the bytes
// as text, then the same bytes in hex between brackets ("VUoc... [56 55 6F 63 ...]"). The line's texts
// (stop names, a job's name) are Windows-1252 and are shown decoded, so the log, which is UTF-8, shows
// "Vacía" and not a broken byte.

/// The bytes as text: decoded from Windows-1252, every zero byte shown as the character '0'.
std::string DumpText(const uint8_t* bytes, size_t length);
/// The bytes in hex, two upper-case digits each, separated by spaces.
std::string DumpHex(const uint8_t* bytes, size_t length);
/// DumpText, a space, and DumpHex between brackets: what the log shows of bytes received.
std::string DumpLine(const uint8_t* bytes, size_t length);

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
/// The same bytes as MaskedSendDump shows, in hex; each masked byte as "**".
std::string MaskedSendHex(const uint8_t* bytes, size_t length);
/// MaskedSendDump, a space, and MaskedSendHex between brackets: what the log shows of bytes sent.
std::string MaskedSendLine(const uint8_t* bytes, size_t length);
