#pragma once

#include "comm/modem/AtCallEvent.h"
#include "comm/modem/ModemCapabilities.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ModemLine;
class ModemScan;
class QObject;
class QTimer;
class TapiListener;

/// One line device of the telephony layer: a serial device that answers "AT" with "OK".
struct TapiDevice
{
    uint32_t id = 0;    ///< its number among the line devices (the options keep it)
    std::string name;   ///< what the options show
    std::string device; ///< its path
};

/// The telephony layer of the process, over Hayes AT modems: the line devices, the one call, the
/// listeners. It places a call through a ModemLine (the modem transport's device), reads the modem's
/// answers as call states and tells the listeners, and hangs up.
///
/// Everything runs on the user-interface thread. The waits (for a command's answer, for a call state)
/// run the thread's event loop meanwhile, so windows, timers and the modem's own answers keep coming; they
/// never sleep. A QCoreApplication must exist.
///
/// The modem's answers become the call states of a telephony line: the dial command is the dialling
/// state, CONNECT the connected state (the line is handed to the listeners, the modem transport among
/// them), BUSY the busy state, and NO CARRIER, NO ANSWER, NO DIALTONE and ERROR the disconnected state
/// with the modes "no answer", "no dial tone" and "bad address"; a NO CARRIER or a lost carrier during
/// the call is the remote hanging up, a device that fails the line becoming unavailable.
class Telephony
{
public:
    /// The times the layer waits for; a test may shorten them.
    struct Timing
    {
        int replyMs = 5000;      ///< a command's answer
        int connectMs = 90000;   ///< the outcome of a dial
        int callStateMs = 30000; ///< WaitForCallState
        int guardMs = 1000;      ///< the escape guard time (the modem's S12 is set to it when not 1 s)
        int probeMs = 1500;      ///< a device's answer to "AT" in EnumerateDevices
    };

    static Telephony& Instance();

    Timing& Times() { return m_timing; }

    /// Starts the layer: the line devices are the system's serial ports, in the order of
    /// SerialPortNames.h, or `devices` when given.
    void Init();
    void Init(std::vector<std::string> devices);
    /// Ends the layer: a call is hung up and every listener forgotten.
    void Shutdown();
    bool IsUp() const { return m_up; }
    uint32_t DeviceCount() const { return static_cast<uint32_t>(m_devices.size()); }
    /// The path of line device `id`, empty when there is none.
    std::string DevicePath(uint32_t id) const;

    /// Registers a listener (once, by identity); unregistering one not registered does nothing.
    void Register(TapiListener* listener);
    void Unregister(TapiListener* listener);
    bool IsRegistered(const TapiListener* listener) const;

    /// The line devices that answer "AT" with "OK" and carry `mediaMode` (only kMediaModeDataModem
    /// does). Starts the layer when it is not up. The device of a call in progress is listed without
    /// asking it.
    std::vector<TapiDevice> EnumerateDevices(uint32_t mediaMode);
    /// The same without waiting: a scan of the line devices, not started yet, whose modems come as they
    /// answer (see ModemScan). Null for a media mode no device carries.
    std::unique_ptr<ModemScan> ScanDevices(uint32_t mediaMode, QObject* parent = nullptr);

    /// Places a call to `number` on `device` through `line` (the modem transport's Marcar). Nothing when a
    /// dial is in progress. Checks the number, opens the line, sets the modem up and dials; the call then
    /// proceeds and its states reach the listeners. Throws TV_BaseExc with the reason, after hanging up.
    void Marcar(ModemLine& line, const std::string& device, const std::string& number,
                const ModemCapabilities& capabilities);
    /// Hangs the call up: aborts a dial, or escapes a connected call to command mode; then ATH, DTR down,
    /// the idle state to the listeners, the line closed. Nothing while a hang-up runs or without a call
    /// attempt.
    void HangUp();

    /// Waits for the answer to request `request`: its result (0 success, else a line error), 1 when the
    /// call attempt ended meanwhile, kLineErrOperationFailed after Timing::replyMs (or `milliseconds`). A
    /// negative request is an error code and comes back as it is; 0 is 0.
    int32_t WaitForReply(int64_t request, int milliseconds = -1);
    /// Waits until the last call state is `state` (0), the call attempt ended (1), or Timing::callStateMs
    /// passed (2).
    int WaitForCallState(uint32_t state);

    bool DialInProgress() const { return m_dialInProgress; }
    bool CallAttemptActive() const { return m_callAttempt; }
    bool HandedOver() const { return m_handedOver; }
    uint32_t LastCallState() const { return m_lastState; }
    AtPhase Phase() const { return m_phase; }
    /// The line of the call, null when there is none.
    ModemLine* Line() const { return m_line; }

    // What the line reports (ModemLine's implementation calls them).

    /// A line the modem sent in command mode.
    void OnLineText(ModemLine* line, const std::string& text);
    /// A command went to the device (`written` false: it could not).
    void OnLineWritten(ModemLine* line, uint64_t request, bool written);
    /// An escape found the line out of data mode already.
    void OnEscapeNotNeeded(ModemLine* line, uint64_t request);
    /// The call ended under the line (carrier lost, device gone) for the reason `mode`.
    void OnLineLost(ModemLine* line, uint32_t mode);
    /// The line is going away: a call on it is hung up and the line forgotten.
    void ForgetLine(ModemLine* line);

private:
    Telephony() = default;

    /// What a request waits for: its command written, or the modem's final answer.
    enum class Awaits
    {
        Written,
        Answer,
    };

    /// Line device `id` as the options show it: its path and the system's description of it.
    TapiDevice Describe(uint32_t id) const;
    void DialCall(ModemLine& line, const std::string& number, const ModemCapabilities& capabilities);
    /// Sends a command and waits for its answer; returns the result of WaitForReply.
    int32_t Command(ModemLine& line, const std::string& command, Awaits awaits, int milliseconds = -1);
    int64_t NewRequest(Awaits awaits);
    void Complete(uint64_t request, int32_t result);
    /// The callback of the line: a call state and what it causes.
    void OnCallState(uint32_t state, uint32_t mode);
    void StartConnectTimer();
    void StopConnectTimer();
    template <class Call> void ForEachListener(Call call);
    void Reset();

    Timing m_timing;
    bool m_up = false;
    std::vector<std::string> m_devices;
    std::vector<TapiListener*> m_listeners;

    ModemLine* m_line = nullptr;
    bool m_dialInProgress = false;
    bool m_callAttempt = false;
    bool m_handedOver = false;
    bool m_hangUpInProgress = false;
    /// A dial command went out: there is a call to hang up.
    bool m_callPlaced = false;
    /// The line failed under the call: nothing more can be sent on it.
    bool m_lineLost = false;
    AtPhase m_phase = AtPhase::Setup;
    uint32_t m_lastState = 0;

    // The request being waited for.
    int64_t m_lastRequest = 0;
    int64_t m_request = 0;
    Awaits m_awaits = Awaits::Answer;
    int32_t m_result = 0;
    bool m_arrived = false;

    QPointer<QTimer> m_connectTimer;
};
