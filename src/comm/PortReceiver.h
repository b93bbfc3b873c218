#pragma once

#include <cstddef>
#include <cstdint>

/// What a Port hands received bytes to: the packet layer. Called on the user-interface thread only,
/// through the port's EventQueue, never from inside the port's SendData.
class PortReceiver
{
public:
    virtual ~PortReceiver() = default;

    /// One chunk of received bytes, in the order they came off the line. The caller keeps the bytes;
    /// `length` may be 0 (a delivery that found nothing new).
    virtual void OnData(const uint8_t* bytes, size_t length) = 0;
};
