#pragma once

#include "comm/DeviceEndpoint.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The far end of a modem line as the configurator sees it: a Hayes modem in front of a device (the
/// controller simulator). In command mode it answers AT commands; a dial command places a call whose
/// outcome depends on the number (see OutcomeFor); once connected, the bytes pass through to the device
/// and back until the host escapes with "+++" between two guard times, or hangs up.
///
/// Commands understood after "AT" (letters in either case, blanks ignored, several in one line): E, V,
/// Q, X, L, M, B, &x, \x, S<n>=<v> and S<n>? (S12 is the escape guard time in fiftieths of a second), Z
/// (reset), I (identification), H (hang up), O (back online), A (answer: nothing calls), D<number> (dial;
/// a ';' at its end dials that part and returns to command mode, and the next D goes on with the same
/// call). Anything else is answered ERROR. It starts with echo on and verbose results, as a modem does.
///
/// Hanging up with H answers OK; the call is then over and the device is told so. NO CARRIER comes when a
/// call cannot be made, when the host sends anything during the dialling (which aborts it), and when the
/// far end drops the call (DropCarrier, or the number pattern that drops after the first reply).
///
/// Time is the caller's: every call carries the time in milliseconds, and OnTime lets pending events
/// (the outcome of a dial, the end of an escape) happen. Deterministic; one thread at a time.
class HayesModemEmulator
{
public:
    /// Bytes the modem sends to the host.
    using Output = std::function<void(std::vector<uint8_t> bytes)>;

    /// How a dialled number answers, chosen by how the number ends.
    enum class Outcome
    {
        Connect,        ///< any other number: "CONNECT 19200"
        Busy,           ///< ending in "0000": "BUSY"
        NoAnswer,       ///< ending in "1111": "NO ANSWER"
        NoDialTone,     ///< ending in "2222": "NO DIALTONE"
        NoCarrier,      ///< ending in "3333": "NO CARRIER"
        DropAfterReply, ///< ending in "4444": connects, then drops the call after the device's first reply
    };
    static Outcome OutcomeFor(const std::string& number);

    /// What the dialling takes before its outcome comes.
    static constexpr int64_t kDialDelayMs = 150;
    /// The rate the CONNECT line reports.
    static constexpr int kRate = 19200;

    HayesModemEmulator(DeviceEndpoint& device, Output output);

    /// Bytes from the host that arrived at `nowMs`.
    void OnHostBytes(const uint8_t* bytes, size_t length, int64_t nowMs);
    /// Lets the events due by `nowMs` happen.
    void OnTime(int64_t nowMs);
    /// When the next event is due, if one is pending.
    std::optional<int64_t> NextDeadline() const;

    /// The far end hangs up: NO CARRIER, and the call is over.
    void DropCarrier();

    bool InCall() const { return m_inCall; }
    /// In a call and in data mode (not escaped to command mode).
    bool Online() const { return m_online; }
    /// The number of the current or last call, all its parts together.
    const std::string& DialledNumber() const { return m_number; }
    /// Calls connected so far.
    int Connections() const { return m_connections; }
    /// Guard time of the escape sequence in milliseconds (S12 times 20).
    int64_t GuardMs() const { return static_cast<int64_t>(m_s12) * 20; }
    /// Every command line received, as it came (without its carriage return).
    const std::vector<std::string>& CommandLines() const { return m_lines; }

private:
    void CommandByte(uint8_t byte, int64_t nowMs);
    void DataBytes(const uint8_t* bytes, size_t length, int64_t nowMs);
    void RunCommandLine(const std::string& line, int64_t nowMs);
    /// Runs the commands after "AT"; false when one is not understood.
    bool RunCommands(const std::string& commands, int64_t nowMs, bool& answered);
    void Dial(const std::string& dialString, int64_t nowMs, bool& answered);
    void DialOutcome();
    void EndCall();
    void Result(const char* verbose, int numeric);
    void Send(const std::string& text);
    DeviceEndpoint::Reply DeviceReply();

    DeviceEndpoint& m_device;
    Output m_output;

    bool m_echo = true;
    bool m_verbose = true;
    bool m_quiet = false;
    int m_s12 = 50;
    std::string m_line;

    bool m_inCall = false;
    bool m_online = false;
    bool m_dialling = false;
    bool m_partial = false; ///< a partial dial left the call waiting for the rest of the number
    std::string m_number;
    std::optional<int64_t> m_dialDue;
    Outcome m_outcome = Outcome::Connect;
    bool m_dropAfterReply = false;
    bool m_dropPending = false; ///< the device answered on a call that drops after its first reply
    int64_t m_now = 0;          ///< the latest time given
    int m_connections = 0;
    /// Counts calls, so that a reply of the device from an ended call is dropped.
    uint64_t m_call = 0;

    // The escape sequence: three '+' after a guard time of silence, then a guard time of silence.
    std::optional<int64_t> m_lastHostByte;
    int m_plus = 0;
    std::optional<int64_t> m_escapeDue;

    std::vector<std::string> m_lines;
};
