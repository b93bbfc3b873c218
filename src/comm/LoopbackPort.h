#pragma once

#include "comm/DeviceEndpoint.h"
#include "comm/Port.h"

#include <cstdint>
#include <memory>
#include <string>

class EventQueue;

/// A Port that connects in-process to a DeviceEndpoint (the controller simulator) instead of a line.
///
/// What the host sends is copied and handed to the endpoint later, through the EventQueue, one
/// OnHostBytes call per SendData call. What the endpoint answers is delivered to the receiver later
/// again, through the EventQueue, one OnData call per Reply call. Nothing is ever called back inside
/// SendData, so the command layer sees the same order of events as on a serial line, and a test drains
/// the queue to move the conversation on.
///
/// Open and Close work like a line's: bytes sent while closed are dropped, and bytes on their way when
/// the line closes (in either direction) never arrive, not even after it is opened again. The
/// EventQueue must outlive the port; the endpoint too, unless the port owns it.
class LoopbackPort : public Port
{
public:
    LoopbackPort(EventQueue& queue, DeviceEndpoint& endpoint);
    LoopbackPort(EventQueue& queue, std::unique_ptr<DeviceEndpoint> endpoint);
    ~LoopbackPort() override;

    void Destroy() override;
    void Open() override;
    void Close() override;
    bool IsOpen() const override;
    void SendData(const uint8_t* bytes, size_t length) override;
    void SetReceiver(PortReceiver* receiver) override;
    std::string Name() const override { return "loopback"; }
    Kind LineKind() const override { return Kind::Loopback; }

    DeviceEndpoint& Endpoint() const { return *m_link->endpoint; }

private:
    /// What the queued deliveries need. They hold it weakly: once the port is gone they do nothing.
    struct Link
    {
        EventQueue* queue = nullptr;
        DeviceEndpoint* endpoint = nullptr;
        PortReceiver* receiver = nullptr;
        bool open = false;
        /// Changes at every Open and Close; a delivery of another session is dropped.
        uint64_t session = 0;
    };

    static DeviceEndpoint::Reply MakeReply(const std::weak_ptr<Link>& link, uint64_t session);

    std::unique_ptr<DeviceEndpoint> m_ownedEndpoint;
    std::shared_ptr<Link> m_link;
};
