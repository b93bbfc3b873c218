#include "comm/transport/LineDump.h"

#include "comm/Frame.h"
#include "support/Cp1252.h"

#include <vector>

namespace {

constexpr char kMask = '*';
/// A byte the dump does not show.
constexpr int kMasked = -1;
/// Body bytes (after unstuffing) that hold the access code: destination, origin, command, code high, low.
constexpr size_t kCommandIndex = 2;
constexpr size_t kCodeFirst = 3;
constexpr size_t kCodeLast = 4;
/// The change of access code carries the new code right after the current one.
constexpr uint8_t kCommandChangeCode = 'w';
constexpr size_t kNewCodeLast = 6;

/// The bytes as a dump shows them, one entry per character of its text: a byte, or kMasked.
using ShownBytes = std::vector<int>;

ShownBytes AllShown(const uint8_t* bytes, size_t length)
{
    return ShownBytes(bytes, bytes + length);
}

/// The walk of MaskedSendDump: frames unstuffed, their code bytes and checksum masked.
ShownBytes MaskedSend(const uint8_t* bytes, size_t length)
{
    enum class At
    {
        Outside,  // between frames
        SecondV,  // after a start mark 0x56, expecting 0x55
        Body,     // inside the stuffed body
        AfterU,   // after a 0x55 of the body
        Checksum, // after the end marks
    };
    ShownBytes shown;
    shown.reserve(length);
    At at = At::Outside;
    size_t index = 0;        // unstuffed body bytes so far
    size_t last = kCodeLast; // the last masked body byte of this frame
    const auto putBody = [&](uint8_t byte) {
        if (index == kCommandIndex) {
            last = byte == kCommandChangeCode ? kNewCodeLast : kCodeLast;
        }
        shown.push_back(index >= kCodeFirst && index <= last ? kMasked : byte);
        ++index;
    };
    for (size_t i = 0; i < length; ++i) {
        const uint8_t byte = bytes[i];
        switch (at) {
        case At::Outside:
            shown.push_back(byte);
            at = byte == kFrameMarkV ? At::SecondV : At::Outside;
            break;
        case At::SecondV:
            shown.push_back(byte);
            if (byte == kFrameMarkU) {
                at = At::Body;
                index = 0;
            } else if (byte != kFrameMarkV) {
                at = At::Outside;
            }
            break;
        case At::Body:
            if (byte == kFrameMarkU) {
                at = At::AfterU;
            } else {
                putBody(byte);
            }
            break;
        case At::AfterU:
            if (byte == kFrameMarkU) {
                putBody(byte); // a doubled 0x55 is one data byte
                at = At::Body;
            } else if (byte == kFrameMarkV) {
                shown.push_back(kFrameMarkU);
                shown.push_back(kFrameMarkV);
                at = At::Checksum;
            } else {
                // Not a frame after all: show what came.
                shown.push_back(kFrameMarkU);
                shown.push_back(byte);
                at = At::Outside;
            }
            break;
        case At::Checksum:
            // The sum over a frame whose every other byte is known would give the code away.
            shown.push_back(index > kCodeFirst ? kMasked : byte);
            at = At::Outside;
            break;
        }
    }
    if (at == At::AfterU) {
        shown.push_back(kFrameMarkU);
    }
    return shown;
}

/// The text of the shown bytes: the line's Windows-1252 decoded, zero bytes as '0', masked ones as '*'.
std::string TextOf(const ShownBytes& shown)
{
    std::string bytes;
    bytes.reserve(shown.size());
    for (int byte : shown) {
        bytes.push_back(byte == kMasked ? kMask : byte == 0 ? '0' : static_cast<char>(byte));
    }
    return Cp1252ToUtf8(bytes);
}

/// Two hex digits a byte, separated by spaces; a masked byte as "**".
std::string HexOf(const ShownBytes& shown)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(3 * shown.size());
    for (int byte : shown) {
        if (!hex.empty()) {
            hex.push_back(' ');
        }
        if (byte == kMasked) {
            hex += "**";
        } else {
            hex.push_back(kDigits[(byte >> 4) & 0x0F]);
            hex.push_back(kDigits[byte & 0x0F]);
        }
    }
    return hex;
}

std::string LineOf(const ShownBytes& shown)
{
    return TextOf(shown) + " [" + HexOf(shown) + "]";
}

} // namespace

std::string DumpText(const uint8_t* bytes, size_t length)
{
    return TextOf(AllShown(bytes, length));
}

std::string DumpHex(const uint8_t* bytes, size_t length)
{
    return HexOf(AllShown(bytes, length));
}

std::string DumpLine(const uint8_t* bytes, size_t length)
{
    return LineOf(AllShown(bytes, length));
}

std::string MaskedSendDump(const uint8_t* bytes, size_t length)
{
    return TextOf(MaskedSend(bytes, length));
}

std::string MaskedSendHex(const uint8_t* bytes, size_t length)
{
    return HexOf(MaskedSend(bytes, length));
}

std::string MaskedSendLine(const uint8_t* bytes, size_t length)
{
    return LineOf(MaskedSend(bytes, length));
}
