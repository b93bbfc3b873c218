#pragma once

#include <mutex>

/// A recursive lock: the thread that holds it may enter it again (the log hub relies on this when a
/// client logs from inside its OnLog). Guards the log hub, the send queue, the serial receive buffer and
/// the debug window's queue.
class TV_Lock
{
public:
    TV_Lock() = default;
    TV_Lock(const TV_Lock&) = delete;
    TV_Lock& operator=(const TV_Lock&) = delete;

    void Enter() { m_mutex.lock(); }
    void Leave() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

/// Holds a TV_Lock for one scope; leaves it on every way out, an exception included.
class TV_LockGuard
{
public:
    explicit TV_LockGuard(TV_Lock& lock) : m_lock(lock) { m_lock.Enter(); }
    ~TV_LockGuard() { m_lock.Leave(); }
    TV_LockGuard(const TV_LockGuard&) = delete;
    TV_LockGuard& operator=(const TV_LockGuard&) = delete;

private:
    TV_Lock& m_lock;
};
