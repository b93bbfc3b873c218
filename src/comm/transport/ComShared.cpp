/*
 * Passes work between a transport's user-interface thread and its worker through two queues,
 * commands one way and events the other, each with its own lock and a flag for a wake-up on its
 * way. A burst of posts thus shares one wake-up, and the taker clears the flag under the lock, so
 * later work posts a new one. Commands that arrive before the worker wait until SetWorker wakes
 * it.
 */
#include "comm/transport/ComShared.h"

#include "comm/transport/CComBase.h"
#include "comm/transport/ComWorker.h"
#include "support/EventQueue.h"

#include <QMetaObject>
#include <QObject>

#include <chrono>

bool ComShared::PostCommand(Command command)
{
    std::lock_guard<std::mutex> guard(commandLock);
    if (workerGone) {
        return false;
    }
    commands.push_back(std::move(command));
    // Three commands posted in a row give one wake-up, and TakeCommands then returns all three.
    // Without a worker the flag stays false, so SetWorker can still post it.
    if (worker != nullptr && !workerWakePosted) {
        workerWakePosted = true;
        QMetaObject::invokeMethod(worker, "Drain", Qt::QueuedConnection);
    }
    return true;
}

std::deque<ComShared::Command> ComShared::TakeCommands()
{
    std::lock_guard<std::mutex> guard(commandLock);
    workerWakePosted = false;
    std::deque<Command> taken;
    taken.swap(commands);
    return taken;
}

void ComShared::SetWorker(ComWorker* newWorker)
{
    std::lock_guard<std::mutex> guard(commandLock);
    worker = newWorker;
    if (newWorker != nullptr) {
        workerStarted = true;
        // Commands posted before the loop was there.
        if (!commands.empty() && !workerWakePosted) {
            workerWakePosted = true;
            QMetaObject::invokeMethod(worker, "Drain", Qt::QueuedConnection);
        }
    } else if (workerStarted) {
        // A null before the first worker does not get here: the queued commands go on waiting.
        workerGone = true;
        commands.clear();
    }
    workerChanged.notify_all();
}

bool ComShared::WaitWorker(int milliseconds)
{
    std::unique_lock<std::mutex> guard(commandLock);
    // The result is false both after a timeout and when the worker has ended.
    workerChanged.wait_for(guard, std::chrono::milliseconds(milliseconds),
                           [this] { return worker != nullptr || workerGone; });
    return worker != nullptr;
}

void ComShared::PostUiEvent(UiEvent event)
{
    TV_LockGuard guard(receiveLock);
    uiEvents.push_back(std::move(event));
    WakeWindow();
}

std::optional<ComShared::UiEvent> ComShared::TakeUiEvent()
{
    TV_LockGuard guard(receiveLock);
    if (uiEvents.empty()) {
        windowWakePosted = false;
        return std::nullopt;
    }
    UiEvent event = std::move(uiEvents.front());
    uiEvents.pop_front();
    // The event may wait in a nested loop: what comes meanwhile needs a wake-up of its own.
    windowWakePosted = false;
    return event;
}

void ComShared::WakeWindow()
{
    if (window == nullptr || windowWakePosted) {
        return;
    }
    windowWakePosted = true;
    if (queue == nullptr) {
        QMetaObject::invokeMethod(window, "Drain", Qt::QueuedConnection);
        return;
    }
    // The work runs on the user-interface thread, where the owner is forgotten when it goes.
    std::weak_ptr<ComShared> weak = weak_from_this();
    // Only a weak share is queued: a wake-up that outlives the shared state does nothing.
    queue->Post([weak] {
        std::shared_ptr<ComShared> shared = weak.lock();
        if (!shared) {
            return;
        }
        CComBase* target = nullptr;
        {
            TV_LockGuard guard(shared->receiveLock);
            target = shared->window != nullptr ? shared->owner : nullptr;
        }
        // Called with the lock released, so running events does not hold up the worker.
        if (target != nullptr) {
            target->RunUiEvents();
        }
    });
}
