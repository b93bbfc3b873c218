#pragma once

#include "comm/transport/ComShared.h"

#include <QObject>
#include <QSerialPort>

#include <cstdint>
#include <memory>
#include <string>

class QEventLoop;

/// The worker side of a transport: lives on the worker thread and owns the QSerialPort, which it creates
/// there. It carries out the commands the user-interface side queues in ComShared (open, close, send,
/// the line settings), reads what arrives and accumulates it for the user-interface side, which it wakes
/// once per batch.
///
/// A TV_BaseExc raised by any of its work is logged ("CComBase::Run - %s") and, unless the transport is
/// closed, reported to the user-interface side ("Error de comunicaciónes:") and closes the transport.
class ComWorker : public QObject
{
    Q_OBJECT

public:
    /// Most bytes one read takes.
    static constexpr qint64 kReadChunk = 255;

    /// The outcome of opening or setting up the device: 0 or the number of the failure's text in the
    /// string table, and the system's description of the failure.
    struct DeviceResult
    {
        int failure = 0;
        std::string detail;
        /// The port's error (QSerialPort::SerialPortError) when opening failed.
        int error = 0;
    };

    ComWorker(std::shared_ptr<ComShared> shared, QEventLoop& loop, std::string name);
    ~ComWorker() override;

    /// Runs the queued commands. Called through the queued wake-up of ComShared.
    Q_INVOKABLE void Drain();
    /// Ends the worker's loop.
    void Quit();
    /// The worker's loop has ended: the device is closed.
    virtual void Shutdown();

    // The worker's part of Open, Close and SendData.
    virtual void OnOpen(uint64_t session);
    virtual void OnClose();
    void OnSendData();

    /// Opens the serial device `name` with the line settings and `stopBits` (1 or 2), discarding what
    /// waited in it. Does nothing when it is open already.
    DeviceResult OpenSerialDevice(const std::string& name, int stopBits);
    /// Purges both directions and applies `stopBits` to the open device.
    DeviceResult ApplyStopBits(int stopBits);

    /// Applies the line settings: 19200 baud, 8 data bits, no parity, `stopBits` (1 or 2), no flow control.
    static bool ApplyLineSettings(QSerialPort& port, int stopBits);

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

protected:
    /// Bytes that came off the device. Here: accumulated for the receiver.
    virtual void OnBytes(const uint8_t* bytes, size_t length);
    /// The device failed (it went away, or reading or writing failed). Here: the device is closed and the
    /// failure reported as a communication error.
    virtual void OnDeviceFailure(const std::string& text);
    /// Whether the transport's bytes may go to the device now.
    virtual bool MayWrite() const { return true; }

    /// The session of the transport ends (Close): nothing more is accumulated for it.
    void EndSession() { m_session = 0; }

    /// Adds bytes to the received data of the open session and wakes the user-interface side once per
    /// batch; dropped while closed, for another session or while the data is not attached.
    void Accumulate(const uint8_t* bytes, size_t length);
    /// The error path of the worker's work (see the class comment).
    void Fail(const std::string& text);
    /// Opens the device `name` for reading and writing; the port is created on first use.
    bool OpenPort(const std::string& name, DeviceResult& result);
    /// Purges, lowers DTR and RTS where the device has them, closes the device.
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
    ComShared& Shared() const { return *m_shared; }

    std::shared_ptr<ComShared> m_shared;
    /// Set while the worker itself configures the port: the errors it raises then are answered there.
    bool m_configuring = false;

private slots:
    void OnReadyRead();
    void OnErrorOccurred(QSerialPort::SerialPortError error);

private:
    void RunGuarded(const ComShared::Command& command);

    QEventLoop& m_loop;
    std::string m_name;
    QSerialPort* m_port = nullptr;
    uint64_t m_session = 0;
};
