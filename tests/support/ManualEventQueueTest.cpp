/*
 * Tests an event queue whose clock moves only when the test says so. Work is posted and runs on
 * RunPending or Advance; timers are kept by due time and fire as Advance moves the clock past
 * them. Because nothing runs by itself, the tests can state the exact order and time of each call.
 * They also cover work that posts, starts or stops other work while it is running.
 */
#include "support/ManualEventQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(ManualEventQueueTest, PostedWorkRunsInOrderOnlyWhenDrained)
{
    ManualEventQueue queue;
    std::vector<std::string> log;
    queue.Post([&] { log.push_back("a"); });
    queue.Post([&] {
        log.push_back("b");
        queue.Post([&] { log.push_back("d"); }); // posted while running: after what was there
    });
    queue.Post([&] { log.push_back("c"); });
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(queue.PendingWork(), 3u);

    // The count includes "d", which was posted during the run: the queue is drained until empty,
    // not just for the three entries it held at the start.
    EXPECT_EQ(queue.RunPending(), 4u);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_FALSE(queue.HasPendingWork());
    EXPECT_EQ(queue.RunPending(), 0u);
    // Running posted work does not move the clock.
    EXPECT_EQ(queue.Now(), 0);
}

TEST(ManualEventQueueTest, RunPendingIsBounded)
{
    ManualEventQueue queue;
    int runs = 0;
    // The function posts itself again, so the queue is never empty. The limit is what ends the
    // run, and the entry left over is picked up by the next call.
    std::function<void()> again = [&] {
        ++runs;
        queue.Post(again);
    };
    queue.Post(again);
    EXPECT_EQ(queue.RunPending(50), 50u);
    EXPECT_EQ(runs, 50);
    EXPECT_TRUE(queue.HasPendingWork());
    EXPECT_EQ(queue.RunPending(10), 10u);
    EXPECT_EQ(runs, 60);
}

TEST(ManualEventQueueTest, PostFromAnotherThread)
{
    ManualEventQueue queue;
    int runs = 0;
    std::thread worker([&] {
        for (int i = 0; i < 1000; ++i) {
            // The counter needs no lock: the worker only posts, and the increments run in this
            // thread during RunPending, after the join.
            queue.Post([&] { ++runs; });
        }
    });
    worker.join();
    EXPECT_EQ(queue.RunPending(), 1000u);
    EXPECT_EQ(runs, 1000);
}

TEST(ManualEventQueueTest, TimersFireInDueOrderAtTheirTime)
{
    ManualEventQueue queue;
    std::vector<std::string> log;
    auto note = [&](const std::string& name) {
        // The name is captured by value because the parameter is gone by the time the timer fires.
        // The clock is read at that moment, so the log shows the time seen inside the callback.
        return [&, name] { log.push_back(name + "@" + std::to_string(queue.Now())); };
    };
    queue.StartTimer(300, note("c"));
    queue.StartTimer(100, note("a"));
    queue.StartTimer(200, note("b1"));
    queue.StartTimer(200, note("b2")); // same time: in the order started
    EXPECT_EQ(queue.PendingTimers(), 4u);
    EXPECT_EQ(queue.NextTimerIn(), 100);

    EXPECT_EQ(queue.Advance(99), 0u);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(queue.NextTimerIn(), 1);
    // The clock goes from 99 to 200, yet "a" sees 100: it is set to each timer's due time before
    // its callback, and to the target at the end.
    EXPECT_EQ(queue.Advance(101), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"a@100", "b1@200", "b2@200"}));
    EXPECT_EQ(queue.Now(), 200);
    EXPECT_EQ(queue.PendingTimers(), 1u);
    EXPECT_EQ(queue.Advance(1000), 1u);
    EXPECT_EQ(log.back(), "c@300");
    // The clock ends at 200 + 1000 even though the last timer fired at 300. With no timer left,
    // the time to the next one is -1.
    EXPECT_EQ(queue.Now(), 1200);
    EXPECT_EQ(queue.PendingTimers(), 0u);
    EXPECT_EQ(queue.NextTimerIn(), -1);
}

TEST(ManualEventQueueTest, StoppedTimersNeverFire)
{
    ManualEventQueue queue;
    int fired = 0;
    const TimerId first = queue.StartTimer(10, [&] { ++fired; });
    const TimerId second = queue.StartTimer(10, [&] { ++fired; });
    EXPECT_NE(first, second);
    EXPECT_NE(first, kNoTimer);
    queue.StopTimer(first);
    queue.StopTimer(first);    // again: ignored
    queue.StopTimer(kNoTimer); // never a timer
    // Stopping a number that was never given out does nothing, so callers need not track whether
    // their timer is still alive.
    queue.StopTimer(12345);
    EXPECT_EQ(queue.PendingTimers(), 1u);
    queue.Advance(10);
    EXPECT_EQ(fired, 1);
    queue.StopTimer(second); // already fired: ignored
    EXPECT_EQ(queue.PendingTimers(), 0u);
}

TEST(ManualEventQueueTest, TimerWorkAndPostsInterleave)
{
    // Like the reply timer of a command: firing, it resends (posts work) and starts itself again.
    ManualEventQueue queue;
    std::vector<std::string> log;
    int retries = 0;
    queue.Post([&] { log.push_back("pending@" + std::to_string(queue.Now())); });
    std::function<void()> timeout = [&] {
        log.push_back("timeout@" + std::to_string(queue.Now()));
        queue.Post([&] { log.push_back("resend@" + std::to_string(queue.Now())); });
        // The restart counts from the clock at firing, so the timeouts fall at 4000, 8000 and
        // 12000, and the third does not start another.
        if (++retries < 3) {
            queue.StartTimer(4000, timeout);
        }
    };
    TimerId stopped = queue.StartTimer(50, [&] { log.push_back("stopped"); });
    queue.StartTimer(4000, timeout);
    queue.StartTimer(0, [&] {
        log.push_back("zero@" + std::to_string(queue.Now()));
        queue.StopTimer(stopped); // a timer may stop another one
    });

    // The result counts the timers fired (zero, 4000 and 8000) and not the posted work. The log
    // shows that waiting work runs before a timer that is already due, and that a resend runs at
    // the time of the timeout that posted it.
    EXPECT_EQ(queue.Advance(10000), 3u);
    EXPECT_EQ(log, (std::vector<std::string>{"pending@0", "zero@0", "timeout@4000", "resend@4000",
                                             "timeout@8000", "resend@8000"}));
    EXPECT_EQ(queue.Now(), 10000);
    // The third timeout is due at 12000 and the clock stands at 10000.
    EXPECT_EQ(queue.NextTimerIn(), 2000);
    queue.Advance(2000);
    EXPECT_EQ(log.back(), "resend@12000");
    EXPECT_EQ(queue.PendingTimers(), 0u);
}

TEST(ManualEventQueueTest, TimerStoppingItselfAndNegativeValues)
{
    ManualEventQueue queue;
    TimerId self = kNoTimer;
    int fired = 0;
    // A negative delay counts as zero. The variable is captured by reference because its value is
    // assigned only after StartTimer returns.
    self = queue.StartTimer(-5, [&] {
        ++fired;
        queue.StopTimer(self); // already taken off: harmless
    });
    EXPECT_EQ(queue.NextTimerIn(), 0);
    // A negative step leaves the clock at 0 but still fires what is already due.
    queue.Advance(-10); // the clock never goes back
    EXPECT_EQ(queue.Now(), 0);
    EXPECT_EQ(fired, 1);
}

} // namespace
