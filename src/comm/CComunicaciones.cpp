/*
 * Runs one controller command at a time as a sequence of steps. A public operation lends its
 * arguments to the run and calls Run, which opens the port and enters Ejecutar; that blocks in the
 * host's RunModal. Meanwhile Begin, OnPacket and OnTimeout drive Paso, which runs the current step
 * and arms the reply timer. Terminar or Fail ends the command by clearing m_running and calling
 * EndModal. Exceptions caught in these callbacks wait in m_error until Ejecutar rethrows them
 * after the modal loop.
 */
#include "comm/CComunicaciones.h"

#include "comm/CommandBytes.h"
#include "comm/LinkCodes.h"
#include "comm/OperationLog.h"
#include "comm/Port.h"
#include "comm/RequestSecrets.h"
#include "support/StringTable.h"
#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

/// The request as the log shows it, in hex: the access code is a secret, so its two bytes (and the new
/// code of a code change) are shown as "**".
std::string MaskedHex(const std::vector<uint8_t>& payload)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * payload.size());
    for (size_t i = 0; i < payload.size(); ++i) {
        // Secret bytes are found by position, and each still takes two characters, so the masked
        // text keeps the length and layout of the request.
        if (IsSecretByte(payload.data(), payload.size(), i)) {
            text += "**";
        } else {
            text.push_back(kDigits[payload[i] >> 4]);
            text.push_back(kDigits[payload[i] & 0x0F]);
        }
    }
    return text;
}

// Masks nothing, so it is used for replies only; requests must go through MaskedHex. The byte 0x4F
// becomes "4f".
std::string Hex(const std::vector<uint8_t>& bytes)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * bytes.size());
    for (uint8_t byte : bytes) {
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0F]);
    }
    return text;
}

} // namespace

CComunicaciones::CComunicaciones(EventQueue& queue, CommandHost& host) : m_queue(queue), m_host(host)
{
    // Gives the packet layer valid link codes from the start, before anyone selects a controller.
    SeleccionarControlador(0);
}

CComunicaciones::~CComunicaciones()
{
    // The timer callback captures this object, so the timer must go first. Then the port is
    // detached in both directions before Destroy, so that late bytes do not reach an object being
    // destroyed. An exception is logged because a destructor must not let it out.
    StopTimer();
    if (m_port) {
        SetPort(nullptr);
        m_port->SetReceiver(nullptr);
        try {
            m_port->Destroy();
        } catch (const std::exception& e) {
            TV_Log(kLogError, "CComunicaciones::~CComunicaciones - %s", e.what());
        }
    }
}

// ---- The public operations ----

bool CComunicaciones::PedirInfo(VersionInfo& info)
{
    // Run returns only after the command has ended, so the caller's object is merely lent for the
    // length of this call. The other operations that take references work the same way.
    m_infoOut = &info;
    const bool ok = Run("CComunicaciones::PedirInfo", Kind::Info);
    m_infoOut = nullptr;
    return ok;
}

bool CComunicaciones::CambiarCodigo(int newCode)
{
    // Only the low 16 bits are kept: 70000 would become 4464. The caller must pass a value from 0
    // to 65535.
    m_newCode = static_cast<uint16_t>(newCode);
    return Run("CComunicaciones::CambiarCodigo", Kind::ChangeCode);
}

bool CComunicaciones::EnviarConfiguracion(const JobConfig& job)
{
    m_sendJob = &job;
    const bool ok = Run("CComunicaciones::EnviarConfiguracion", Kind::SendConfiguration);
    m_sendJob = nullptr;
    return ok;
}

bool CComunicaciones::RecibirConfiguracion(JobConfig& job)
{
    m_receiveJob = &job;
    const bool ok = Run("CComunicaciones::RecibirConfiguracion", Kind::ReceiveConfiguration);
    m_receiveJob = nullptr;
    return ok;
}

bool CComunicaciones::PedirRegistros(EventRecord& events, int& first, int& second, int& third)
{
    m_eventsOut = &events;
    m_counterOut[0] = &first;
    m_counterOut[1] = &second;
    m_counterOut[2] = &third;
    const bool ok = Run("CComunicaciones::PedirRegistros", Kind::Records);
    m_eventsOut = nullptr;
    m_counterOut[0] = m_counterOut[1] = m_counterOut[2] = nullptr;
    return ok;
}

bool CComunicaciones::BorrarEventos()
{
    return Run("CComunicaciones::BorrarEventos", Kind::ClearEvents);
}

bool CComunicaciones::BorrarTiempos()
{
    return Run("CComunicaciones::BorrarTiempos", Kind::ClearTimes);
}

bool CComunicaciones::BorrarConfiguracion()
{
    return Run("CComunicaciones::BorrarConfiguracion", Kind::ClearConfiguration);
}

// Keeps the port open across several operations. Holds can nest: each remembers the former state,
// so an inner hold leaves the flag set when it ends.
CComunicaciones::PortHold::PortHold(CComunicaciones& comm) : m_comm(comm), m_before(comm.m_holdPortOpen)
{
    m_comm.m_holdPortOpen = true;
}

CComunicaciones::PortHold::~PortHold()
{
    m_comm.m_holdPortOpen = m_before;
    // Only the outermost hold closes the port; an inner one finds m_before true and leaves it open
    // for the outer.
    if (m_before || !m_comm.m_port) {
        return;
    }
    try {
        m_comm.m_port->Close();
    } catch (const TV_BaseExc& e) {
        TV_Log(kLogError, "CComunicaciones::PortHold - %s", e.Text().c_str());
    }
}

bool CComunicaciones::Run(const char* operation, Kind kind)
{
    OperationLog log(operation);
    try {
        // Without a port nothing is opened, and Ejecutar then reports PortNotOpen to the user.
        if (m_port) {
            m_port->Open();
        }
        const CommandResult result = Ejecutar(static_cast<int>(kind));
        if (kind == Kind::Info) {
            TV_Log(kLogGeneral, "CComunicaciones::PedirInfo - Antes de Close()");
        }
        if (m_port && !m_holdPortOpen) {
            m_port->Close();
        }
        if (kind == Kind::Info) {
            TV_Log(kLogGeneral, "CComunicaciones::PedirInfo - Despues de Close()");
        }
        return result == CommandResult::Ok;
    } catch (const TV_BaseExc& e) {
        // The error is recorded in the messages for diagnosis and still reaches the caller.
        Messages().AddLine(e.Text());
        Messages().AddToCount(1);
        throw;
    }
}

bool CComunicaciones::SeleccionarControlador(int index)
{
    OperationLog log("CComunicaciones::SeleccionarControlador");
    m_index = index;
    // The codes apply both to the frames sent from now on and to the check of received ones.
    return SetCodes(LinkCodesFor(index));
}

void CComunicaciones::AsignarPuerto(std::unique_ptr<Port> port)
{
    OperationLog log("CComunicaciones::AsignarPuerto");
    // The new port is made first: when that fails the old one is still there to use.
    if (port) {
        port->Create();
    }
    std::unique_ptr<Port> old = std::move(m_port);
    m_port = std::move(port);
    // The packet layer holds a bare pointer, so it is moved to the new port before the old one is
    // destroyed.
    SetPort(m_port.get());
    if (m_port) {
        m_port->SetReceiver(this);
    }
    if (old) {
        // Detached first, so that nothing the old port delivers while closing down is taken for a
        // reply on the new one.
        old->SetReceiver(nullptr);
        old->Destroy();
    }
}

Edition CComunicaciones::AcceptedEdition() const
{
    return m_edition != Edition::None ? m_edition : RunningEdition();
}

// ---- Running a command ----

CommandResult CComunicaciones::Ejecutar(int kind)
{
    OperationLog log("CComunicaciones::Ejecutar");
    m_kind = kind;
    ++m_runCount;
    m_error = nullptr;
    if (!m_port || !m_port->IsOpen()) {
        m_result = CommandResult::PortNotOpen;
        m_host.ShowMessage(CommandResultMessage(m_result), CommandHost::MessageKind::Error, {});
        return m_result;
    }
    // Clearing the configuration is the one command that runs without asking for a code. For the
    // others the prompt appears only when no code has been accepted or entered; declining it ends
    // the command before anything is sent.
    if (kind != static_cast<int>(Kind::ClearConfiguration) && m_access.NeedsCode() && !PedirCodigoAcceso()) {
        m_result = CommandResult::AccessDenied;
        return m_result;
    }

    m_step = 0;
    StopTimer();
    {
        TV_LockGuard guard(m_timerLock);
        m_retriesLeft = kRetries;
        // A flag left over from an earlier run would make the first Paso behave as a resend and
        // call the port's RetryHook.
        m_fired = false;
    }
    m_port->RetryReset();
    ClearReplyPending();
    m_reply.clear();

    // Must be set before RunModal, because Begin, Cancel, OnTimeout and OnPacket do nothing while
    // it is false.
    m_running = true;
    m_result = CommandResult::Ok;
    m_answered = 0;
    m_resends = 0;
    m_host.RunModal(*this);
    if (m_running) {
        // The host left its loop without the command ending it (its window was closed): a cancel, but
        // nothing is shown any more.
        TV_Log(kLogWarning, "CComunicaciones::Ejecutar - the dialog closed while the command ran");
        m_running = false;
        {
            TV_LockGuard guard(m_timerLock);
            m_retriesLeft = 0;
        }
        StopTimer();
        ClearReplyPending();
        m_result = CommandResult::Cancelled;
    }
    if (m_error) {
        // Moved out before rethrowing, so that m_error is empty again when the exception leaves.
        std::exception_ptr error = std::move(m_error);
        m_error = nullptr;
        std::rethrow_exception(error);
    }
    return m_result;
}

bool CComunicaciones::PedirCodigoAcceso()
{
    // With the limit of 3, the prompt is still offered after the third refusal in a row and
    // withheld from the fourth on.
    if (!m_access.MayPrompt()) {
        return false;
    }
    const std::optional<int> code = m_host.AskAccessCode();
    if (!code) {
        return false;
    }
    // From now on NeedsCode is false, so later commands do not ask again until a reply refuses the
    // code.
    m_access.Enter(static_cast<uint16_t>(*code));
    return true;
}

// Runs work called from the host's event loop and keeps exceptions from passing through that loop.
// Fail stores them and ends the command, and Ejecutar throws them on to the caller.
template <typename Work> void CComunicaciones::Guarded(Work&& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        TV_Log(kLogError, "CComunicaciones - %s", e.what());
        Fail(std::current_exception());
    } catch (...) {
        Fail(std::current_exception());
    }
}

void CComunicaciones::Begin()
{
    if (!m_running) {
        return;
    }
    Guarded([this] {
        ShowProgressCount();
        Paso();
    });
}

void CComunicaciones::Cancel()
{
    if (!m_running) {
        return;
    }
    Guarded([this] { Terminar(CommandResult::Cancelled); });
}

void CComunicaciones::OnTimeout()
{
    OperationLog log("CComunicaciones::OnTimeout");
    if (!m_running) {
        return;
    }
    Guarded([this] {
        bool resend;
        {
            TV_LockGuard guard(m_timerLock);
            resend = m_retriesLeft > 0;
            if (resend) {
                // Tells Paso that this pass is a resend, so it goes back a step before running.
                m_fired = true;
                --m_retriesLeft;
            }
        }
        if (resend) {
            ++m_resends;
            Paso();
            // Paso may have ended the command, for instance when the port refused the resend; then
            // there is no progress left to show.
            if (m_running) {
                ShowProgressCount();
            }
        } else {
            Terminar(CommandResult::Timeout);
        }
    });
}

void CComunicaciones::OnPacket(std::vector<uint8_t> payload)
{
    OperationLog log("CComunicaciones::OnPacket");
    if (TV_LogWanted(kLogInfo1)) {
        TV_Log(kLogInfo1, "CComunicaciones::OnPacket - RECV: %s", Hex(payload).c_str());
    }
    if (!m_running) {
        TV_Log(kLogLog, "CComunicaciones::OnPacket - no command is waiting for it");
        return;
    }
    Guarded([this, &payload] {
        // Byte 0 is kept for the step, byte 1 is the access status and the rest is data: a payload
        // of 6 bytes leaves 4 in m_reply. Any other status, or a payload too short to hold one,
        // counts as a refusal and ends the command.
        if (payload.size() < 2 || payload[1] != CommandBytes::kAccessGranted) {
            m_access.Refused();
            m_connected.controller = VersionInfo::kUnknown;
            Terminar(CommandResult::AccessDenied);
            return;
        }
        m_access.Accepted();
        m_replyFirstByte = payload[0];
        std::vector<uint8_t> previous = std::move(m_reply);
        m_reply.assign(payload.begin() + 2, payload.end());
        // Comparing the step before and after Paso shows whether the reply was taken: a step that
        // takes it moves on, one that ignores it stays.
        const int step = m_step;
        Paso();
        if (m_running && m_step == step) {
            // The step ignored the reply and waits for its timer. A time-out then runs the step before
            // it again, which must find the reply it consumed the first time, not this one.
            m_reply = std::move(previous);
        } else if (m_running) {
            // The reply was taken and the next request has gone.
            ++m_answered;
            ShowProgressCount();
        }
    });
}

// Runs one step, whether called for the start, a reply or a time-out. The timer is stopped first
// and armed again only if the command is still running, so each wait gets the full reply time.
void CComunicaciones::Paso()
{
    OperationLog log("CComunicaciones::Paso");
    bool resend;
    {
        TV_LockGuard guard(m_timerLock);
        resend = m_fired;
        m_fired = false;
    }
    if (resend) {
        // While waiting, m_step already names the step that will take the reply, so the request
        // came from the one before. Waiting in step 2, a time-out goes back to step 1 and sends
        // its request again; step 0 stays 0.
        m_step = std::max(m_step - 1, 0);
        // No reply was accepted, so the flag is still set and SendPacket would refuse the resend.
        ClearReplyPending();
        if (m_port) {
            m_port->RetryHook();
        }
    }
    StopTimer();
    RunStep();
    // The step may have finished or failed the command; arming the timer now would leave it
    // running with no command to serve.
    if (!m_running) {
        return;
    }
    bool timeUp;
    {
        TV_LockGuard guard(m_timerLock);
        timeUp = m_retriesLeft <= 0;
    }
    if (timeUp) {
        Terminar(CommandResult::Timeout);
    } else {
        StartTimer();
    }
}

// ---- Sending, ending, the timer ----

bool CComunicaciones::EnviarComando(uint8_t command, const std::vector<uint8_t>& data)
{
    OperationLog log("CComunicaciones::EnviarComando");
    const uint16_t code = m_access.Code();
    // The access code follows the command byte, high byte first: code 1234 is 0x04D2 and goes out
    // as 04 D2, then the data.
    std::vector<uint8_t> payload{command, static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF)};
    payload.insert(payload.end(), data.begin(), data.end());
    if (TV_LogWanted(kLogInfo1)) {
        TV_Log(kLogInfo1, "CComunicaciones::EnviarComando - SEND: %s", MaskedHex(payload).c_str());
    }
    // The packet layer refuses when the port has closed or a reply is still pending. The command
    // has then already ended, and false tells the caller to send nothing more.
    if (!SendPacket(payload)) {
        Terminar(CommandResult::SendRefused);
        return false;
    }
    return true;
}

void CComunicaciones::Terminar(CommandResult result)
{
    OperationLog log("CComunicaciones::Terminar");
    if (!m_running) {
        return; // ended already
    }
    // Nothing of this command runs any more, even while the message box is open.
    m_running = false;
    {
        TV_LockGuard guard(m_timerLock);
        // Leaves no retries, so a time-out cannot start another resend.
        m_retriesLeft = 0;
    }
    StopTimer();
    if (result == CommandResult::Cancelled) {
        ClearReplyPending();
    }
    m_result = result;
    if (result == CommandResult::Ok) {
        // The last reply was the last request's: every request of the command has been answered.
        m_answered = std::max(RequestsOf(m_kind), m_answered);
        ShowProgressCount();
    }
    TV_Log(kLogLog, "CComunicaciones::Terminar - command %d, step %d, result %d", m_kind, m_step,
           static_cast<int>(result));
    const std::string message = CommandResultMessage(result, m_kind, m_step);
    try {
        // A result without a message text ends the command silently.
        if (!message.empty()) {
            m_host.ShowMessage(message, CommandHost::MessageKind::Error, {});
        }
    } catch (...) {
        // A failing message box must not stop EndModal below, or RunModal would keep waiting for a
        // command that has ended. The first exception stored is the one kept.
        if (!m_error) {
            m_error = std::current_exception();
        }
    }
    m_host.EndModal(static_cast<int>(result));
}

void CComunicaciones::Fail(std::exception_ptr error)
{
    // The first error is the cause; later ones, often its consequences, do not replace it.
    if (!m_error) {
        m_error = std::move(error);
    }
    if (!m_running) {
        return; // the run has been ended already; the public operation throws it on
    }
    m_running = false;
    {
        TV_LockGuard guard(m_timerLock);
        m_retriesLeft = 0;
    }
    StopTimer();
    m_result = CommandResult::Exception;
    m_host.EndModal(static_cast<int>(CommandResult::Exception));
}

void CComunicaciones::ShowProgress(int textId)
{
    m_host.ShowProgress(LoadText(textId));
}

void CComunicaciones::ShowProgress(const std::string& text)
{
    m_host.ShowProgress(text);
}

void CComunicaciones::ShowProgressCount()
{
    // Resends count on both sides, so the bar moves without claiming an answer: with 3 requests, 1
    // answered and 1 resend it shows 2 of 4. The minimum of 1 avoids a total of zero for an
    // unknown kind.
    m_host.ShowProgressCount(m_answered + m_resends, std::max(RequestsOf(m_kind), 1) + m_resends);
}

int CComunicaciones::RequestsOf(int kind)
{
    switch (static_cast<Kind>(kind)) {
    case Kind::Info:
    case Kind::ClearConfiguration:
        return 1;
    case Kind::ChangeCode:
    case Kind::ClearEvents:
    case Kind::ClearTimes:
        return 2; // the version request and the command's own
    case Kind::SendConfiguration:
    case Kind::ReceiveConfiguration:
    case Kind::Records:
        return 3; // the version request and two more
    }
    return 0;
}

void CComunicaciones::StartTimer()
{
    // At most one reply timer exists; a running one keeps its original deadline.
    if (m_timer != kNoTimer) {
        return;
    }
    m_timer = m_queue.StartTimer(kReplyTimeoutMs, [this] {
        // The id is dropped before OnTimeout, because that leads to StopTimer and StartTimer,
        // which would otherwise treat the expired timer as still running.
        m_timer = kNoTimer;
        OnTimeout();
    });
}

void CComunicaciones::StopTimer()
{
    // Does nothing without a timer, so every path that ends or restarts a wait may call it freely.
    if (m_timer != kNoTimer) {
        m_queue.StopTimer(m_timer);
        m_timer = kNoTimer;
    }
}

// The packet layer calls this around each send; here it reaches the host's display.
void CComunicaciones::SetTxIndicator(bool on)
{
    m_host.SetTxIndicator(on);
}

void CComunicaciones::SetRxIndicator(bool on)
{
    m_host.SetRxIndicator(on);
}
