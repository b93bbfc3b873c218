#pragma once

#include "comm/Port.h"
#include "comm/transport/ComWorker.h"
#include "comm/transport/QueuedHandoff.h"
#include "support/TV_StringExc.h"

#include <QByteArray>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

class QThread;
class QtEventQueue;

/// What every line transport shares: a worker (a ComWorker moved to a QThread of its own) that owns the
/// device, and the user-interface side that talks to it.
///
/// The user-interface thread calls Create, Destroy, Open, Close, SendData, RetryHook and RetryReset;
/// they become queued calls to the worker, in the order they are made, and never wait for the line
/// (Open and RetryHook of a serial line wait, at most kWorkerCallTimeoutMs, for the worker to open or set
/// the device, so that a failure is thrown to the caller). What the worker reads comes back as its
/// signal, delivered on the user-interface thread; there it is gathered and handed to the receiver (the
/// packet layer) by work posted to the transport's EventQueue, one delivery for what came in meanwhile.
/// No packet or command code ever runs on the worker, and the receiver is never called from inside an
/// operation of the port.
///
/// What waits for the user-interface thread is bounded: the worker drops received bytes once
/// ReceiveBudget::kDefaultLimit of them wait (in Qt's queue or gathered here), and logs the drops once per
/// burst. The receiver gets at most kDeliverySlice bytes per delivery, one delivery per turn of the event
/// loop, so a flood of bytes never holds the loop away from its timers.
///
/// A program that uses a transport runs a QCoreApplication (or QApplication) and its event loop on the
/// user-interface thread.
///
/// A failure on the worker is logged, closes the device and is reported to the error handler (on the
/// user-interface thread) as "Error de comunicaciónes:\r\n" and its text; the running command then ends
/// by its time-out. Close writes out what was sent before it, then closes. Destroy has the worker close
/// the device and waits for its thread to end.
class CComBase : public Port
{
public:
    /// Longest wait of the user-interface thread for the worker to answer a call, or to end.
    static constexpr int kWorkerCallTimeoutMs = 5000;
    /// Most bytes one delivery hands to the receiver; more wait for the next turn of the event loop. A
    /// working controller's longest reply fits in one.
    static constexpr size_t kDeliverySlice = 4096;

    /// Shows a communication error to the user (a message box on the desktop, standard error on the
    /// console). Called on the user-interface thread.
    using ErrorHandler = std::function<void(const std::string& message)>;

    explicit CComBase(std::string name);
    ~CComBase() override;

    // Port. Create starts the worker (a second call does nothing); Destroy stops it and releases
    // everything; Open and Close start and stop the link for one command.
    void Create() override;
    void Destroy() override;
    void Open() override;
    void Close() override;
    void SendData(const uint8_t* bytes, size_t length) override;
    std::string Name() const override { return m_name; }

    bool IsCreated() const { return m_worker != nullptr; }
    void SetErrorHandler(ErrorHandler handler) { m_errorHandler = std::move(handler); }

    // For diagnosis and tests.

    /// Bytes the worker has read off the device so far.
    uint64_t BytesReadByWorker() const { return m_state.bytesRead.load(); }
    /// Bytes received on this thread and not yet handed to the receiver.
    size_t PendingReceived() const { return m_received.size(); }
    /// Received bytes on their way to the receiver: in Qt's queue from the worker, or gathered here. Never
    /// more than the receive budget's limit.
    size_t WaitingForReceiver() const { return m_state.receiveBudget.Waiting(); }
    /// Deliveries made to the receiver so far.
    uint64_t Deliveries() const { return m_deliveries; }
    /// Whether the worker holds the device open.
    bool DeviceOpen() const { return m_state.deviceOpen.load(); }
    /// Whether the worker's thread runs.
    bool IsWorkerRunning() const;

protected:
    /// Creates the worker object (on the user-interface thread; it is moved to the worker's thread).
    /// Here: the plain serial worker.
    virtual std::unique_ptr<ComWorker> MakeWorker(WorkerState& state);
    /// Connects the signals of a derived worker; called by Create once the worker is there.
    virtual void ConnectWorker(ComWorker& /*worker*/) {}

    /// Queues `call` for the worker; dropped (with a log record) when there is no worker.
    void PostToWorker(std::function<void(ComWorker&)> call);
    /// Runs `call` on the worker and waits for its result, at most kWorkerCallTimeoutMs; an exception of
    /// `call` is thrown here. Throws TV_StringExc when there is no worker or it does not answer.
    template <class Result> Result CallOnWorker(std::function<Result(ComWorker&)> call);

    /// Posts `call` to run on the thread of `worker` (a WorkerCall).
    static void PostCall(ComWorker* worker, std::function<void()> call);

    /// Whether received bytes belong to the transport (a modem line only while its call is handed over);
    /// bytes gathered and not yet delivered are dropped when they stop belonging to it.
    void AttachData(bool attached);

    void SetName(std::string name) { m_name = std::move(name); }
    /// What the worker shares with this side (also the token of the worker's signals, see QueuedHandoff.h).
    const WorkerState& State() const { return m_state; }
    /// The object on the user-interface thread that the worker's signals are delivered to.
    QObject* Context() const;
    /// Runs `work` on the user-interface thread later, through the transport's EventQueue.
    void PostToUi(std::function<void()> work);
    /// `length` bytes (or line bytes) the worker took from the receive budget have been passed on or
    /// dropped on this side.
    void GiveBackReceived(size_t length);

private:
    /// What the worker read in `session`, on the user-interface thread.
    void OnBytesRead(const QByteArray& bytes, uint64_t session);
    /// Hands the next slice of the received bytes gathered so far to the receiver.
    void DeliverReceived();
    /// Drops the received bytes gathered and not delivered.
    void DiscardReceived();
    /// Reports a failure of the worker to the error handler.
    void ReportCommunicationError(const std::string& text);

    std::string m_name;
    /// The transport's EventQueue: Qt's loop on the user-interface thread.
    std::unique_ptr<QtEventQueue> m_events;
    std::unique_ptr<QThread> m_thread;
    /// Lives on m_thread; deleted there by Destroy.
    ComWorker* m_worker = nullptr;
    WorkerState m_state;
    /// The number of the session that runs (between Open and Close); 0 while none does.
    uint64_t m_session = 0;
    uint64_t m_lastSession = 0;
    bool m_dataAttached = true;
    std::vector<uint8_t> m_received;
    bool m_deliveryPosted = false;
    uint64_t m_deliveries = 0;
    ErrorHandler m_errorHandler;
};

template <class Result> Result CComBase::CallOnWorker(std::function<Result(ComWorker&)> call)
{
    if (m_worker == nullptr) {
        throw TV_StringExc("CComBase - Puerto no inicializado (" + m_name + ")");
    }
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> future = promise->get_future();
    ComWorker* worker = m_worker;
    PostCall(worker, [worker, promise, call = std::move(call)] {
        try {
            promise->set_value(call(*worker));
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    });
    if (future.wait_for(std::chrono::milliseconds(kWorkerCallTimeoutMs)) != std::future_status::ready) {
        throw TV_StringExc("CComBase - El thread de comunicaciones no responde (" + m_name + ")");
    }
    return future.get();
}
