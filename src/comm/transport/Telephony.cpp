/*
 * Runs one modem call at a time and turns the modem's text answers into call states for the
 * registered listeners. Marcar opens the line, sets the modem up and lets DialCall send the
 * number; the line reports back through OnLineText, OnLineWritten and OnLineLost, which complete
 * the pending request or raise a state through OnCallState. The waits pump events, so these
 * callbacks, and even HangUp, can run inside a wait: members must be set before waiting and read
 * again afterwards. HangUp ends in Reset, whose clearing of m_callAttempt releases waits still
 * open further up the stack.
 */
#include "comm/transport/Telephony.h"

#include "comm/OperationLog.h"
#include "comm/modem/AtResult.h"
#include "comm/modem/DialString.h"
#include "comm/modem/ModemLine.h"
#include "comm/modem/TapiConstants.h"
#include "comm/modem/TapiListener.h"
#include "comm/modem/TapiTexts.h"
#include "comm/transport/EventWait.h"
#include "comm/transport/ModemScan.h"
#include "comm/transport/SerialPortNames.h"
#include "support/TV_Log.h"
#include "support/TV_StringExc.h"
#include "support/TextFormat.h"

#include <QCoreApplication>
#include <QSerialPortInfo>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

/// How often ATH is sent when the modem does not confirm it.
constexpr int kHangUpAttempts = 3;
/// The wait for the modem to abort a dial in progress.
constexpr int kAbortDialMs = 2000;

std::string WithDetail(const char* text, const std::string& detail)
{
    return detail.empty() ? std::string(text) : std::string(text) + " - " + detail;
}

} // namespace

Telephony& Telephony::Instance()
{
    static Telephony telephony;
    return telephony;
}

void Telephony::Init()
{
    Init(SystemSerialPorts());
}

// Replaces the device list. A device id is a position in this list, so an id kept from before may
// name another device after a new Init.
void Telephony::Init(std::vector<std::string> devices)
{
    OperationLog log("Telephony::Init");
    m_devices = std::move(devices);
    m_up = true;
    TV_Log(kLogGeneral, "Telephony::Init - %zu dispositivos", m_devices.size());
}

void Telephony::Shutdown()
{
    OperationLog log("Telephony::Shutdown");
    // The call ends while the listeners are still registered, so they can still hear its idle
    // state; clearing them first would leave them uninformed.
    if (m_callAttempt) {
        HangUp();
    }
    m_listeners.clear();
    m_devices.clear();
    m_up = false;
}

std::string Telephony::DevicePath(uint32_t id) const
{
    return id < m_devices.size() ? m_devices[id] : std::string();
}

void Telephony::Register(TapiListener* listener)
{
    if (listener != nullptr && !IsRegistered(listener)) {
        m_listeners.push_back(listener);
    }
}

void Telephony::Unregister(TapiListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

bool Telephony::IsRegistered(const TapiListener* listener) const
{
    return std::find(m_listeners.begin(), m_listeners.end(), listener) != m_listeners.end();
}

// Walks a copy of the list, so changes to m_listeners cannot disturb the loop. The test before
// each call skips a listener that was unregistered during the round, and one registered during it
// is first told in the next.
template <class Call> void Telephony::ForEachListener(Call call)
{
    // A listener may unregister itself, or another one, while it is told.
    const std::vector<TapiListener*> listeners = m_listeners;
    for (TapiListener* listener : listeners) {
        if (IsRegistered(listener)) {
            call(*listener);
        }
    }
}

// `id` must be below m_devices.size(), since it is not checked here; ScanDevices passes only its
// loop index. The name is the bare path when the system has no description.
TapiDevice Telephony::Describe(uint32_t id) const
{
    const std::string& device = m_devices[id];
    std::string name = device;
    const QString description = QSerialPortInfo(QString::fromStdString(device)).description();
    if (!description.isEmpty()) {
        name += " (" + description.toStdString() + ")";
    }
    return {id, name, device};
}

std::unique_ptr<ModemScan> Telephony::ScanDevices(uint32_t mediaMode, QObject* parent)
{
    if (!m_up) {
        Init();
    }
    if ((mediaMode & kMediaModeDataModem) == 0) {
        return nullptr;
    }
    // The device of a call in progress is held by it and known to be a modem.
    const std::string busy = m_line != nullptr ? m_line->LineName() : std::string();
    std::vector<TapiDevice> asked;
    std::vector<TapiDevice> known;
    // Both lists keep the original index as the id, so splitting them does not renumber anything:
    // if device 1 of 0 to 2 is busy, `asked` holds 0 and 2 and `known` holds 1.
    for (uint32_t id = 0; id < m_devices.size(); ++id) {
        (m_devices[id] == busy ? known : asked).push_back(Describe(id));
    }
    return std::make_unique<ModemScan>(std::move(asked), std::move(known), m_timing.probeMs, parent);
}

std::vector<TapiDevice> Telephony::EnumerateDevices(uint32_t mediaMode)
{
    OperationLog log("Telephony::EnumerateDevices");
    // Declared before the scan, so it is destroyed after it: the Found handler below holds a
    // reference to this vector.
    std::vector<TapiDevice> found;
    std::unique_ptr<ModemScan> scan = ScanDevices(mediaMode);
    if (!scan) {
        return found;
    }
    QObject::connect(scan.get(), &ModemScan::Found,
                     [&found](const TapiDevice& device) { found.push_back(device); });
    scan->Start();
    // Returns early once the scan has finished; one silent device can make it last the whole
    // probeMs.
    PumpUntil([&scan] { return scan->IsFinished(); }, m_timing.probeMs);
    scan->Stop();
    // In the order of the line devices, whichever answered first.
    std::sort(found.begin(), found.end(),
              [](const TapiDevice& a, const TapiDevice& b) { return a.id < b.id; });
    return found;
}

// Makes a new request the pending one, replacing any earlier one. The result starts as a failure,
// so a request that times out reports an error without further work. Numbers come from
// m_lastRequest, which Reset leaves alone, so a late report for an old request does not match a
// newer one.
int64_t Telephony::NewRequest(Awaits awaits)
{
    m_request = ++m_lastRequest;
    m_awaits = awaits;
    m_result = kLineErrOperationFailed;
    m_arrived = false;
    return m_request;
}

// Stores the outcome of the pending request; the wait in WaitForReply then sees m_arrived. Only
// the first outcome counts: request 0, a number that is no longer pending and a second outcome are
// dropped.
void Telephony::Complete(uint64_t request, int32_t result)
{
    if (m_request == 0 || static_cast<uint64_t>(m_request) != request || m_arrived) {
        return;
    }
    m_result = result;
    m_arrived = true;
}

int32_t Telephony::WaitForReply(int64_t request, int milliseconds)
{
    if (request <= 0) {
        return static_cast<int32_t>(request);
    }
    // A negative time selects the default, so Command without a time waits replyMs, while an
    // explicit 0 stays 0.
    const int wait = milliseconds >= 0 ? milliseconds : m_timing.replyMs;
    const std::function<bool()> done = [&] { return (m_request == request && m_arrived) || !m_callAttempt; };
    PumpUntil(done, wait);
    // An arrived result is tested before the end of the call attempt, so it wins when both hold.
    // After Reset m_request is 0 and this test fails, which leads to the 1 below.
    if (m_request == request && m_arrived) {
        return m_result;
    }
    if (!m_callAttempt) {
        return 1;
    }
    TV_Log(kLogError, "Telephony::WaitForReply - sin respuesta del modem (%lld)",
           static_cast<long long>(request));
    return m_request == request ? m_result : kLineErrOperationFailed;
}

// Compares only the latest state, so a state that came and was replaced by another during the wait
// can go unnoticed.
int Telephony::WaitForCallState(uint32_t state)
{
    const std::function<bool()> done = [&] { return m_lastState == state || !m_callAttempt; };
    PumpUntil(done, m_timing.callStateMs);
    if (m_lastState == state) {
        return 0;
    }
    return m_callAttempt ? 2 : 1;
}

int32_t Telephony::Command(ModemLine& line, const std::string& command, Awaits awaits, int milliseconds)
{
    const int64_t request = NewRequest(awaits);
    line.WriteCommand(static_cast<uint64_t>(request), command);
    return WaitForReply(request, milliseconds);
}

// Sets the call flags, opens the line, checks for a modem and dials. Exceptions thrown before the
// flags are set leave the object as it was; later ones pass through HangUp, which resets it. On
// success m_dialInProgress stays set until Reset, so a second Marcar is ignored for the whole
// call, not just while dialling.
void Telephony::Marcar(ModemLine& line, const std::string& device, const std::string& number,
                       const ModemCapabilities& capabilities)
{
    if (m_dialInProgress) {
        return;
    }
    if (QCoreApplication::instance() == nullptr) {
        throw TV_StringExc("TAPI: Operación fallida - falta el bucle de eventos de la aplicación");
    }
    if (!m_up) {
        Init();
    }
    m_dialInProgress = true;
    m_callAttempt = true;
    m_handedOver = false;
    m_callPlaced = false;
    m_lineLost = false;
    m_phase = AtPhase::Setup;
    // Reset keeps the last state so that it can be read after a call; it has to be forgotten here,
    // or a wait could match the previous call's state.
    m_lastState = 0;
    try {
        if (device.empty()) {
            throw TV_StringExc("TAPI: Error al pedir información de la línea");
        }
        // Nothing of a number that could carry other commands reaches the modem.
        if (const auto problem = DialStringProblem(number)) {
            throw TV_StringExc(*problem);
        }
        const ModemLine::OpenResult opened = line.OpenLine(device);
        switch (opened.failure) {
        case ModemLine::OpenFailure::None:
            break;
        case ModemLine::OpenFailure::NotFound:
            throw TV_StringExc(WithDetail("TAPI: Error al pedir información de la línea", opened.detail));
        case ModemLine::OpenFailure::InUse:
            throw TV_StringExc(
                WithDetail("TAPI: La línea ya está siendo utilizada por otra aplicación", opened.detail));
        case ModemLine::OpenFailure::Other:
            throw TV_StringExc(WithDetail("TAPI: lineOpen - Error inesperado", opened.detail));
        }
        // Must come before the first command: OnLineText and OnLineWritten ignore a line that is
        // not m_line, so no answer would be accepted.
        m_line = &line;
        // A modem answers OK; a device that does not is no line to call on.
        if (Command(line, "AT", Awaits::Answer) != 0) {
            throw TV_StringExc(
                "TAPI: Imposible obtener la línea, posiblemente otro dispositivo la esté utilizando");
        }
        // No echo, verbose results, busy and dial-tone detection; the escape guard time when not the usual.
        const std::string guard =
            m_timing.guardMs != 1000 ? StrPrintf("S12=%d", std::max(1, m_timing.guardMs / 20)) : "";
        // The second form leaves out X4 for a modem that rejects it. S12 counts units of 20 ms: a
        // guardMs of 500 adds S12=25, one under 20 is raised to S12=1, and 1000 adds nothing.
        if (Command(line, "ATE0V1Q0X4" + guard, Awaits::Answer) != 0 &&
            Command(line, "ATE0V1Q0" + guard, Awaits::Answer) != 0) {
            throw TV_StringExc("TAPI: La línea no está disponible para hacer una llamada");
        }
        DialCall(line, number, capabilities);
    } catch (...) {
        // What this does depends on how far the dial got: with no line opened it only resets the
        // flags, before a dial command it also closes the line, and after one it first ends the
        // call on the modem.
        HangUp();
        throw;
    }
}

// Sends the number as one or more commands and waits for each before the next. It returns once the
// last command is written, not when the call is answered; the outcome arrives later as a call
// state.
void Telephony::DialCall(ModemLine& line, const std::string& number, const ModemCapabilities& capabilities)
{
    OperationLog log("Telephony::DialCall");
    const std::string dialable = DialableString(number);
    const auto parts = SplitDialString(dialable, capabilities);
    if (!parts) {
        throw TV_StringExc("TAPI: El dipositivo no soporta discado parcial");
    }
    const std::vector<std::string> commands = DialCommands(*parts);
    OnCallState(kCallStateDialTone, 0);
    for (size_t i = 0; i < commands.size(); ++i) {
        const bool last = i + 1 == commands.size();
        // With three commands the first two wait for the modem's answer and the third only for its
        // writing. With a single command, that one is already the last.
        const int64_t request = NewRequest(last ? Awaits::Written : Awaits::Answer);
        line.WriteCommand(static_cast<uint64_t>(request), commands[i]);
        // Set before the wait, because answers are handled during it: OnLineText interprets them
        // by m_phase, and HangUp sends ATH only when m_callPlaced is set.
        if (i == 0) {
            m_callPlaced = true;
            m_phase = AtPhase::Dialing;
            OnCallState(kCallStateDialing, 0);
        }
        if (last) {
            StartConnectTimer();
        }
        const int32_t result = WaitForReply(request);
        if (result == 1) {
            throw TV_StringExc("TAPI: WaitForReply abortó");
        }
        TapiErrorText(result);
    }
}

// Ends the call in whatever phase it is. m_callAttempt stays set until Reset, since the waits used
// here would otherwise return at once.
void Telephony::HangUp()
{
    // OnCallState calls HangUp for the idle state raised below; this test stops that recursion.
    if (m_hangUpInProgress || !m_callAttempt) {
        return;
    }
    OperationLog log("Telephony::HangUp");
    m_hangUpInProgress = true;
    StopConnectTimer();
    ModemLine* line = m_line;
    if (line != nullptr && m_callPlaced && !m_lineLost && m_lastState != kCallStateIdle) {
        // The old phase decides how to regain command mode. A call already in phase Ended, such as
        // after BUSY, needs neither step and goes straight to ATH.
        const AtPhase was = m_phase;
        m_phase = AtPhase::HangingUp;
        if (was == AtPhase::Dialing) {
            // Any key aborts a dial; the modem answers NO CARRIER.
            const int64_t request = NewRequest(Awaits::Answer);
            line->WriteRaw("\r");
            WaitForReply(request, kAbortDialMs);
        } else if (was == AtPhase::Connected && !m_lineLost) {
            const int64_t request = NewRequest(Awaits::Answer);
            line->Escape(static_cast<uint64_t>(request), m_timing.guardMs);
            // The escape needs silence before and after it, so two guard times are added to the
            // reply time: 2 * 1000 + 5000 = 7000 ms by default.
            WaitForReply(request, 2 * m_timing.guardMs + m_timing.replyMs);
        }
        // Stops at the first confirmed ATH. If none is confirmed the hang-up still continues with
        // DTR, so a silent modem cannot keep the call open here; m_lineLost is tested again
        // because it can change during each wait.
        for (int attempt = 0; attempt < kHangUpAttempts && !m_lineLost; ++attempt) {
            if (Command(*line, "ATH", Awaits::Answer) == 0) {
                break;
            }
        }
        if (m_line == line) {
            line->SetDtr(false);
        }
        // The call is over: the line is idle.
        OnCallState(kCallStateIdle, 0);
        // OnCallState has stored the idle state by the time it returns, so the condition normally
        // holds already.
        WaitForCallState(kCallStateIdle);
    }
    // ForgetLine may have cleared m_line during a wait; the line is closed only if it is still the
    // current one.
    if (line != nullptr && m_line == line) {
        line->CloseLine();
    }
    Reset();
}

// Returns the members to the state between calls. m_lastState, m_lastRequest and the listeners are
// kept.
void Telephony::Reset()
{
    StopConnectTimer();
    m_line = nullptr;
    m_dialInProgress = false;
    m_callAttempt = false;
    m_handedOver = false;
    m_hangUpInProgress = false;
    m_callPlaced = false;
    m_lineLost = false;
    m_phase = AtPhase::Setup;
    m_request = 0;
    m_arrived = false;
}

// Classifies one line of modem text; text that is no result code is ignored. MapAtResult then
// decides, from the phase and whether an answer is awaited, if it settles the pending request or
// changes the call state.
void Telephony::OnLineText(ModemLine* line, const std::string& text)
{
    if (line == nullptr || line != m_line) {
        return;
    }
    const AtResult result = ClassifyAtLine(text);
    if (result == AtResult::None) {
        return;
    }
    TV_Log(kLogGeneral, "Telephony - modem: %s", text.c_str());
    const bool awaiting = m_request != 0 && m_awaits == Awaits::Answer && !m_arrived;
    const AtCallEvent event = MapAtResult(m_phase, awaiting, result);
    switch (event.kind) {
    case AtCallEvent::Kind::None:
        return;
    case AtCallEvent::Kind::Reply:
        Complete(static_cast<uint64_t>(m_request), event.result);
        return;
    case AtCallEvent::Kind::State:
        break;
    }
    // The phase and the timer are settled before OnCallState, because a final state makes it call
    // HangUp, which would take a phase left at Dialing for a dial to abort.
    if (event.state == kCallStateConnected) {
        StopConnectTimer();
        m_phase = AtPhase::Connected;
    } else if (event.state == kCallStateBusy || event.state == kCallStateDisconnected) {
        StopConnectTimer();
        m_phase = AtPhase::Ended;
    }
    OnCallState(event.state, event.mode);
}

// A failed write settles either kind of request, as no answer can follow. A successful one settles
// only a Written request; an Answer request goes on waiting for OnLineText.
void Telephony::OnLineWritten(ModemLine* line, uint64_t request, bool written)
{
    if (line == nullptr || line != m_line || static_cast<uint64_t>(m_request) != request) {
        return;
    }
    if (!written) {
        Complete(request, kLineErrOperationFailed);
    } else if (m_awaits == Awaits::Written) {
        Complete(request, 0);
    }
}

// Reports success, so HangUp goes on to ATH without sitting out the escape wait.
void Telephony::OnEscapeNotNeeded(ModemLine* line, uint64_t request)
{
    if (line != nullptr && line == m_line) {
        Complete(request, 0);
    }
}

void Telephony::OnLineLost(ModemLine* line, uint32_t mode)
{
    if (line == nullptr || line != m_line) {
        return;
    }
    m_lineLost = true;
    // Whatever was waited for will not come.
    Complete(static_cast<uint64_t>(m_request), kLineErrOperationFailed);
    // During a hang-up the flag is enough: HangUp reads m_lineLost, stops sending and finishes by
    // itself.
    if (!m_callAttempt || m_hangUpInProgress) {
        return;
    }
    StopConnectTimer();
    m_phase = AtPhase::Ended;
    OnCallState(kCallStateDisconnected, mode);
}

void Telephony::ForgetLine(ModemLine* line)
{
    if (line == nullptr || line != m_line) {
        return;
    }
    if (m_callAttempt) {
        HangUp();
    }
    // Still set when HangUp returned early because another hang-up is running; clearing it tells
    // that outer one not to close this line.
    if (m_line == line) {
        m_line = nullptr;
    }
}

// Applies a state and tells the listeners. For busy, special information and disconnected, HangUp
// runs first, so listeners hear of these with the line closed and the call reset, and may get
// OnIdle before them.
void Telephony::OnCallState(uint32_t state, uint32_t mode)
{
    TV_Log(kLogGeneral, "Telephony::OnCallState - estado 0x%X modo 0x%X", state, mode);
    switch (state) {
    case kCallStateIdle:
        HangUp();
        ForEachListener([](TapiListener& listener) { listener.OnIdle(); });
        break;
    case kCallStateDialTone:
        ForEachListener([](TapiListener& listener) { listener.OnDialTone(); });
        break;
    case kCallStateDialing:
        ForEachListener([](TapiListener& listener) { listener.OnDialing(); });
        break;
    case kCallStateRingBack:
        ForEachListener([](TapiListener& listener) { listener.OnRingBack(); });
        break;
    case kCallStateBusy:
        HangUp();
        ForEachListener([](TapiListener& listener) { listener.OnBusy(); });
        break;
    case kCallStateSpecialInfo:
        HangUp();
        ForEachListener([](TapiListener& listener) { listener.OnSpecialInfo(); });
        break;
    case kCallStateConnected:
        // Hands the line over once per call; a repeated connected state tells nobody.
        if (!m_handedOver) {
            m_handedOver = true;
            ModemLine* line = m_line;
            ForEachListener([line](TapiListener& listener) { listener.OnConnect(line); });
        }
        break;
    case kCallStateProceeding:
        ForEachListener([](TapiListener& listener) { listener.OnProceeding(); });
        break;
    case kCallStateDisconnected:
        HangUp();
        ForEachListener([mode](TapiListener& listener) { listener.OnDisconnect(mode); });
        break;
    default:
        break;
    }
    // Stored last, over the idle state a nested HangUp may have set: after BUSY the last state
    // reads busy, not idle. HangUp also relies on still seeing the earlier state while it runs.
    m_lastState = state;
}

// Limits the wait for a dial's outcome. The timer belongs to the application object; when that
// deletes it, the QPointer turns null and the next start creates a new one.
void Telephony::StartConnectTimer()
{
    if (m_connectTimer.isNull()) {
        m_connectTimer = new QTimer(QCoreApplication::instance());
        m_connectTimer->setSingleShot(true);
        QObject::connect(m_connectTimer.data(), &QTimer::timeout, [this] {
            // A timeout counts only while the dial is undecided. The phase is left at Dialing, so
            // the HangUp that follows aborts the dial before sending ATH.
            if (m_callAttempt && m_phase == AtPhase::Dialing && !m_handedOver) {
                TV_Log(kLogError, "Telephony - el modem no informó el resultado de la llamada");
                OnCallState(kCallStateDisconnected, kDisconnectNoAnswer);
            }
        });
    }
    m_connectTimer->start(m_timing.connectMs);
}

void Telephony::StopConnectTimer()
{
    if (!m_connectTimer.isNull()) {
        m_connectTimer->stop();
    }
}
