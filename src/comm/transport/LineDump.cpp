#include "comm/transport/LineDump.h"

#include "comm/Frame.h"

namespace {

constexpr char kMask = '*';
/// Body bytes (after unstuffing) that hold the access code: destination, origin, command, code high, low.
constexpr size_t kCommandIndex = 2;
constexpr size_t kCodeFirst = 3;
constexpr size_t kCodeLast = 4;
/// The change of access code carries the new code right after the current one.
constexpr uint8_t kCommandChangeCode = 'w';
constexpr size_t kNewCodeLast = 6;

char Shown(uint8_t byte)
{
    return byte == 0 ? '0' : static_cast<char>(byte);
}

} // namespace

std::string DumpText(const uint8_t* bytes, size_t length)
{
    std::string text;
    text.reserve(length);
    for (size_t i = 0; i < length; ++i) {
        text.push_back(Shown(bytes[i]));
    }
    return text;
}

std::string MaskedSendDump(const uint8_t* bytes, size_t length)
{
    enum class At
    {
        Outside,  // between frames
        SecondV,  // after a start mark 0x56, expecting 0x55
        Body,     // inside the stuffed body
        AfterU,   // after a 0x55 of the body
        Checksum, // after the end marks
    };
    std::string text;
    text.reserve(length);
    At at = At::Outside;
    size_t index = 0;        // unstuffed body bytes so far
    size_t last = kCodeLast; // the last masked body byte of this frame
    const auto putBody = [&](uint8_t byte) {
        if (index == kCommandIndex) {
            last = byte == kCommandChangeCode ? kNewCodeLast : kCodeLast;
        }
        text.push_back(index >= kCodeFirst && index <= last ? kMask : Shown(byte));
        ++index;
    };
    for (size_t i = 0; i < length; ++i) {
        const uint8_t byte = bytes[i];
        switch (at) {
        case At::Outside:
            text.push_back(Shown(byte));
            at = byte == kFrameMarkV ? At::SecondV : At::Outside;
            break;
        case At::SecondV:
            text.push_back(Shown(byte));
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
                text.push_back(Shown(kFrameMarkU));
                text.push_back(Shown(kFrameMarkV));
                at = At::Checksum;
            } else {
                // Not a frame after all: show what came.
                text.push_back(Shown(kFrameMarkU));
                text.push_back(Shown(byte));
                at = At::Outside;
            }
            break;
        case At::Checksum:
            // The sum over a frame whose every other byte is known would give the code away.
            text.push_back(index > kCodeFirst ? kMask : Shown(byte));
            at = At::Outside;
            break;
        }
    }
    if (at == At::AfterU) {
        text.push_back(Shown(kFrameMarkU));
    }
    return text;
}
