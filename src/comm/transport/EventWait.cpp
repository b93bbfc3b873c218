#include "comm/transport/EventWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace {

/// Posts an event to each waiting loop's object when its deadline comes. One thread for the process,
/// started on first use and stopped at exit.
class DeadlineWaker
{
public:
    using Clock = std::chrono::steady_clock;

    static DeadlineWaker& Instance()
    {
        static DeadlineWaker waker;
        return waker;
    }

    ~DeadlineWaker()
    {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_stop = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable()) {
            m_thread.join();
        }
    }

    /// Until Remove, `target` (an object of the waiting thread) gets an event at `deadline`.
    uint64_t Add(Clock::time_point deadline, QObject* target)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_thread.joinable()) {
            m_thread = std::thread([this] { Serve(); });
        }
        const uint64_t id = ++m_lastId;
        m_waits.emplace(std::make_pair(deadline, id), target);
        m_changed.notify_all();
        return id;
    }

    void Remove(Clock::time_point deadline, uint64_t id)
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_waits.erase(std::make_pair(deadline, id));
    }

private:
    DeadlineWaker() = default;

    void Serve()
    {
        std::unique_lock<std::mutex> guard(m_lock);
        while (!m_stop) {
            if (m_waits.empty()) {
                m_changed.wait(guard);
                continue;
            }
            const auto first = m_waits.begin();
            // A copy: the wait reads the deadline again as it wakes, and the wait may be removed meanwhile.
            const Clock::time_point due = first->first.first;
            if (Clock::now() < due) {
                m_changed.wait_until(guard, due);
                continue;
            }
            // The target is alive: its loop removes it under this lock before it goes.
            QCoreApplication::postEvent(first->second, new QEvent(QEvent::User));
            m_waits.erase(first);
        }
    }

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::map<std::pair<Clock::time_point, uint64_t>, QObject*> m_waits;
    uint64_t m_lastId = 0;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace

bool PumpUntil(const std::function<bool()>& done, int milliseconds)
{
    if (done()) {
        return true;
    }
    QEventLoop loop;
    const QDeadlineTimer deadline(milliseconds);
    const auto due = DeadlineWaker::Clock::now() + std::chrono::milliseconds(milliseconds);
    // The wake-up at the deadline: an event for an object of this thread.
    QObject target;
    const uint64_t wake = DeadlineWaker::Instance().Add(due, &target);
    bool held = true;
    while (!(held = done())) {
        if (deadline.hasExpired()) {
            break;
        }
        loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents);
    }
    DeadlineWaker::Instance().Remove(due, wake);
    return held;
}
