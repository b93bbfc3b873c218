#pragma once

#include "comm/CComPaquetes.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline std::string Hex(const Bytes& bytes)
{
    std::string text;
    char pair[3];
    for (uint8_t byte : bytes) {
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned>(byte));
        text += pair;
    }
    return text;
}

/// A frame as a controller would put it on the wire, written here independently of the code under test:
/// the body (codes and payload) between the marks with every 0x55 doubled, then the checksum of every byte
/// before it, or `checksum` when given.
inline Bytes WireFrame(const Bytes& body, std::optional<uint8_t> checksum = std::nullopt)
{
    Bytes frame{0x56, 0x55};
    for (uint8_t byte : body) {
        frame.push_back(byte);
        if (byte == 0x55) {
            frame.push_back(byte);
        }
    }
    frame.push_back(0x55);
    frame.push_back(0x56);
    unsigned sum = 0;
    for (uint8_t byte : frame) {
        sum += byte;
    }
    frame.push_back(checksum ? *checksum : static_cast<uint8_t>(sum));
    return frame;
}

/// The frame of a reply from the controller of `codes`: destination host, origin device.
inline Bytes ReplyFrame(LinkCodes codes, const Bytes& payload)
{
    Bytes body{codes.host, codes.device};
    body.insert(body.end(), payload.begin(), payload.end());
    body.push_back(codes.host);
    return WireFrame(body);
}

/// A packet layer that writes down everything it is told, in order: "tx on", "rx off", "packet 0076...".
class RecordingPaquetes : public CComPaquetes
{
public:
    void SetTxIndicator(bool on) override { events.push_back(on ? "tx on" : "tx off"); }
    void SetRxIndicator(bool on) override { events.push_back(on ? "rx on" : "rx off"); }
    void OnTimeout() override { events.push_back("timeout"); }
    void OnPacket(std::vector<uint8_t> payload) override
    {
        events.push_back("packet " + Hex(payload));
        packets.push_back(std::move(payload));
    }

    std::vector<std::string> events;
    std::vector<Bytes> packets;
};
