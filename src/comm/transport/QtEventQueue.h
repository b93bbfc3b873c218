#pragma once

#include "support/EventQueue.h"

#include <QObject>

#include <map>
#include <memory>

class QTimer;

/// The EventQueue of the programs: Qt's event loop on the user-interface thread. Posted work becomes a
/// queued call to the thread that made the queue; each timer is a single-shot QTimer.
class QtEventQueue : public QObject, public EventQueue
{
    Q_OBJECT
public:
    explicit QtEventQueue(QObject* parent = nullptr);
    ~QtEventQueue() override;

    void Post(std::function<void()> work) override;
    TimerId StartTimer(int milliseconds, std::function<void()> work) override;
    void StopTimer(TimerId id) override;

    size_t PendingTimers() const { return m_timers.size(); }

private:
    std::map<TimerId, QTimer*> m_timers;
    TimerId m_lastId = kNoTimer;
};
