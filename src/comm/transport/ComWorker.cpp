/*
 * Owns the serial port on the worker's thread and moves bytes between it and the user-interface
 * side. OnOpen starts a session and OnClose ends it; m_session is 0 in between, and then nothing
 * is written through OnWrite or emitted. Input runs from OnReadyRead through OnBytes to Emit,
 * which needs room in the receive budget. While m_configuring is set, port errors are left to the
 * code that caused them; other errors that prove real pass through OnDeviceFailure to Fail, which
 * ends the session before it reports.
 */
#include "comm/transport/ComWorker.h"

#include "comm/transport/QueuedHandoff.h"

#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"
#include "support/TV_StringFormatExc.h"
#include "support/TextFormat.h"

#include <QDeadlineTimer>

#include <chrono>
#include <exception>
#include <poll.h>
#include <utility>

namespace {

// Texts of the string table.
constexpr int kTextCannotOpen = 34016;
constexpr int kTextCannotGetState = 34017;
constexpr int kTextCannotSetState = 34018;

constexpr qint32 kBaudRate = 19200;

// The steady clock does not jump when the system time is set, so intervals between drops stay
// correct.
int64_t SteadyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// Stops at the first setting refused, which can leave the earlier ones applied; OpenSerialDevice
// closes the port in that case. A stop bits value other than 2 means one.
bool ComWorker::ApplyLineSettings(QSerialPort& port, int stopBits)
{
    return port.setBaudRate(kBaudRate) && port.setDataBits(QSerialPort::Data8) &&
           port.setParity(QSerialPort::NoParity) &&
           port.setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
           port.setFlowControl(QSerialPort::NoFlowControl);
}

// Registered once, at the first call. The initialisation of a local static is thread-safe, so
// every thread sees the same number.
QEvent::Type WorkerCall::EventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool ComWorker::event(QEvent* event)
{
    HandoffAcquire(event); // before the event is read at all
    if (event->type() == WorkerCall::EventType()) {
        static_cast<WorkerCall*>(event)->Run();
        return true;
    }
    // The queued calls this class posts to itself with invokeMethod arrive through here, so other
    // events must go on to QObject.
    return QObject::event(event);
}

ComWorker::ComWorker(WorkerState& state, std::string name) : m_state(state), m_name(std::move(name)) {}

ComWorker::~ComWorker() = default;

// Turns an exception of the work into a Fail, so it does not escape into Qt's event loop.
// Exceptions of types other than these two still pass through.
void ComWorker::Guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const TV_BaseExc& e) {
        Fail(e.Text());
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

void ComWorker::Shutdown()
{
    // Comes first because FlushOutput does nothing on a closed port.
    FlushOutput();
    EndSession();
    CloseDevice();
}

void ComWorker::OnOpen(uint64_t session)
{
    TV_Log(kLogGeneral, "CComBase::OnOpen - ENTRO");
    // Set even without an open port; from here Emit stamps the bytes it sends with this number.
    m_session = session;
    if (PortOpen()) {
        // Input that waited from before the command is not its reply.
        m_configuring = true;
        m_port->clear(QSerialPort::Input);
        m_port->readAll();
        m_configuring = false;
    }
    TV_Log(kLogGeneral, "CComBase::OnOpen - SALGO");
}

void ComWorker::OnClose()
{
    TV_Log(kLogGeneral, "CComBase::OnClose - ENTRO");
    // The last request of a command is written just before it closes: it still goes out.
    FlushOutput();
    EndSession();
    CloseDevice();
    TV_Log(kLogGeneral, "CComBase::OnClose - SALGO");
}

void ComWorker::OnWrite(const QByteArray& bytes)
{
    // A write that arrives after its session ended is dropped with a log line, not treated as a
    // failure. A closed port during a session is one, and throws.
    if (m_session == 0) {
        TV_Log(kLogGeneral, "CComBase::OnSendData - Puerto cerrado, se descarta (%lld)",
               static_cast<long long>(bytes.size()));
        return;
    }
    if (!PortOpen()) {
        throw TV_StringFormatExc("CComBase::OnSendData - Puerto no inicializado");
    }
    if (!MayWrite()) {
        TV_Log(kLogGeneral, "CComBase::OnSendData - Línea sin conexión, se descarta (%lld)",
               static_cast<long long>(bytes.size()));
        return;
    }
    std::string problem;
    if (!WriteBytes(bytes.constData(), bytes.size(), problem)) {
        throw TV_StringFormatExc("CComBase::OnSendData - %s", problem.c_str());
    }
    TV_Log(kLogGeneral, "CComBase::OnSendData - Enviado (%lld)", static_cast<long long>(bytes.size()));
}

void ComWorker::FlushOutput()
{
    if (!PortOpen()) {
        return;
    }
    // One deadline for the whole flush: each wait gets only what is left, so after 300 ms the next
    // one may last the limit less 300. Bytes still unsent at the end are logged, not reported as a
    // failure.
    QDeadlineTimer deadline(kFlushTimeoutMs);
    m_configuring = true;
    while (m_port->bytesToWrite() > 0 && !deadline.hasExpired()) {
        if (!m_port->waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) {
            break;
        }
    }
    if (m_port->bytesToWrite() > 0) {
        TV_Log(kLogWarning, "CComBase::OnClose - %lld bytes sin enviar en %s",
               static_cast<long long>(m_port->bytesToWrite()), m_name.c_str());
    }
    m_port->clearError();
    m_configuring = false;
}

bool ComWorker::WriteBytes(const char* bytes, qint64 length, std::string& problem)
{
    // Success means Qt has taken the bytes into its buffer, not that they reached the device; that
    // is why closing goes through FlushOutput first.
    const qint64 written = m_port->write(bytes, length);
    if (written < 0) {
        problem = StrPrintf("WriteFile - Error:%d - %s", static_cast<int>(m_port->error()),
                            m_port->errorString().toStdString().c_str());
        return false;
    }
    if (written != length) {
        problem = StrPrintf("Se enviarion (%lld de %lld) bytes", static_cast<long long>(written),
                            static_cast<long long>(length));
        return false;
    }
    return true;
}

ComWorker::DeviceResult ComWorker::OpenSerialDevice(const std::string& name, int stopBits)
{
    // An open port counts as success as it stands: the name and stop bits passed are not applied
    // to it.
    if (PortOpen()) {
        return {};
    }
    DeviceResult result;
    if (!OpenPort(name, result)) {
        return result;
    }
    m_configuring = true;
    if (!ApplyLineSettings(*m_port, stopBits)) {
        // The error is read before close, which could change it.
        result = {kTextCannotSetState, m_port->errorString().toStdString(),
                  static_cast<int>(m_port->error())};
        m_port->close();
        m_configuring = false;
        return result;
    }
    // Comes after the line settings, because Qt refuses to set RTS by hand while hardware flow
    // control is on.
    SetControlLine(true, false);
    SetControlLine(false, false);
    // What waited in the device before it was opened is not for this command.
    m_port->clear(QSerialPort::AllDirections);
    m_port->readAll();
    m_configuring = false;
    // Announced only once the port is configured and emptied; CComSerial::Open relies on it to
    // skip a second open.
    m_state.deviceOpen = true;
    return result;
}

ComWorker::DeviceResult ComWorker::ApplyStopBits(int stopBits)
{
    if (!PortOpen()) {
        return {kTextCannotGetState, "el puerto no está abierto", 0};
    }
    DeviceResult result;
    m_configuring = true;
    m_port->clear(QSerialPort::AllDirections);
    if (!m_port->setStopBits(stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop)) {
        result = {kTextCannotSetState, m_port->errorString().toStdString(),
                  static_cast<int>(m_port->error())};
        // The port stays open after a refusal; clearing the error keeps it from being taken for
        // that of a later operation.
        m_port->clearError();
    }
    m_configuring = false;
    return result;
}

bool ComWorker::OpenPort(const std::string& name, DeviceResult& result)
{
    if (m_port == nullptr) {
        // Created here, on the worker thread, which it belongs to for its whole life.
        m_port = new QSerialPort(this);
        // Connected once, when the port is made. Later opens reuse the same object, and connecting
        // at each open would run the slots several times per signal.
        connect(m_port, &QSerialPort::readyRead, this, &ComWorker::OnReadyRead);
        connect(m_port, &QSerialPort::errorOccurred, this, &ComWorker::OnErrorOccurred);
    }
    m_name = name;
    m_port->setPortName(QString::fromStdString(name));
    // Qt also signals a failed open through errorOccurred; muted here, since the caller gets it in
    // `result`.
    m_configuring = true;
    const bool opened = m_port->open(QIODevice::ReadWrite);
    m_configuring = false;
    if (!opened) {
        result = {kTextCannotOpen, m_port->errorString().toStdString(), static_cast<int>(m_port->error())};
        m_port->clearError();
        return false;
    }
    return true;
}

void ComWorker::CloseDevice()
{
    if (PortOpen()) {
        m_configuring = true;
        // Only the input: what was written still has to reach the device (a pseudo-terminal keeps it
        // until its other side reads it, and purging the output would throw it away).
        m_port->clear(QSerialPort::Input);
        // The lines are lowered while the port is still open, as SetControlLine does nothing on a
        // closed one.
        SetControlLine(false, false);
        SetControlLine(true, false);
        m_port->close();
        m_port->clearError();
        m_configuring = false;
        TV_Log(kLogGeneral, "CComBase::OnClose - Puerto %s cerrado", m_name.c_str());
    }
    // Also cleared when the port was closed already. The session is left alone here: callers end
    // it themselves.
    m_state.deviceOpen = false;
}

void ComWorker::SetControlLine(bool dtr, bool on)
{
    if (!PortOpen()) {
        return;
    }
    // Restored at the end rather than set to false: OpenSerialDevice and CloseDevice call this
    // with the flag already set, and clearing it would unmute errors for the rest of their work.
    const bool previous = m_configuring;
    m_configuring = true;
    const bool done = dtr ? m_port->setDataTerminalReady(on) : m_port->setRequestToSend(on);
    if (!done) {
        // Some devices, such as pseudo-terminals, have no control lines; either failure is only
        // logged and the port stays usable.
        if (m_port->error() == QSerialPort::UnsupportedOperationError) {
            TV_Log(kLogGeneral, "CComBase - %s no disponible en %s", dtr ? "DTR" : "RTS", m_name.c_str());
        } else {
            TV_Log(kLogWarning, "CComBase - No se pudo cambiar %s en %s", dtr ? "DTR" : "RTS",
                   m_name.c_str());
        }
        m_port->clearError();
    }
    m_configuring = previous;
}

void ComWorker::OnReadyRead()
{
    if (!PortOpen()) {
        return;
    }
    char buffer[kReadChunk + 1];
    // Reads until nothing is left, because Qt does not signal again for bytes already announced.
    for (;;) {
        const qint64 count = m_port->read(buffer, kReadChunk);
        if (count <= 0) {
            break;
        }
        TV_Log(kLogGeneral, "CComBase::OnRead - Size (%lld)", static_cast<long long>(count));
        m_state.bytesRead += static_cast<uint64_t>(count);
        OnBytes(reinterpret_cast<const uint8_t*>(buffer), static_cast<size_t>(count));
        // Handling the bytes may have closed the port.
        if (!PortOpen()) {
            break;
        }
    }
}

void ComWorker::OnBytes(const uint8_t* bytes, size_t length)
{
    Emit(bytes, length);
}

void ComWorker::EndSession()
{
    m_session = 0;
    // Logs a drop total still pending, so it is not counted in the next session.
    FlushDrops();
}

// Charges a block to the receive budget, all or nothing: if 200 bytes are refused, all 200 are
// dropped and counted. m_drops decides when a total is due for the log, and 0 means not now.
bool ComWorker::TakeForOwner(size_t length)
{
    const int64_t now = SteadyNowMs();
    if (!m_state.receiveBudget.TryTake(length)) {
        LogDrops(m_drops.Dropped(length, now));
        return false;
    }
    LogDrops(m_drops.Taken(now));
    return true;
}

void ComWorker::FlushDrops()
{
    LogDrops(m_drops.Flush());
}

void ComWorker::LogDrops(uint64_t dropped)
{
    if (dropped == 0) {
        return;
    }
    TV_Log(kLogWarning,
           "CComBase::OnRead - Se descartaron %llu bytes recibidos en %s (ya había %zu bytes esperando a la "
           "interfaz)",
           static_cast<unsigned long long>(dropped), m_name.c_str(), m_state.receiveBudget.Limit());
}

void ComWorker::Emit(const uint8_t* bytes, size_t length)
{
    // The order matters: the budget is charged last, so bytes that would not be sent anyway take
    // none of it.
    if (m_session == 0 || length == 0 || !TakeForOwner(length)) {
        return;
    }
    HandoffRelease(&m_state);
    // QByteArray makes its own copy, needed because the bytes may lie in OnReadyRead's stack
    // buffer, gone by the time a queued receiver runs.
    emit BytesRead(QByteArray(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(length)),
                   m_session);
}

void ComWorker::OnErrorOccurred(QSerialPort::SerialPortError error)
{
    // Clearing an error reports NoError again.
    if (m_configuring || error == QSerialPort::NoError) {
        return;
    }
    switch (error) {
    // These concern a single operation, not the device, so the port stays open and the session
    // goes on.
    case QSerialPort::TimeoutError:
    case QSerialPort::UnsupportedOperationError:
    case QSerialPort::NotOpenError:
        m_port->clearError();
        return;
    default:
        break;
    }
    if (!PortOpen()) {
        return;
    }
    if ((error == QSerialPort::ReadError || error == QSerialPort::ResourceError) && !DeviceGone()) {
        // Qt reports a read that found nothing (the input was purged after it was announced) as a
        // failure and stops reading; the device is fine: read on.
        TV_Log(kLogGeneral, "CComBase::OnRead - Lectura vacía en %s, se sigue leyendo", m_name.c_str());
        m_port->clearError();
        // Queued so that the read starts after Qt has finished reporting this error, not inside
        // its notification.
        QMetaObject::invokeMethod(
            this, [this] { OnReadyRead(); }, Qt::QueuedConnection);
        return;
    }
    // The text Qt gives with a read error of a vanished device may belong to an earlier failure; the
    // message says what happened instead.
    std::string text;
    switch (error) {
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError:
        text = StrPrintf("CComBase::OnRead - El dispositivo %s se desconectó o dejó de responder",
                         m_name.c_str());
        break;
    case QSerialPort::WriteError:
        text = StrPrintf("CComBase::OnWrite - No se pudo escribir en el dispositivo %s", m_name.c_str());
        break;
    default:
        text = StrPrintf("CComBase::Run - Error %d en el dispositivo %s", static_cast<int>(error),
                         m_name.c_str());
        break;
    }
    m_port->clearError();
    // Handled once Qt has left its notification: the device is closed there.
    QMetaObject::invokeMethod(
        this, [this, text] { OnDeviceFailure(text); }, Qt::QueuedConnection);
}

bool ComWorker::DeviceGone() const
{
    if (!PortOpen()) {
        return true;
    }
    // A timeout of 0 only takes a snapshot and never blocks. The system sets the hang-up and error
    // flags without being asked, so POLLIN together with POLLHUP still counts as gone, and so does
    // a poll that fails.
    pollfd descriptor{static_cast<int>(m_port->handle()), POLLIN, 0};
    if (poll(&descriptor, 1, 0) < 0) {
        return true;
    }
    return (descriptor.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

void ComWorker::OnDeviceFailure(const std::string& text)
{
    // The port may have been closed while this call waited in the queue, by a command or by an
    // earlier failure; there is then nothing more to report.
    if (!PortOpen()) {
        return;
    }
    // Closed before Fail, whose OnClose would otherwise spend the flush timeout on a device that
    // no longer answers.
    CloseDevice();
    Fail(text);
}

void ComWorker::Fail(const std::string& text)
{
    TV_Log(kLogError, "CComBase::Run - %s", text.c_str());
    if (m_session == 0) {
        return; // no command runs: nobody to tell
    }
    // The session ends before the signal goes out, so a further failure finds m_session at 0 and
    // is only logged: one session reports one failure.
    OnClose();
    HandoffRelease(&m_state);
    emit Failed(QString::fromStdString(text));
}
