/*
 * Carries the transport's traffic over a telephone call, standing between the telephony layer and
 * the worker that owns the device. Line operations go down as commands for the worker; opening and
 * closing the line wait for its answer, the others are posted and return at once. What the worker
 * reports comes back through the signals connected in ConnectWorker and is passed to Telephony
 * with this object as the line. The listener sub-object sets m_connected and the data attachment
 * together, so a call on another modem never attaches this one.
 */
#include "comm/transport/CComModem.h"

#include "comm/OperationLog.h"
#include "comm/transport/ModemWorker.h"
#include "comm/transport/Telephony.h"
#include "support/Cp1252.h"
#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"
#include "support/TextFormat.h"

#include <utility>

namespace {

// The cast is unchecked: it holds because MakeWorker builds a ModemWorker for this transport.
ModemWorker& AsModem(ComWorker& worker)
{
    return static_cast<ModemWorker&>(worker);
}

} // namespace

CComModem::CComModem(uint32_t deviceId, const std::string& number)
    : CComBase(StrPrintf("modem %u", deviceId)), m_deviceId(deviceId), m_number(Utf8Left(number, kMaxNumber)),
      m_listener(*this)
{
    // No call exists yet, so bytes on the line are not the transport's until OnConnect attaches
    // them.
    AttachData(false);
}

// The base is initialised first and copies `device` before the member moves it away. m_deviceId
// keeps kNoDeviceId, so DevicePath returns this path and never asks the telephony layer.
CComModem::CComModem(std::string device, const std::string& number)
    : CComBase(device), m_device(std::move(device)), m_number(Utf8Left(number, kMaxNumber)), m_listener(*this)
{
    AttachData(false);
}

CComModem::~CComModem()
{
    // Must run while m_listener and the ModemLine part still exist; the base destructor would come
    // too late for both.
    CComModem::Destroy();
}

std::string CComModem::DevicePath() const
{
    if (!m_device.empty() || m_deviceId == kNoDeviceId) {
        return m_device;
    }
    return Telephony::Instance().DevicePath(m_deviceId);
}

std::string CComModem::Name() const
{
    // A modem given by number has no path until the telephony layer knows it; device 3 is then
    // called by the base's name, made as "modem 3".
    const std::string device = DevicePath();
    return device.empty() ? CComBase::Name() : device;
}

std::string CComModem::Description() const
{
    return StrPrintf("%s, modem, %s", Name().c_str(), m_number.c_str());
}

std::unique_ptr<ComWorker> CComModem::MakeWorker(WorkerState& state)
{
    return std::make_unique<ModemWorker>(state, Name());
}

void CComModem::ConnectWorker(ComWorker& worker)
{
    auto& modem = static_cast<ModemWorker&>(worker);
    // Only the address is used, as the key that pairs each HandoffAcquire below with the worker's
    // release before it emits.
    const void* token = &State();
    QObject::connect(&modem, &ModemWorker::LineText, Context(), [this, token](const QByteArray& line) {
        HandoffAcquire(token);
        std::string text = line.toStdString();
        // Given back before the line is handled, so its cost is returned even if the handling
        // throws.
        GiveBackReceived(ModemWorker::LineCost(text));
        OnLineText(text);
    });
    QObject::connect(&modem, &ModemWorker::LineWritten, Context(),
                     [this, token](quint64 request, bool written) {
                         HandoffAcquire(token);
                         OnLineWritten(request, written);
                     });
    QObject::connect(&modem, &ModemWorker::EscapeNotNeeded, Context(), [this, token](quint64 request) {
        HandoffAcquire(token);
        OnEscapeNotNeeded(request);
    });
    QObject::connect(&modem, &ModemWorker::LineLost, Context(),
                     [this, token](quint32 mode, const QString& text) {
                         HandoffAcquire(token);
                         OnLineLost(mode, text.toStdString());
                     });
}

void CComModem::Create()
{
    OperationLog log("CComModem::Create");
    Telephony::Instance().Register(&m_listener);
    CComBase::Create();
}

void CComModem::Destroy()
{
    // The listener is taken out here too, so Telephony keeps no pointer to it even if Create
    // registered it and the base's Create then failed.
    if (!IsCreated()) {
        Telephony::Instance().Unregister(&m_listener);
        return;
    }
    OperationLog log("CComModem::Destroy");
    // A call on this modem ends with it: its line is about to go.
    Telephony::Instance().ForgetLine(this);
    Telephony::Instance().Unregister(&m_listener);
    // Cleared by hand, because the listener was just unregistered and can no longer do it.
    m_connected = false;
    CComBase::Destroy();
}

void CComModem::Open()
{
    OperationLog log("CComModem::Open");
    PostToWorker([](ComWorker& worker) { AsModem(worker).SetCommandRate(); });
    CComBase::Open();
}

void CComModem::Close()
{
    OperationLog log("CComModem::Close");
    CComBase::Close();
}

void CComModem::Marcar()
{
    OperationLog log("CComModem::Marcar");
    Telephony& telephony = Telephony::Instance();
    // Has to come before DevicePath below, which is empty for a modem given by number until the
    // telephony layer is up.
    if (!telephony.IsUp()) {
        telephony.Init();
    }
    telephony.Marcar(*this, DevicePath(), m_number, m_capabilities);
}

void CComModem::Colgar()
{
    OperationLog log("CComModem::Colgar");
    if (Telephony::Instance().Line() == this) {
        // Queued ahead of any command the hang-up sends through this line.
        PurgeAndDrop();
    }
    Telephony::Instance().HangUp();
}

ModemLine::OpenResult CComModem::OpenLine(const std::string& device)
{
    // CallOnWorker needs a worker, and the telephony layer may ask for the line before anyone has
    // created the transport.
    if (!IsCreated()) {
        Create();
    }
    return CallOnWorker<OpenResult>([device](ComWorker& worker) { return AsModem(worker).OpenLine(device); });
}

void CComModem::CloseLine()
{
    if (!IsCreated()) {
        return;
    }
    // Waited for: once the call is over, the device is free for whoever opens it next.
    try {
        CallOnWorker<bool>([](ComWorker& worker) {
            AsModem(worker).CloseLine();
            return true;
        });
    } catch (const TV_BaseExc& e) {
        TV_Log(kLogError, "CComModem::CloseLine - %s", e.Text().c_str());
    }
}

void CComModem::WriteCommand(uint64_t request, const std::string& command)
{
    // Captured by value: the command runs later on the worker's thread, when the caller's string
    // may be gone.
    PostToWorker([request, command](ComWorker& worker) { AsModem(worker).WriteCommand(request, command); });
}

void CComModem::WriteRaw(const std::string& bytes)
{
    PostToWorker([bytes](ComWorker& worker) { AsModem(worker).WriteRaw(bytes); });
}

void CComModem::Escape(uint64_t request, int guardMs)
{
    PostToWorker([request, guardMs](ComWorker& worker) { AsModem(worker).Escape(request, guardMs); });
}

void CComModem::SetDtr(bool on)
{
    PostToWorker([on](ComWorker& worker) { AsModem(worker).SetDtr(on); });
}

void CComModem::PurgeAndDrop()
{
    PostToWorker([](ComWorker& worker) { AsModem(worker).PurgeAndDrop(); });
}

void CComModem::OnLineText(const std::string& line)
{
    Telephony::Instance().OnLineText(this, line);
}

void CComModem::OnLineWritten(uint64_t request, bool written)
{
    Telephony::Instance().OnLineWritten(this, request, written);
}

void CComModem::OnEscapeNotNeeded(uint64_t request)
{
    Telephony::Instance().OnEscapeNotNeeded(this, request);
}

void CComModem::OnLineLost(uint32_t mode, const std::string& text)
{
    TV_Log(kLogError, "CComModem - %s", text.c_str());
    Telephony::Instance().OnLineLost(this, mode);
}

void CComModem::ModemListener::OnIdle()
{
    // OnIdle names no line, so this runs whichever modem the call was on; without a call of its
    // own it just repeats the detached state.
    m_modem.m_connected = false;
    m_modem.AttachData(false);
}

void CComModem::ModemListener::OnDisconnect(uint32_t /*mode*/)
{
    m_modem.m_connected = false;
    m_modem.AttachData(false);
}

void CComModem::ModemListener::OnConnect(ModemLine* line)
{
    // &m_modem converts to its ModemLine base, so both sides are addresses of the same sub-object
    // that Marcar handed to Telephony.
    if (line != &m_modem) {
        return; // another modem's call
    }
    m_modem.m_connected = true;
    m_modem.AttachData(true);
}
