#pragma once

#include "comm/Port.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

/// A Port for tests: records every frame sent and every call of the command layer, and lets the test
/// deliver received bytes to the receiver whenever it likes (the test plays the event queue).
class FakePort : public Port
{
public:
    void Create() override { ++creates; }
    void Destroy() override { ++destroys; }
    void Open() override
    {
        ++opens;
        open = true;
    }
    void Close() override
    {
        ++closes;
        open = false;
    }
    bool IsOpen() const override { return open; }
    void SendData(const uint8_t* bytes, size_t length) override
    {
        sent.emplace_back(bytes, bytes + length);
        if (onSend) {
            onSend(sent.back());
        }
    }
    void RetryHook() override { ++retryHooks; }
    void RetryReset() override { ++retryResets; }
    std::string Name() const override { return "fake"; }

    /// Hands one chunk to the receiver, as the event queue would.
    void Deliver(const std::vector<uint8_t>& chunk) const
    {
        if (Receiver() != nullptr) {
            Receiver()->OnData(chunk.data(), chunk.size());
        }
    }

    bool open = true; ///< what IsOpen answers
    std::vector<std::vector<uint8_t>> sent;
    /// Called after each send is recorded (a test may note the order of events with it).
    std::function<void(const std::vector<uint8_t>&)> onSend;
    int creates = 0, destroys = 0, opens = 0, closes = 0, retryHooks = 0, retryResets = 0;
};
