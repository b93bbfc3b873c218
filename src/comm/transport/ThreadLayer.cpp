/*
 * Runs a worker thread and stops it by request, waiting a limited time. OpenThread gives each
 * thread its own stop flag and State; the worker records its start and end in State, and
 * CloseThread raises the flag, wakes the body and waits for that end. It then joins the thread or
 * detaches it.
 */
#include "comm/transport/ThreadLayer.h"

#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <unistd.h>

// `lock` guards started, ended and exitCode; threadId is atomic and read without it. `changed` is
// signalled only at the end of the body.
struct ThreadLayer::State
{
    std::mutex lock;
    std::condition_variable changed;
    bool started = false;
    bool ended = false;
    int exitCode = 0;
    std::atomic<uint32_t> threadId{0};
};

ThreadLayer::ThreadLayer() : m_stop(std::make_shared<std::atomic<bool>>(false)) {}

ThreadLayer::~ThreadLayer()
{
    if (m_thread.joinable()) {
        // A derived class stops its worker in its own destructor; one still running here cannot be woken
        // any more, so it is left to end by itself rather than waited for.
        m_stop->store(true);
        TV_Log(kLogError, "ThreadLayer::~ThreadLayer - ThreadId (%u) - thread en marcha, se abandona",
               ThreadId());
        m_thread.detach();
    }
}

uint32_t ThreadLayer::ThreadId() const
{
    return m_state ? m_state->threadId.load() : 0;
}

bool ThreadLayer::IsThreadRunning() const
{
    // A detached thread is not joinable, so an abandoned worker counts as not running even if its
    // body still executes.
    if (!m_state || !m_thread.joinable()) {
        return false;
    }
    std::lock_guard<std::mutex> guard(m_state->lock);
    return m_state->started && !m_state->ended;
}

void ThreadLayer::OpenThread()
{
    // Also returns when the body has ended but was not joined: CloseThread must come before a
    // restart.
    if (m_thread.joinable()) {
        return;
    }
    // A fresh flag, so that clearing it cannot revive an abandoned worker that still reads the old
    // one.
    m_stop = std::make_shared<std::atomic<bool>>(false);
    auto state = std::make_shared<State>();
    try {
        // The body's object is only reached at the start of Run; after Run the thread uses its shares.
        m_thread = std::thread([this, state] {
            state->threadId = static_cast<uint32_t>(gettid());
            {
                std::lock_guard<std::mutex> guard(state->lock);
                state->started = true;
            }
            const int code = Run();
            std::lock_guard<std::mutex> guard(state->lock);
            state->ended = true;
            state->exitCode = code;
            state->changed.notify_all();
        });
    } catch (const std::system_error& e) {
        errno = e.code().value();
        throw TV_BaseExc("ThreadLayer::Open - _beginthreadex - ");
    }
    m_state = std::move(state);
}

bool ThreadLayer::CloseThread()
{
    if (!m_thread.joinable()) {
        return true;
    }
    TV_Log(kLogGeneral, "ThreadLayer::Close - ThreadId (%u) - ENTRO", ThreadId());
    // Set before the wake-up; a body woken earlier could find the flag clear and go back to sleep.
    m_stop->store(true);
    SignalStop();
    bool ended = false;
    {
        std::unique_lock<std::mutex> guard(m_state->lock);
        // The predicate also covers a worker that ended before this wait began, whose notification
        // is already past.
        ended = m_state->changed.wait_for(guard, std::chrono::milliseconds(m_closeTimeoutMs),
                                          [this] { return m_state->ended; });
    }
    if (ended) {
        m_thread.join();
    } else {
        TV_Log(kLogError, "ThreadLayer::Close - Timeout (%d) - Se abandona el thread", m_closeTimeoutMs);
        m_thread.detach();
    }
    m_lastCloseClean = ended;
    TV_Log(kLogGeneral, "ThreadLayer::Close - SALGO");
    return ended;
}
