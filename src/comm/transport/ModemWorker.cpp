/*
 * Drives a modem on a serial port: commands and replies travel as text lines until a dial is
 * answered with CONNECT, then what arrives is passed on as the bytes of the call. m_mode decides
 * how received bytes are read: Command assembles lines, Data emits bytes, Escaping emits none and
 * watches for the end of the call. A dial sent through WriteCommand arms the change to Data; NO
 * CARRIER, a lost carrier signal or the escape sequence leads back to Command. The end of a
 * session leaves the device open for the call, while CloseLine or a device failure closes it.
 */
#include "comm/transport/ModemWorker.h"

#include "comm/modem/AtResult.h"
#include "comm/modem/TapiConstants.h"
#include "comm/transport/LineDump.h"
#include "comm/transport/QueuedHandoff.h"
#include "support/TV_Log.h"

#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cctype>

namespace {

constexpr char kNoCarrier[] = "NO CARRIER";
constexpr size_t kNoCarrierLength = sizeof kNoCarrier - 1;

// Whether CONNECT is to be expected after `command`, in either letter case: "ATDT123" and "atd5"
// count, "ATDT123;" and "ATA" do not.
bool IsDialCommand(const std::string& command)
{
    if (command.size() < 3 || std::toupper(static_cast<unsigned char>(command[0])) != 'A' ||
        std::toupper(static_cast<unsigned char>(command[1])) != 'T' ||
        std::toupper(static_cast<unsigned char>(command[2])) != 'D') {
        return false;
    }
    // A dial that ends in ';' returns to command mode: no CONNECT comes for it.
    return command.back() != ';';
}

} // namespace

ModemWorker::ModemWorker(WorkerState& state, std::string name) : ComWorker(state, std::move(name))
{
    // As children of the worker the timers move with it to its thread, where they must be started
    // and stopped.
    m_carrierTimer = new QTimer(this);
    m_carrierTimer->setInterval(kCarrierPollMs);
    connect(m_carrierTimer, &QTimer::timeout, this, [this] { PollCarrier(); });
    m_guardTimer = new QTimer(this);
    m_guardTimer->setSingleShot(true);
    // A coarse timer may fire up to 5% early, which would cut into the silence the escape needs.
    m_guardTimer->setTimerType(Qt::PreciseTimer);
    connect(m_guardTimer, &QTimer::timeout, this, [this] { SendEscape(); });
}

ModemWorker::~ModemWorker() = default;

ModemLine::OpenResult ModemWorker::OpenLine(const std::string& device)
{
    ModemLine::OpenResult result;
    if (PortOpen()) {
        CloseLine();
    }
    DeviceResult opened;
    if (!OpenPort(device, opened)) {
        result.detail = opened.detail;
        // Qt 6.4 does not always tell a missing device from other failures.
        const bool missing = !QFile::exists(QString::fromStdString(device));
        switch (missing ? QSerialPort::DeviceNotFoundError
                        : static_cast<QSerialPort::SerialPortError>(opened.error)) {
        case QSerialPort::DeviceNotFoundError:
            result.failure = ModemLine::OpenFailure::NotFound;
            break;
        case QSerialPort::PermissionError:
            result.failure = ModemLine::OpenFailure::InUse;
            break;
        default:
            result.failure = ModemLine::OpenFailure::Other;
            break;
        }
        return result;
    }
    // Errors raised from here on are answered through `result`, not as a failure of the device.
    m_configuring = true;
    if (!ApplyLineSettings(*Port(), 1)) {
        result = {ModemLine::OpenFailure::Other, Port()->errorString().toStdString()};
        Port()->clearError();
        Port()->close();
        m_configuring = false;
        return result;
    }
    m_configuring = false;
    // A modem takes commands only with DTR up.
    SetControlLine(true, true);
    SetControlLine(false, true);
    m_configuring = true;
    // Whatever waited in the port from before must not be taken for the reply to the first
    // command.
    Port()->clear(QSerialPort::AllDirections);
    Port()->readAll();
    m_configuring = false;
    m_mode = Mode::Command;
    m_lines.Reset();
    m_tail.clear();
    m_dialPending = false;
    State().deviceOpen = true;
    TV_Log(kLogGeneral, "CComModem::OpenLine - %s", device.c_str());
    return result;
}

void ModemWorker::CloseLine()
{
    // Both timers stop before the device goes, so neither fires for a line that is closed.
    m_carrierTimer->stop();
    m_guardTimer->stop();
    m_mode = Mode::Command;
    m_dialPending = false;
    CloseDevice();
    FlushDrops();
}

// Answers each request with LineWritten, also when the port is closed or a call's data is running;
// `written` is then false and nothing goes out.
void ModemWorker::WriteCommand(uint64_t request, const std::string& command)
{
    bool written = false;
    if (PortOpen() && m_mode == Mode::Command) {
        const std::string line = command + "\r";
        std::string problem;
        written = WriteBytes(line.data(), static_cast<qint64>(line.size()), problem);
        if (written) {
            TV_Log(kLogInfo1, "SEND: %s",
                   DumpText(reinterpret_cast<const uint8_t*>(command.data()), command.size()).c_str());
            // Each command written sets this anew: "ATDT123" arms the change to data mode, and a
            // following "ATH" disarms it.
            m_dialPending = IsDialCommand(command);
        } else {
            TV_Log(kLogError, "CComModem::WriteCommand - %s", problem.c_str());
        }
    }
    HandoffRelease(&State());
    emit LineWritten(request, written);
}

// Works in any mode, adds no carriage return and sends no answer; a failure shows only in the log.
void ModemWorker::WriteRaw(const std::string& bytes)
{
    if (!PortOpen()) {
        return;
    }
    std::string problem;
    if (!WriteBytes(bytes.data(), static_cast<qint64>(bytes.size()), problem)) {
        TV_Log(kLogError, "CComModem::WriteRaw - %s", problem.c_str());
    }
}

void ModemWorker::Escape(uint64_t request, int guardMs)
{
    if (!PortOpen() || m_mode != Mode::Data) {
        HandoffRelease(&State());
        emit EscapeNotNeeded(request);
        return;
    }
    // The transport may write no more; the guard time counts from the last byte that went out.
    m_mode = Mode::Escaping;
    // A little more than the guard time, so that the modem surely counts it as silence.
    m_guardMs = guardMs + guardMs / 5 + 20;
    m_carrierTimer->stop();
    m_guardTimer->start(m_guardMs);
}

void ModemWorker::SendEscape()
{
    // NO CARRIER may have ended the call during the guard time; "+++" would then reach a modem
    // already in command mode.
    if (!PortOpen() || m_mode != Mode::Escaping) {
        return;
    }
    // Bytes still waiting in the port would break the silence, so the whole guard time starts
    // again.
    if (Port()->bytesToWrite() > 0) {
        m_guardTimer->start(m_guardMs); // not silent yet
        return;
    }
    std::string problem;
    if (!WriteBytes("+++", 3, problem)) {
        TV_Log(kLogError, "CComModem::Escape - %s", problem.c_str());
    }
    // The modem answers OK in command mode once the second guard time has passed.
    LeaveData();
}

void ModemWorker::SetDtr(bool on)
{
    SetControlLine(true, on);
}

// Discards unsent and unread bytes, then lowers RTS and DTR; the device stays open and the mode is
// unchanged.
void ModemWorker::PurgeAndDrop()
{
    if (!PortOpen()) {
        return;
    }
    m_configuring = true;
    Port()->clear(QSerialPort::AllDirections);
    m_configuring = false;
    SetControlLine(false, false);
    SetControlLine(true, false);
}

void ModemWorker::SetCommandRate()
{
    if (PortOpen()) {
        m_configuring = true;
        Port()->setBaudRate(19200);
        m_configuring = false;
    }
}

// Replaces the base's closing of the device: only the session ends, and bytes that arrive
// afterwards are dropped by Emit.
void ModemWorker::OnClose()
{
    TV_Log(kLogGeneral, "CComModem::OnClose - la línea queda con la llamada");
    EndSession();
}

void ModemWorker::OnBytes(const uint8_t* bytes, size_t length)
{
    if (m_mode == Mode::Command) {
        CommandBytes(bytes, length);
    } else {
        DataBytes(bytes, length);
    }
}

void ModemWorker::CommandBytes(const uint8_t* bytes, size_t length)
{
    for (size_t i = 0; i < length; ++i) {
        if (m_skipLineFeed) {
            m_skipLineFeed = false;
            if (bytes[i] == '\n') {
                continue;
            }
        }
        // Fed one byte at a time, so that `i` marks exactly where the CONNECT line ends and the
        // call's data begins.
        for (std::string& line : m_lines.Feed(bytes + i, 1)) {
            const AtResult result = ClassifyAtLine(line);
            // The owner gets the CONNECT line before any byte of the call.
            SendLine(line);
            if (result == AtResult::Connect && m_dialPending) {
                EnterData();
                m_skipLineFeed = true;
                // What follows CONNECT is the call's data.
                if (i + 1 < length) {
                    // If the line completes at the '\r' of "CONNECT\r\nVU" (i = 7), the line feed
                    // is passed over and DataBytes gets the 2 bytes "VU".
                    if (bytes[i + 1] == '\n') {
                        m_skipLineFeed = false;
                        ++i;
                    }
                    DataBytes(bytes + i + 1, length - i - 1);
                }
                return;
            }
        }
    }
}

void ModemWorker::DataBytes(const uint8_t* bytes, size_t length)
{
    if (length == 0) {
        return;
    }
    // The modem's NO CARRIER may come split over two reads: look at the end of the last one too.
    const std::string seen = m_tail + std::string(reinterpret_cast<const char*>(bytes), length);
    const size_t found = seen.find(kNoCarrier);
    if (found == std::string::npos) {
        // While escaping, bytes are still searched for NO CARRIER but no longer handed to the
        // owner.
        if (m_mode == Mode::Data) {
            Emit(bytes, length);
        }
        // Nine characters are enough, since a complete text of ten would have been found. Short
        // reads add up: "NO CAR" and then "RIER" still match.
        m_tail = seen.substr(seen.size() - std::min(seen.size(), kNoCarrierLength - 1));
        return;
    }
    // The data before the text still belongs to the call.
    const size_t before = found > m_tail.size() ? found - m_tail.size() : 0;
    // Asked before LeaveData, which changes the mode.
    if (m_mode == Mode::Data && before > 0) {
        Emit(bytes, before);
    }
    TV_Log(kLogGeneral, "CComModem - NO CARRIER en la línea de datos");
    LeaveData();
    SendLine(kNoCarrier);
    const size_t after = found + kNoCarrierLength - m_tail.size();
    m_tail.clear();
    if (after < length) {
        CommandBytes(bytes + after, length - after);
    }
}

void ModemWorker::EnterData()
{
    m_mode = Mode::Data;
    m_dialPending = false;
    m_tail.clear();
    // A device with a carrier-detect signal that shows the carrier is watched for losing it.
    m_configuring = true;
    const QSerialPort::PinoutSignals pins = Port()->pinoutSignals();
    // A failed query also returns no signals, so only the error tells "cannot say" from "no
    // carrier". Clearing it keeps it from being taken for a later failure.
    const bool known = Port()->error() == QSerialPort::NoError;
    Port()->clearError();
    m_configuring = false;
    // Without a carrier shown at the start there is no polling, or the first poll would report a
    // loss on a modem that never raises the signal.
    if (known && (pins & QSerialPort::DataCarrierDetectSignal) != 0) {
        m_carrierTimer->start();
    } else {
        TV_Log(kLogGeneral, "CComModem - %s no informa la portadora (DCD)", Name().c_str());
    }
}

// Back to command mode with no half line or tail left from before. The guard timer may still run;
// SendEscape checks the mode when it fires.
void ModemWorker::LeaveData()
{
    m_carrierTimer->stop();
    m_mode = Mode::Command;
    m_lines.Reset();
    m_tail.clear();
}

void ModemWorker::PollCarrier()
{
    if (!PortOpen() || m_mode != Mode::Data) {
        m_carrierTimer->stop();
        return;
    }
    m_configuring = true;
    const QSerialPort::PinoutSignals pins = Port()->pinoutSignals();
    const bool known = Port()->error() == QSerialPort::NoError;
    Port()->clearError();
    m_configuring = false;
    // A query that fails is not a loss; the next poll asks again.
    if (!known || (pins & QSerialPort::DataCarrierDetectSignal) != 0) {
        return;
    }
    TV_Log(kLogGeneral, "CComModem - Se perdió la portadora (DCD)");
    LeaveData();
    HandoffRelease(&State());
    // The device stays open here, ready for commands, unlike after OnDeviceFailure.
    emit LineLost(kDisconnectNormal, QStringLiteral("Se perdió la portadora"));
}

void ModemWorker::SendLine(const std::string& line)
{
    TV_Log(kLogInfo1, "RECV: %s", line.c_str());
    // A modem that sends lines faster than the telephony layer takes them is noise.
    if (!TakeForOwner(LineCost(line))) {
        return;
    }
    HandoffRelease(&State());
    emit LineText(QByteArray::fromStdString(line));
}

void ModemWorker::OnDeviceFailure(const std::string& text)
{
    // CloseLine below closes the port, so a further report of the same failure ends here and
    // LineLost is not emitted twice.
    if (!PortOpen()) {
        return;
    }
    TV_Log(kLogError, "CComBase::Run - %s", text.c_str());
    CloseLine();
    HandoffRelease(&State());
    emit LineLost(kDisconnectUnavailable, QString::fromStdString(text));
}
