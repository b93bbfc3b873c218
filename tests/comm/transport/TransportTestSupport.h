#pragma once

#include "comm/CComPaquetes.h"
#include "comm/Frame.h"
#include "comm/LinkCodes.h"
#include "support/FakeLogClient.h"
#include "support/TV_LogHub.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// What the transport tests share: waiting on the event loop, a packet layer that records what reaches it,
// and the log of the test.

/// Runs the event loop of this (the user-interface) thread until `done` holds or `milliseconds` pass.
/// Returns whether it holds. Never sleeps: the loop wakes for every event and for the time-out.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds = 5000)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    bool expired = false;
    QObject::connect(&timeout, &QTimer::timeout, [&] { expired = true; });
    timeout.start(milliseconds);
    while (!done() && !expired) {
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
    return done();
}

/// Runs the events already queued for this thread, without waiting for more.
inline void RunQueuedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

/// The packet layer as the command layer uses it, recording every chunk the port hands it (and on which
/// thread) and every payload it accepts.
class RecordingPackets : public CComPaquetes
{
public:
    explicit RecordingPackets(LinkCodes codes = kCarLink) { SetCodes(codes); }

    void OnTimeout() override {}
    void OnData(const uint8_t* bytes, size_t length) override
    {
        chunks.emplace_back(bytes, bytes + length);
        threads.push_back(QThread::currentThread());
        CComPaquetes::OnData(bytes, length);
    }
    void OnPacket(std::vector<uint8_t> payload) override
    {
        packets.push_back(std::move(payload));
        ClearReplyPending();
    }

    size_t ReceivedBytes() const
    {
        size_t total = 0;
        for (const auto& chunk : chunks) {
            total += chunk.size();
        }
        return total;
    }
    std::vector<uint8_t> AllBytes() const
    {
        std::vector<uint8_t> all;
        for (const auto& chunk : chunks) {
            all.insert(all.end(), chunk.begin(), chunk.end());
        }
        return all;
    }

    std::vector<std::vector<uint8_t>> chunks;
    std::vector<QThread*> threads;
    std::vector<std::vector<uint8_t>> packets;
};

/// The request frame of a car controller's version request with access code `code`.
inline std::vector<uint8_t> VersionRequestFrame(uint16_t code = 1234, LinkCodes codes = kCarLink)
{
    const uint8_t payload[] = {'v', static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF)};
    return BuildFrame(codes.device, codes.host, payload, sizeof payload);
}

/// A log hub for the test with a client that keeps every record.
struct TestLog
{
    TestLog() { scope.Hub().Register(&client); }
    ~TestLog() { scope.Hub().Unregister(&client); }

    bool Contains(const std::string& text, uint32_t level = 0xFF) const
    {
        const auto records = client.Records();
        return std::any_of(records.begin(), records.end(), [&](const TV_LogRecord& record) {
            return (record.level & level) != 0 && record.message.find(text) != std::string::npos;
        });
    }
    std::vector<std::string> Messages(uint32_t level) const
    {
        std::vector<std::string> messages;
        for (const auto& record : client.Records()) {
            if ((record.level & level) != 0) {
                messages.push_back(record.message);
            }
        }
        return messages;
    }

    TV_LogHubScope scope;
    FakeLogClient client{0xFF};
};
