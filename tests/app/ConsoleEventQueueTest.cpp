// The console tool's event loop.

#include "ctl/ConsoleEventQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::chrono::milliseconds kSafety{10000}; // only ends a loop that would otherwise hang

TEST(ConsoleEventQueueTest, RunsPostedWorkInOrderUntilDone)
{
    ConsoleEventQueue queue;
    std::string order;
    queue.Post([&] {
        order += "a";
        queue.Post([&] { order += "c"; }); // posted while running: after what was there already
    });
    queue.Post([&] { order += "b"; });
    EXPECT_TRUE(queue.RunUntil([&] { return order.size() == 3; }, kSafety));
    EXPECT_EQ(order, "abc");
    // Nothing runs once done says so.
    queue.Post([&] { order += "d"; });
    EXPECT_TRUE(queue.RunUntil([] { return true; }, kSafety));
    EXPECT_EQ(order, "abc");
    EXPECT_EQ(queue.RunReady(), 1u);
    EXPECT_EQ(order, "abcd");
}

TEST(ConsoleEventQueueTest, TimersFireByDueTimeAndStoppedOnesNever)
{
    ConsoleEventQueue queue;
    std::vector<int> fired;
    queue.StartTimer(600000, [&] { fired.push_back(99); }); // ten minutes: never reached here
    const TimerId stopped = queue.StartTimer(0, [&] { fired.push_back(98); });
    queue.StartTimer(5, [&] {
        fired.push_back(2);
        // Started from a timer and due at once: it runs before the distant one.
        queue.StartTimer(0, [&] { fired.push_back(3); });
    });
    queue.StartTimer(0, [&] { fired.push_back(1); });
    queue.StopTimer(stopped);
    queue.StopTimer(stopped); // harmless twice
    queue.StopTimer(kNoTimer);
    EXPECT_TRUE(queue.RunUntil([&] { return fired.size() == 3; }, kSafety));
    EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(queue.PendingTimers(), 1u);
}

TEST(ConsoleEventQueueTest, PostFromAnotherThreadWakesTheLoop)
{
    ConsoleEventQueue queue;
    std::atomic<int> delivered{0};
    // The loop has nothing to do and no timer: only the worker's posts can end it.
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            queue.Post([&] { ++delivered; });
        }
    });
    const bool done = queue.RunUntil([&] { return delivered.load() == 100; }, kSafety);
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(delivered.load(), 100);
}

TEST(ConsoleEventQueueTest, PostWakesALoopSleepingForADistantTimer)
{
    ConsoleEventQueue queue;
    bool timerFired = false;
    queue.StartTimer(600000, [&] { timerFired = true; }); // ten minutes
    std::atomic<bool> posted{false};
    std::thread worker([&] { queue.Post([&] { posted = true; }); });
    const bool done = queue.RunUntil([&] { return posted.load(); }, kSafety);
    worker.join();
    EXPECT_TRUE(done);
    EXPECT_FALSE(timerFired);
    EXPECT_EQ(queue.PendingTimers(), 1u);
}

TEST(ConsoleEventQueueTest, GivesUpWhenNothingIsLeftWithinTheIdleLimit)
{
    ConsoleEventQueue queue;
    EXPECT_FALSE(queue.RunUntil([] { return false; }, std::chrono::milliseconds(1)));
    int ran = 0;
    queue.Post([&] { ++ran; });
    EXPECT_FALSE(queue.RunUntil([] { return false; }, std::chrono::milliseconds(1)));
    EXPECT_EQ(ran, 1);
}

} // namespace
