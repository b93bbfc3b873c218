#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

/// Owns one worker thread whose body is Run.
///
/// The thread is stopped cooperatively: CloseThread sets the stop flag, calls SignalStop (which a derived
/// class overrides to wake its body) and waits up to the close time-out for the body to return. A thread
/// that does not stop in that time is never killed (it may hold a lock, or be inside a system call that
/// is about to return): the error is logged and the thread is left detached to end on its own. That is
/// safe because Run must not touch its object once its event loop has ended: what the body still needs
/// afterwards lives in objects that the thread holds shares of (see CComBase::Run).
class ThreadLayer
{
public:
    static constexpr int kDefaultCloseTimeoutMs = 10000;

    ThreadLayer();
    virtual ~ThreadLayer();
    ThreadLayer(const ThreadLayer&) = delete;
    ThreadLayer& operator=(const ThreadLayer&) = delete;

    /// The worker body, on the worker thread; returns the thread's exit code.
    virtual int Run() = 0;

    /// The system's id of the worker thread (0 before it started).
    uint32_t ThreadId() const;
    /// Whether the worker has started and not yet ended.
    bool IsThreadRunning() const;
    /// Whether the last CloseThread found the worker stopped within the time-out (true before any).
    bool LastCloseClean() const { return m_lastCloseClean; }

    int CloseTimeoutMs() const { return m_closeTimeoutMs; }
    void SetCloseTimeoutMs(int milliseconds) { m_closeTimeoutMs = milliseconds; }

protected:
    /// Clears the stop flag and starts the thread. Throws TV_BaseExc when the thread cannot be started.
    void OpenThread();
    /// Stops the thread (see the class comment). Returns true when it ended within the time-out, false
    /// when it was left detached; true also when no thread was running.
    bool CloseThread();
    /// Whether the body has been asked to stop.
    bool StopRequested() const { return m_stop->load(); }
    /// The stop flag itself, for a body that must still read it after its object is gone.
    std::shared_ptr<std::atomic<bool>> StopFlag() const { return m_stop; }
    /// Wakes the body so that it sees the stop flag. Called by CloseThread after setting it; does nothing
    /// here.
    virtual void SignalStop() {}

private:
    /// What the thread and its owner share; the thread keeps its share after being left detached.
    struct State;

    std::shared_ptr<std::atomic<bool>> m_stop;
    std::shared_ptr<State> m_state;
    std::thread m_thread;
    int m_closeTimeoutMs = kDefaultCloseTimeoutMs;
    bool m_lastCloseClean = true;
};
