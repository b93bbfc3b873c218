#pragma once

#include "comm/Port.h"
#include "comm/transport/ComShared.h"
#include "comm/transport/ThreadLayer.h"
#include "support/TV_StringExc.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

class ComWindow;
class ComWorker;
class EventQueue;
class QEventLoop;

/// The machinery every line transport shares: a worker thread that owns the device, a send queue, the
/// accumulated received data, and a hidden object on the user-interface thread through which the
/// received bytes reach the receiver (the packet layer).
///
/// The user-interface thread calls Create, Destroy, Open, Close, SendData, RetryHook and RetryReset; they
/// queue work for the worker and never wait for the line (Open and RetryHook of a serial line wait, at
/// most kWorkerCallTimeoutMs, for the worker to open or set the device, so that a failure is thrown to
/// the caller). The worker writes what was queued, in order, and accumulates what it reads under the
/// receive lock; it wakes the user-interface thread once per batch, and there the whole batch goes to
/// the receiver's OnData. No packet or command code ever runs on the worker.
///
/// A program that uses a transport runs a QCoreApplication (or QApplication) and its event loop on the
/// user-interface thread: the deliveries are queued calls to that thread.
///
/// A failure on the worker is logged, closes the transport and is reported to the error handler (on the
/// user-interface thread) as "Error de comunicaciónes:\r\n" and its text; the running command then ends
/// by its time-out. Destroy stops the worker cooperatively; one that does not stop within the close
/// time-out is left detached (see ThreadLayer), never killed.
class CComBase : public ThreadLayer, public Port
{
public:
    /// The transport kinds.
    enum class Kind
    {
        Serial = 1,
        Modem = 2,
    };

    /// Longest wait of the user-interface thread for the worker to start or to answer a call.
    static constexpr int kWorkerCallTimeoutMs = 5000;

    /// Shows a communication error to the user (a message box on the desktop, standard error on the
    /// console). Called on the user-interface thread.
    using ErrorHandler = std::function<void(const std::string& message)>;

    CComBase(Kind kind, std::string name);
    ~CComBase() override;

    Kind TransportKind() const { return m_kind; }

    // Port. Create starts the worker (a second call does nothing); Destroy stops it and releases
    // everything; Open and Close start and stop the link for one command.
    void Create() override;
    void Destroy() override;
    void Open() override;
    void Close() override;
    void SendData(const uint8_t* bytes, size_t length) override;
    std::string Name() const override { return m_name; }

    /// The worker body: creates the worker on this thread and runs its event loop until stopped.
    int Run() override;

    bool IsCreated() const { return m_created; }
    void SetErrorHandler(ErrorHandler handler) { m_errorHandler = std::move(handler); }
    /// Has the deliveries and the other events of the worker reach the user-interface thread through
    /// `queue` (its Post, called from the worker) instead of Qt's event loop: for a program whose
    /// user-interface loop is not Qt's, such as the console. Null goes back to Qt's loop. The queue must
    /// outlive the transport's Destroy.
    void SetEventQueue(EventQueue* queue);

    // Called on the user-interface thread by the events the worker queues.

    /// Hands the received bytes accumulated so far to the receiver.
    void DeliverReceived();
    /// Reports a failure of the worker to the error handler.
    void ReportCommunicationError(const std::string& text);
    /// Runs the events queued by the worker (the hidden object's wake-up).
    void RunUiEvents();

    // For diagnosis and tests.

    /// Bytes received and not yet delivered.
    size_t PendingReceived() const;
    /// Waits until at least `bytes` received bytes wait for delivery, at most `milliseconds`.
    bool WaitPendingReceived(size_t bytes, int milliseconds) const;
    /// Deliveries made to the receiver so far.
    uint64_t Deliveries() const { return m_deliveries; }
    /// Whether the worker holds the device open.
    bool DeviceOpen() const { return m_shared->deviceOpen.load(); }

protected:
    /// Creates the worker object, on the worker thread. Here: the plain serial worker.
    virtual std::unique_ptr<ComWorker> MakeWorker(std::shared_ptr<ComShared> shared, QEventLoop& loop);
    /// Wakes the worker to end its loop.
    void SignalStop() override;

    /// Queues work for the worker; dropped (with a log record) when there is no worker.
    void PostToWorker(ComShared::Command command);
    /// Runs `call` on the worker and waits for its result, at most kWorkerCallTimeoutMs; an exception of
    /// `call` is thrown here. Throws TV_StringExc when there is no worker or it does not answer.
    template <class Result> Result CallOnWorker(std::function<Result(ComWorker&)> call);

    void SetName(std::string name) { m_name = std::move(name); }
    ComShared& Shared() const { return *m_shared; }

private:
    /// One call waited for by CallOnWorker.
    template <class Result> struct PendingCall
    {
        std::mutex lock;
        std::condition_variable done;
        bool finished = false;
        std::optional<Result> result;
        std::exception_ptr error;
    };

    void DestroyWindow();

    Kind m_kind;
    std::string m_name;
    std::shared_ptr<ComShared> m_shared;
    ComWindow* m_window = nullptr;
    /// Nesting of RunUiEvents: the window is deleted later when Destroy comes from inside it.
    int m_running = 0;
    bool m_created = false;
    uint64_t m_deliveries = 0;
    ErrorHandler m_errorHandler;
};

template <class Result> Result CComBase::CallOnWorker(std::function<Result(ComWorker&)> call)
{
    if (!m_created) {
        throw TV_StringExc("CComBase - Puerto no inicializado (" + m_name + ")");
    }
    auto pending = std::make_shared<PendingCall<Result>>();
    const bool posted = m_shared->PostCommand([pending, call = std::move(call)](ComWorker& worker) {
        std::optional<Result> result;
        std::exception_ptr error;
        try {
            result.emplace(call(worker));
        } catch (...) {
            error = std::current_exception();
        }
        std::lock_guard<std::mutex> guard(pending->lock);
        pending->result = std::move(result);
        pending->error = error;
        pending->finished = true;
        pending->done.notify_all();
    });
    if (!posted) {
        throw TV_StringExc("CComBase - Puerto no inicializado (" + m_name + ")");
    }
    std::unique_lock<std::mutex> guard(pending->lock);
    if (!pending->done.wait_for(guard, std::chrono::milliseconds(kWorkerCallTimeoutMs),
                                [&] { return pending->finished; })) {
        throw TV_StringExc("CComBase - El thread de comunicaciones no responde (" + m_name + ")");
    }
    if (pending->error) {
        std::rethrow_exception(pending->error);
    }
    return std::move(*pending->result);
}
