#pragma once

#include "support/TV_Lock.h"
#include "support/TV_MsgQueue.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

class CComBase;
class ComWorker;
class EventQueue;
class QObject;

/// What the user-interface side of a transport (CComBase) and its worker (ComWorker) share. Both hold a
/// share, so a worker left running after its transport is gone still finds it.
///
/// Every piece of data that crosses between the threads goes through here, under these locks. The Qt
/// events between the threads carry nothing: they only wake the other side ("Drain"), which then takes
/// its work from here. So what happens before what is decided by these locks alone.
struct ComShared : std::enable_shared_from_this<ComShared>
{
    using Command = std::function<void(ComWorker&)>;
    using UiEvent = std::function<void(CComBase&)>;

    // User-interface thread to worker.

    /// Guards the commands and the worker pointer.
    std::mutex commandLock;
    std::deque<Command> commands;
    /// The worker while its loop runs; null before and after.
    ComWorker* worker = nullptr;
    bool workerWakePosted = false;
    /// Set once the worker was there; commands posted after it left are dropped.
    bool workerStarted = false;
    bool workerGone = false;
    std::condition_variable workerChanged;

    /// The send queue (its own lock): pushed by SendData, popped by the worker.
    TV_MsgQueue sendQueue;

    // Worker to user-interface thread.

    /// The receive lock: guards everything below up to the window.
    TV_Lock receiveLock;
    /// Bytes read and not yet delivered.
    std::vector<uint8_t> received;
    /// Changes at every Open and Close; the worker accumulates only for the session it opened.
    uint64_t session = 0;
    /// A delivery of the received bytes is among the events.
    bool deliveryPosted = false;
    /// Whether received bytes belong to the transport (a modem line only while its call is handed over).
    bool dataAttached = true;
    std::deque<UiEvent> uiEvents;
    /// The object on the user-interface thread that the events go to; null once the transport is gone.
    QObject* window = nullptr;
    /// When set, the wake-ups go through this queue instead of Qt's event loop (a program whose loop is
    /// not Qt's); `owner` is then what they run.
    EventQueue* queue = nullptr;
    CComBase* owner = nullptr;
    bool windowWakePosted = false;

    /// Set while no command runs: the worker then ignores open, send and read work.
    std::atomic<bool> closed{true};
    /// Whether the worker holds the device open.
    std::atomic<bool> deviceOpen{false};

    /// Counts accumulations, for whoever waits for received bytes (tests).
    std::mutex statLock;
    std::condition_variable statChanged;
    uint64_t accumulations = 0;

    /// Queues a command for the worker and wakes it. Dropped (false) once the worker has ended.
    bool PostCommand(Command command);
    /// Takes the commands queued so far.
    std::deque<Command> TakeCommands();
    /// The worker's loop starts (worker set) or ends (null).
    void SetWorker(ComWorker* worker);
    /// Waits until the worker is there or has ended, at most `milliseconds`; true when it is there.
    bool WaitWorker(int milliseconds);

    /// Queues an event for the user-interface thread and wakes the window. Call with the receive lock
    /// held or not: it takes it.
    void PostUiEvent(UiEvent event);
    /// Takes the oldest event queued, if any.
    std::optional<UiEvent> TakeUiEvent();
    /// Posts the wake-up of the window unless one is on its way; with the receive lock held.
    void WakeWindow();
};
