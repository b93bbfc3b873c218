#pragma once

#include <cstdint>
#include <functional>

/// Identifies a running timer of an EventQueue; 0 is never a timer.
using TimerId = std::uint64_t;
inline constexpr TimerId kNoTimer = 0;

/// "Run this later on the user-interface thread", and timers. The transports hand received bytes to the
/// packet layer through it, and the device commands arm their reply timer with it, so that neither ever
/// runs inside the call that caused it. Qt's event loop implements it in both programs; ManualEventQueue
/// in the tests, with a clock that only moves when asked.
///
/// Work and timer callbacks always run on the user-interface thread, one at a time, outside every call
/// of this interface. Post may be called from any thread; the timer operations only from the
/// user-interface thread.
class EventQueue
{
public:
    virtual ~EventQueue() = default;

    /// Queues `work` to run after everything posted before it.
    virtual void Post(std::function<void()> work) = 0;
    /// Runs `work` once, `milliseconds` (0 or more) from now, unless stopped first. Returns its id.
    virtual TimerId StartTimer(int milliseconds, std::function<void()> work) = 0;
    /// Forgets the timer; an id that has fired, was stopped or is kNoTimer is ignored.
    virtual void StopTimer(TimerId id) = 0;
};
