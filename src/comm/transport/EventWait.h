#pragma once

#include <functional>

/// Runs the event loop of the calling thread until `done` holds or `milliseconds` have passed; returns
/// whether it holds. The loop wakes for every event and at the deadline, and never sleeps otherwise:
/// windows, timers and queued calls keep running meanwhile. Needs a QCoreApplication.
///
/// It may be nested in any event handler. The deadline does not rely on the thread's timers (Qt's
/// event dispatcher may hold timers back inside a nested loop); a waker thread posts an event at the
/// deadline instead.
bool PumpUntil(const std::function<bool()>& done, int milliseconds);
