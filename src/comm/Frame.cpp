#include "comm/Frame.h"

namespace {

/// Appends one body byte, doubling 0x55, and adds what went on the wire to the checksum.
inline void PutStuffed(std::vector<uint8_t>& frame, uint8_t& checksum, uint8_t byte)
{
    frame.push_back(byte);
    checksum = static_cast<uint8_t>(checksum + byte);
    if (byte == kFrameMarkU) {
        frame.push_back(byte);
        checksum = static_cast<uint8_t>(checksum + byte);
    }
}

} // namespace

std::vector<uint8_t> BuildFrame(uint8_t destination, uint8_t origin, const uint8_t* payload, size_t length)
{
    std::vector<uint8_t> frame;
    frame.reserve(2 * length + 20);
    uint8_t checksum = kFrameMarkV + kFrameMarkU;
    frame.push_back(kFrameMarkV);
    frame.push_back(kFrameMarkU);
    PutStuffed(frame, checksum, destination);
    PutStuffed(frame, checksum, origin);
    for (size_t i = 0; i < length; ++i) {
        PutStuffed(frame, checksum, payload[i]);
    }
    PutStuffed(frame, checksum, destination);
    frame.push_back(kFrameMarkU);
    frame.push_back(kFrameMarkV);
    checksum = static_cast<uint8_t>(checksum + kFrameMarkU + kFrameMarkV);
    frame.push_back(checksum); // never stuffed, even when it is 0x55
    return frame;
}
