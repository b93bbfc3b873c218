#pragma once

#include "support/EventQueue.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

/// The event loop of the console tool: posted work and timers on a monotonic clock, run on the thread
/// that calls RunUntil. Between items the loop sleeps until the next timer falls due or until work is
/// posted. Post may be called from any thread (a transport's worker hands its received bytes over with
/// it) and wakes the loop; the timers belong to the loop's thread, but are guarded too.
class ConsoleEventQueue : public EventQueue
{
public:
    using Clock = std::chrono::steady_clock;

    ConsoleEventQueue() = default;
    ConsoleEventQueue(const ConsoleEventQueue&) = delete;
    ConsoleEventQueue& operator=(const ConsoleEventQueue&) = delete;

    void Post(std::function<void()> work) override;
    TimerId StartTimer(int milliseconds, std::function<void()> work) override;
    void StopTimer(TimerId id) override;

    /// Runs posted work (in order) and due timers (by due time, then start order), sleeping while none is
    /// ready, until `done` answers true; it is asked before the first item and after each one. With
    /// `idleLimit`, gives up and returns false once neither work nor a timer has been there for that
    /// long; without it, an empty queue waits for a post for ever. Returns true when `done` said so.
    bool RunUntil(const std::function<bool()>& done,
                  std::optional<std::chrono::milliseconds> idleLimit = std::nullopt);
    /// Runs what is posted and what is due now, without sleeping; returns how many items ran.
    size_t RunReady();

    size_t PendingTimers() const;

private:
    using TimerKey = std::pair<Clock::time_point, TimerId>;

    /// Takes the next item that is ready now, if any (the lock is held).
    std::function<void()> TakeReady(bool& found);

    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_work;
    std::map<TimerKey, std::function<void()>> m_timers;
    std::map<TimerId, Clock::time_point> m_dueById;
    TimerId m_lastId = kNoTimer;
};
