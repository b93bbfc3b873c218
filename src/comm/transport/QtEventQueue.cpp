#include "comm/transport/QtEventQueue.h"

#include <QMetaObject>
#include <QTimer>

QtEventQueue::QtEventQueue(QObject* parent) : QObject(parent) {}

QtEventQueue::~QtEventQueue()
{
    for (auto& [id, timer] : m_timers) {
        delete timer;
    }
}

void QtEventQueue::Post(std::function<void()> work)
{
    // Safe from any thread: the call is queued to the thread this object lives in.
    QMetaObject::invokeMethod(
        this, [work = std::move(work)] { work(); }, Qt::QueuedConnection);
}

TimerId QtEventQueue::StartTimer(int milliseconds, std::function<void()> work)
{
    const TimerId id = ++m_lastId;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, [this, id, work = std::move(work)] {
        // The timer is forgotten before its work runs, so the work may start another one.
        auto found = m_timers.find(id);
        if (found == m_timers.end()) {
            return;
        }
        found->second->deleteLater();
        m_timers.erase(found);
        work();
    });
    m_timers.emplace(id, timer);
    timer->start(milliseconds < 0 ? 0 : milliseconds);
    return id;
}

void QtEventQueue::StopTimer(TimerId id)
{
    auto found = m_timers.find(id);
    if (found == m_timers.end()) {
        return;
    }
    found->second->stop();
    found->second->deleteLater();
    m_timers.erase(found);
}
