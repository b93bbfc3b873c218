/*
 * Queues posted work and timers under one mutex and runs them on the thread that calls RunUntil or
 * RunReady. Both take one item at a time through TakeReady and call it after releasing the lock,
 * so an item can use the queue itself. Each timer lives in two maps that must change together:
 * m_timers orders them by due time and id, m_dueById finds that key again from the id alone.
 */
#include "ConsoleEventQueue.h"

#include <algorithm>

void ConsoleEventQueue::Post(std::function<void()> work)
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_work.push_back(std::move(work));
    }
    m_wake.notify_one();
}

TimerId ConsoleEventQueue::StartTimer(int milliseconds, std::function<void()> work)
{
    TimerId id;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // Incremented before use, so the first id already differs from kNoTimer. Rising ids also
        // order timers that share a due time.
        id = ++m_lastId;
        const Clock::time_point due = Clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
        m_timers.emplace(TimerKey{due, id}, std::move(work));
        m_dueById.emplace(id, due);
    }
    // A timer earlier than the one the loop sleeps for must shorten its sleep.
    m_wake.notify_one();
    return id;
}

void ConsoleEventQueue::StopTimer(TimerId id)
{
    std::lock_guard<std::mutex> guard(m_lock);
    // The id of a timer that has fired or was stopped is no longer here, so stopping it again does
    // nothing.
    auto found = m_dueById.find(id);
    if (found == m_dueById.end()) {
        return;
    }
    m_timers.erase(TimerKey{found->second, id});
    m_dueById.erase(found);
}

size_t ConsoleEventQueue::PendingTimers() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_timers.size();
}

std::function<void()> ConsoleEventQueue::TakeReady(bool& found)
{
    found = false;
    std::function<void()> item;
    // Posted work goes first: a due timer waits until m_work is empty.
    if (!m_work.empty()) {
        item = std::move(m_work.front());
        m_work.pop_front();
        found = true;
    } else if (!m_timers.empty() && m_timers.begin()->first.first <= Clock::now()) {
        auto first = m_timers.begin();
        item = std::move(first->second);
        // The id is read out of the m_timers entry, so this erase must come before the one that
        // destroys that entry.
        m_dueById.erase(first->first.second);
        m_timers.erase(first);
        found = true;
    }
    return item;
}

// Items posted by a running item are run in the same call, so it returns only once nothing is
// ready.
size_t ConsoleEventQueue::RunReady()
{
    size_t ran = 0;
    for (;;) {
        bool found;
        std::function<void()> item;
        {
            std::lock_guard<std::mutex> guard(m_lock);
            item = TakeReady(found);
        }
        if (!found) {
            return ran;
        }
        if (item) {
            item();
        }
        ++ran;
    }
}

bool ConsoleEventQueue::RunUntil(const std::function<bool()>& done,
                                 std::optional<std::chrono::milliseconds> idleLimit)
{
    if (done()) {
        return true;
    }
    for (;;) {
        std::function<void()> item;
        {
            std::unique_lock<std::mutex> lock(m_lock);
            for (;;) {
                bool found;
                item = TakeReady(found);
                if (found) {
                    break;
                }
                // While a timer is armed the idle limit does not count. Whether the wait ends by
                // timeout, by a notification or for no reason, TakeReady looks again, so a new
                // earlier timer or a stopped one is handled alike.
                if (!m_timers.empty()) {
                    m_wake.wait_until(lock, m_timers.begin()->first.first);
                    continue;
                }
                const auto somethingThere = [this] { return !m_work.empty() || !m_timers.empty(); };
                if (!idleLimit) {
                    m_wake.wait(lock, somethingThere);
                } else if (!m_wake.wait_for(lock, *idleLimit, somethingThere)) {
                    return false;
                }
            }
        }
        // Outside the lock: the item may post, start and stop timers.
        if (item) {
            item();
        }
        if (done()) {
            return true;
        }
    }
}
