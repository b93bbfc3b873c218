#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

/// The device side of a LoopbackPort: what the controller simulator implements to sit at the other end
/// of an in-process line. It sees the raw bytes the host sends (frames, possibly split or joined as the
/// host's sends give them) and answers with raw bytes.
///
/// Every call comes on the user-interface thread from the port's EventQueue, never from inside a call of
/// the host (SendData, Open, Close excepted as noted below).
class DeviceEndpoint
{
public:
    /// Sends bytes to the host. Each call becomes one received chunk, delivered later through the
    /// EventQueue in the order of the calls. It may be called at once or kept and called later (from a
    /// timer, to answer slowly or in pieces), on the user-interface thread. Bytes given while the line is
    /// closed, after it was closed and opened again, or after the port is gone are dropped, as a real line
    /// drops them.
    using Reply = std::function<void(std::vector<uint8_t> bytes)>;

    virtual ~DeviceEndpoint() = default;

    /// The bytes of one SendData call of the host, in order.
    virtual void OnHostBytes(const uint8_t* bytes, size_t length, const Reply& reply) = 0;
    /// The host opened the line (called from inside Open): a device may forget a half-received frame.
    virtual void OnLinkOpened() {}
    /// The host closed the line (called from inside Close and Destroy).
    virtual void OnLinkClosed() {}
};
