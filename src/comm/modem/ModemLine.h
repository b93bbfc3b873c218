#pragma once

#include <cstdint>
#include <string>

/// A modem device as the telephony layer drives it: opened for a call, given AT commands, escaped from
/// data mode, closed when the call is over. The modem transport implements it on its worker, which owns
/// the device; every operation is called on the user-interface thread, and all but OpenLine return
/// without waiting. What the modem answers comes back to Telephony, on the user-interface thread:
/// every line it sends in command mode, the writing of each command, and the loss of the line.
class ModemLine
{
public:
    /// Why the device could not be opened.
    enum class OpenFailure
    {
        None,
        NotFound, ///< no such device
        InUse,    ///< the device is held by someone else (or may not be opened)
        Other,
    };

    struct OpenResult
    {
        OpenFailure failure = OpenFailure::None;
        std::string detail; ///< the system's description of the failure
    };

    virtual ~ModemLine() = default;

    /// Opens `device` at 19200 baud, 8 data bits, no parity, one stop bit, DTR and RTS on, in command
    /// mode. Waits (briefly) for the worker.
    virtual OpenResult OpenLine(const std::string& device) = 0;
    /// Closes the device: DTR drops, which hangs a modem up.
    virtual void CloseLine() = 0;
    /// Sends one command line (a carriage return is added). Telephony::OnLineWritten(`request`) follows
    /// once it has been handed to the device.
    virtual void WriteCommand(uint64_t request, const std::string& command) = 0;
    /// Sends bytes as they stand (a key that aborts a dial in progress).
    virtual void WriteRaw(const std::string& bytes) = 0;
    /// Leaves data mode: `guardMs` of silence, "+++", and the modem answers OK after another guard time.
    /// When the line is not in data mode Telephony::OnEscapeNotNeeded(`request`) follows at once.
    virtual void Escape(uint64_t request, int guardMs) = 0;
    /// Raises or drops DTR (a device without it is not an error).
    virtual void SetDtr(bool on) = 0;
    /// Purges both directions and lowers RTS and DTR.
    virtual void PurgeAndDrop() = 0;
    /// The device the line is on, for messages.
    virtual std::string LineName() const = 0;
};
