#pragma once

#include "comm/transport/DropReport.h"
#include "comm/transport/ReceiveBudget.h"

#include <QByteArray>
#include <QEvent>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

/// What the owner of a worker and the worker share. The owner keeps it; of the flags and counts, the worker
/// writes and the owner only reads them (for diagnosis and tests).
struct WorkerState
{
    /// Whether the worker holds the device open.
    std::atomic<bool> deviceOpen{false};
    /// Bytes read off the device so far.
    std::atomic<uint64_t> bytesRead{0};
    /// Received bytes (and modem lines) handed to the owner that it has not passed on yet: the worker takes,
    /// the owner gives back; what does not fit is dropped on the worker.
    ReceiveBudget receiveBudget;
};

/// A call for the thread of a worker, posted to it as an event: Qt runs it there, in the order of the
/// posts, and deletes it there. (A plain event rather than a queued functor: its whole life is then
/// ordered by the handoff marks of QueuedHandoff.h, which a sanitizer build can follow.)
class WorkerCall : public QEvent
{
public:
    explicit WorkerCall(std::function<void()> call) : QEvent(EventType()), m_call(std::move(call)) {}
    static QEvent::Type EventType();
    void Run() { m_call(); }

private:
    std::function<void()> m_call;
};

/// The worker side of a transport: a QObject that lives on the transport's QThread and owns the
/// QSerialPort, which it creates there. The user-interface side reaches it only by queued calls (open,
/// close, write, the line settings); what it reads leaves it as the signal BytesRead, its failures as
/// Failed, both delivered to the user-interface thread by Qt's queued connections. It never sees its
/// owner.
///
/// Every read is tagged with the session it belongs to, the number the last OnOpen gave (0 while no
/// command runs); the owner drops the bytes of a session that is over.
///
/// A TV_BaseExc raised by any of its work is logged ("CComBase::Run - %s") and, while a session runs,
/// closes the device and is emitted as Failed.
///
/// What it hands on must fit the owner's ReceiveBudget: when the owner is that far behind, received bytes
/// are dropped here, and logged (as a warning) once per burst of drops, not once per chunk (DropReport).
class ComWorker : public QObject
{
    Q_OBJECT

public:
    /// Most bytes one read takes.
    static constexpr qint64 kReadChunk = 255;
    /// Longest wait of Close for the bytes written before it to leave for the device.
    static constexpr int kFlushTimeoutMs = 500;

    /// The outcome of opening or setting up the device: 0 or the number of the failure's text in the
    /// string table, and the system's description of the failure.
    struct DeviceResult
    {
        int failure = 0;
        std::string detail;
        /// The port's error (QSerialPort::SerialPortError) when opening failed.
        int error = 0;
    };

    ComWorker(WorkerState& state, std::string name);
    ~ComWorker() override;

    /// The worker is about to go (its thread ends): what is written goes out, the device closes.
    virtual void Shutdown();

    // The worker's part of Open, Close and SendData, each a queued call of the owner.

    /// A command starts: input that waited from before is discarded; what is read belongs to `session`.
    virtual void OnOpen(uint64_t session);
    /// The command ends: what was written before goes out (bounded by kFlushTimeoutMs), then the
    /// device closes.
    virtual void OnClose();
    /// Writes `bytes` to the device; dropped while no session runs.
    void OnWrite(const QByteArray& bytes);

    /// Runs `work` (a queued call of the owner), taking a TV_BaseExc or std::exception it throws to the
    /// error path (see the class comment).
    void Guarded(const std::function<void()>& work);

    /// Opens the serial device `name` with the line settings and `stopBits` (1 or 2), discarding what
    /// waited in it. Does nothing when it is open already.
    DeviceResult OpenSerialDevice(const std::string& name, int stopBits);
    /// Purges both directions and applies `stopBits` to the open device.
    DeviceResult ApplyStopBits(int stopBits);

    /// Applies the line settings: 19200 baud, 8 data bits, no parity, `stopBits` (1 or 2), no flow control.
    static bool ApplyLineSettings(QSerialPort& port, int stopBits);

    const std::string& Name() const { return m_name; }

signals:
    /// Bytes read off the device during `session`.
    void BytesRead(const QByteArray& bytes, quint64 session);
    /// The device failed during a session (the text says how); it is closed.
    void Failed(const QString& text);

protected:
    /// Runs the WorkerCall events.
    bool event(QEvent* event) override;
    /// Bytes that came off the device. Here: emitted for the owner.
    virtual void OnBytes(const uint8_t* bytes, size_t length);
    /// The device failed (it went away, or reading or writing failed). Here: the device is closed and the
    /// failure reported.
    virtual void OnDeviceFailure(const std::string& text);
    /// Whether the transport's bytes may go to the device now.
    virtual bool MayWrite() const { return true; }

    /// The session of the transport ends (Close): nothing more is emitted for it.
    void EndSession();
    uint64_t Session() const { return m_session; }

    /// Emits bytes for the session that runs; dropped when none does, or when they do not fit the owner's
    /// receive budget.
    void Emit(const uint8_t* bytes, size_t length);
    /// Whether `length` bytes for the owner fit its receive budget (they are then taken from it, and the
    /// owner gives them back); a drop is counted and logged as DropReport says.
    bool TakeForOwner(size_t length);
    /// Logs the drops not logged yet.
    void FlushDrops();
    /// The error path of the worker's work (see the class comment).
    void Fail(const std::string& text);
    /// Opens the device `name` for reading and writing; the port is created on first use.
    bool OpenPort(const std::string& name, DeviceResult& result);
    /// Waits, at most kFlushTimeoutMs, until what was written has been handed to the device.
    void FlushOutput();
    /// Purges the input, lowers DTR and RTS where the device has them, closes the device.
    void CloseDevice();
    /// Sets a modem control line; a device without it (a pseudo-terminal) is not an error.
    void SetControlLine(bool dtr, bool on);
    /// Whether the open device has gone away or failed (it hangs up or reports an error), as opposed to
    /// a read that merely found nothing.
    bool DeviceGone() const;
    /// Writes bytes to the device; false with the reason when the port refuses them.
    bool WriteBytes(const char* bytes, qint64 length, std::string& problem);

    QSerialPort* Port() const { return m_port; }
    bool PortOpen() const { return m_port != nullptr && m_port->isOpen(); }
    WorkerState& State() const { return m_state; }

    /// Set while the worker itself configures the port: the errors it raises then are answered there.
    bool m_configuring = false;

private slots:
    void OnReadyRead();
    void OnErrorOccurred(QSerialPort::SerialPortError error);

private:
    void LogDrops(uint64_t dropped);

    WorkerState& m_state;
    std::string m_name;
    QSerialPort* m_port = nullptr;
    uint64_t m_session = 0;
    DropReport m_drops;
};
