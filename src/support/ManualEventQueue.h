#pragma once

#include "support/EventQueue.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

/// An EventQueue that does nothing by itself: the owner drains it. Posted work runs in RunPending; the
/// clock starts at 0 and moves only in Advance, which fires the timers that fall due on the way. Tests
/// drive the communication layers with it and never wait real time; the console drives it in a loop.
///
/// Post may be called from any thread; everything else belongs to the thread that drains the queue.
class ManualEventQueue : public EventQueue
{
public:
    /// The most work items one RunPending call runs unless told otherwise: enough for any conversation,
    /// small enough to stop a piece of work that keeps posting itself.
    static constexpr size_t kDefaultRunLimit = 100000;

    ManualEventQueue() = default;
    ManualEventQueue(const ManualEventQueue&) = delete;
    ManualEventQueue& operator=(const ManualEventQueue&) = delete;

    void Post(std::function<void()> work) override;
    TimerId StartTimer(int milliseconds, std::function<void()> work) override;
    void StopTimer(TimerId id) override;

    /// Runs posted work in order, including work posted while it runs, until none is left or `limit`
    /// items have run. Returns how many ran; HasPendingWork tells whether the limit stopped it.
    size_t RunPending(size_t limit = kDefaultRunLimit);
    /// Moves the clock `milliseconds` forward. First runs the pending work; then, while a timer is due
    /// by the new time, sets the clock to the earliest one's time (timers due together in the order they
    /// were started), fires it and runs the work it posted. Timers started on the way fire too when they
    /// fall due in the window. Ends with the clock at the new time. Returns the number of timers fired.
    size_t Advance(int64_t milliseconds);

    /// The clock in milliseconds since construction.
    int64_t Now() const { return m_now; }
    /// Timers started and neither fired nor stopped.
    size_t PendingTimers() const { return m_timers.size(); }
    /// Time until the earliest pending timer is due (0 when it is due now), or -1 without timers.
    int64_t NextTimerIn() const;
    bool HasPendingWork() const;
    size_t PendingWork() const;

private:
    /// Timers by due time, then by start order (ids grow).
    using TimerKey = std::pair<int64_t, TimerId>;

    mutable std::mutex m_workLock; ///< guards m_work only: Post may come from other threads
    std::deque<std::function<void()>> m_work;
    std::map<TimerKey, std::function<void()>> m_timers;
    std::map<TimerId, int64_t> m_dueById;
    TimerId m_lastId = kNoTimer;
    int64_t m_now = 0;
};
