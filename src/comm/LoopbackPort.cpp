/*
 * Connects a host to a DeviceEndpoint in memory, passing bytes through the event queue in both
 * directions. SendData posts a copy of the bytes, the endpoint gets them with a Reply, and what it
 * replies is posted again for the receiver. Queued work holds the shared Link only weakly and
 * notes its session, so it is dropped once the port is closed or destroyed.
 */
#include "comm/LoopbackPort.h"

#include "support/EventQueue.h"
#include "support/TV_Log.h"

#include <utility>
#include <vector>

LoopbackPort::LoopbackPort(EventQueue& queue, DeviceEndpoint& endpoint) : m_link(std::make_shared<Link>())
{
    m_link->queue = &queue;
    m_link->endpoint = &endpoint;
}

LoopbackPort::LoopbackPort(EventQueue& queue, std::unique_ptr<DeviceEndpoint> endpoint)
    : LoopbackPort(queue, *endpoint)
{
    // The delegated constructor has already taken the raw pointer; moving the ownership does not
    // move the endpoint.
    m_ownedEndpoint = std::move(endpoint);
}

LoopbackPort::~LoopbackPort()
{
    // The deliveries still queued find the link gone and do nothing.
    m_link->open = false;
}

void LoopbackPort::Destroy()
{
    Close();
}

void LoopbackPort::Open()
{
    TV_Log(kLogGeneral, "LoopbackPort::Open - ENTRO");
    if (!m_link->open) {
        m_link->open = true;
        // A new number on each change keeps bytes sent before a close from arriving after a
        // reopening.
        ++m_link->session;
        m_link->endpoint->OnLinkOpened();
    }
    TV_Log(kLogGeneral, "LoopbackPort::Open - SALGO");
}

void LoopbackPort::Close()
{
    TV_Log(kLogGeneral, "LoopbackPort::Close - ENTRO");
    if (m_link->open) {
        m_link->open = false;
        ++m_link->session;
        m_link->endpoint->OnLinkClosed();
    }
    TV_Log(kLogGeneral, "LoopbackPort::Close - SALGO");
}

bool LoopbackPort::IsOpen() const
{
    return m_link->open;
}

void LoopbackPort::SetReceiver(PortReceiver* receiver)
{
    Port::SetReceiver(receiver);
    // Deliveries see only the link, never the port, so the link needs its own pointer.
    m_link->receiver = receiver;
}

void LoopbackPort::SendData(const uint8_t* bytes, size_t length)
{
    TV_Log(kLogGeneral, "LoopbackPort::SendData - Size (%zu)", length);
    if (!m_link->open) {
        TV_Log(kLogGeneral, "LoopbackPort::SendData - Puerto cerrado, se descarta");
        return;
    }
    std::weak_ptr<Link> weak = m_link;
    const uint64_t session = m_link->session;
    m_link->queue->Post([weak, session, data = std::vector<uint8_t>(bytes, bytes + length)] {
        std::shared_ptr<Link> link = weak.lock();
        if (!link || !link->open || link->session != session) {
            return;
        }
        link->endpoint->OnHostBytes(data.data(), data.size(), MakeReply(weak, session));
    });
}

// The endpoint may keep the reply and call it later, so the link is checked at the call and again
// at delivery.
DeviceEndpoint::Reply LoopbackPort::MakeReply(const std::weak_ptr<Link>& link, uint64_t session)
{
    return [link, session](std::vector<uint8_t> bytes) {
        std::shared_ptr<Link> now = link.lock();
        if (!now || !now->open || now->session != session) {
            return;
        }
        now->queue->Post([link, session, chunk = std::move(bytes)] {
            std::shared_ptr<Link> at = link.lock();
            if (!at || !at->open || at->session != session || at->receiver == nullptr) {
                return;
            }
            at->receiver->OnData(chunk.data(), chunk.size());
        });
    };
}
