#pragma once

#include "comm/PortReceiver.h"

#include <cstddef>
#include <cstdint>
#include <string>

/// A transport between the packet layer and one controller: the serial and modem lines, the in-process
/// loopback to the controller simulator, and the test fakes. The command layer owns the one port in use;
/// it calls Create once when the port is installed, Open and Close around every command, and Destroy
/// before the port is replaced.
///
/// Contract:
/// - Every operation is called on the user-interface thread.
/// - SendData copies the bytes and returns without waiting for the line; the bytes go out in the order
///   of the calls.
/// - A port never calls its receiver from inside SendData, nor from inside any other of its operations.
///   Received bytes arrive later, through the EventQueue, on the user-interface thread, in chunks as
///   they come off the line. So a reply can never re-enter the command layer while it is still sending.
/// - Failures of Create, Open, Close, RetryHook and Destroy are thrown as TV_BaseExc; SendData reports
///   its own failures in the log and does not throw.
class Port
{
public:
    /// What kind of line a port is: what the user may do with it depends on it (only a telephone line
    /// is dialled and hung up).
    enum class Kind
    {
        Serial,   ///< a cable on a serial device
        Modem,    ///< a telephone line through a modem
        Loopback, ///< the in-process controller simulator
    };

    Port() = default;
    virtual ~Port() = default;
    Port(const Port&) = delete;
    Port& operator=(const Port&) = delete;

    /// Prepares the transport (its worker, its resources). Once per port object.
    virtual void Create() {}
    /// Releases what Create made; the port is closed afterwards.
    virtual void Destroy() {}
    /// Starts the link for one command; input waiting from before is discarded. Opening an open port
    /// does nothing.
    virtual void Open() = 0;
    /// Stops the link; bytes still on their way in are dropped.
    virtual void Close() = 0;
    /// Whether frames can be sent now. The packet layer asks before every send.
    virtual bool IsOpen() const = 0;
    /// Queues the bytes for sending (see the contract above).
    virtual void SendData(const uint8_t* bytes, size_t length) = 0;
    /// Called before a request is sent again after a time-out (a serial line switches its stop bits).
    virtual void RetryHook() {}
    /// Called at the start of every command (a serial line goes back to its configured stop bits).
    virtual void RetryReset() {}

    /// Who gets the received bytes; null drops them. Set by the command layer when it installs the port.
    virtual void SetReceiver(PortReceiver* receiver) { m_receiver = receiver; }
    PortReceiver* Receiver() const { return m_receiver; }

    virtual Kind LineKind() const { return Kind::Serial; }

    /// A short name of the line for messages: the device path, "loopback", ...
    virtual std::string Name() const = 0;
    /// A longer description for the user (line settings, telephone number); the name by default.
    virtual std::string Description() const { return Name(); }

private:
    PortReceiver* m_receiver = nullptr;
};
