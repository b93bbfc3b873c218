/*
 * Keeps posted work in a deque and timers in a map ordered by due time, and runs both only when
 * the owner asks. Advance joins the two: it drains posted work before the first timer and again
 * after each one it fires. A timer sits in two maps, m_timers for the firing order and m_dueById
 * to find its key from an id, and both must change together.
 */
#include "support/ManualEventQueue.h"

#include <algorithm>

void ManualEventQueue::Post(std::function<void()> work)
{
    std::lock_guard<std::mutex> guard(m_workLock);
    m_work.push_back(std::move(work));
}

TimerId ManualEventQueue::StartTimer(int milliseconds, std::function<void()> work)
{
    const TimerId id = ++m_lastId;
    // A negative delay counts as 0; such a timer still waits for the next Advance.
    const int64_t due = m_now + std::max(milliseconds, 0);
    m_timers.emplace(TimerKey{due, id}, std::move(work));
    m_dueById.emplace(id, due);
    return id;
}

void ManualEventQueue::StopTimer(TimerId id)
{
    auto found = m_dueById.find(id);
    if (found == m_dueById.end()) {
        return;
    }
    m_timers.erase(TimerKey{found->second, id});
    m_dueById.erase(found);
}

size_t ManualEventQueue::RunPending(size_t limit)
{
    size_t ran = 0;
    while (ran < limit) {
        std::function<void()> work;
        {
            std::lock_guard<std::mutex> guard(m_workLock);
            if (m_work.empty()) {
                break;
            }
            work = std::move(m_work.front());
            m_work.pop_front();
        }
        // Outside the lock: the work may post more.
        if (work) {
            work();
        }
        ++ran;
    }
    return ran;
}

size_t ManualEventQueue::Advance(int64_t milliseconds)
{
    const int64_t target = m_now + std::max<int64_t>(milliseconds, 0);
    // Runs at the old clock, so timers started by this work count from before the move.
    RunPending();
    size_t fired = 0;
    while (!m_timers.empty() && m_timers.begin()->first.first <= target) {
        auto earliest = m_timers.begin();
        // Stepping to the due time lets new timers count from there: from 0, Advance(100) fires a
        // 30 ms timer that restarts itself at 30, 60 and 90.
        m_now = earliest->first.first;
        std::function<void()> work = std::move(earliest->second);
        m_dueById.erase(earliest->first.second);
        m_timers.erase(earliest);
        // Removed before it runs, so that it may start a new timer or stop itself harmlessly.
        if (work) {
            work();
        }
        ++fired;
        RunPending();
    }
    m_now = target;
    return fired;
}

int64_t ManualEventQueue::NextTimerIn() const
{
    if (m_timers.empty()) {
        return -1;
    }
    return std::max<int64_t>(m_timers.begin()->first.first - m_now, 0);
}

bool ManualEventQueue::HasPendingWork() const
{
    return PendingWork() != 0;
}

size_t ManualEventQueue::PendingWork() const
{
    std::lock_guard<std::mutex> guard(m_workLock);
    return m_work.size();
}
