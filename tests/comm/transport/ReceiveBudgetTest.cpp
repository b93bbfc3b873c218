// The bound on what waits for the user-interface thread, and how its drops are logged: without a line.

#include "comm/transport/ReceiveBudget.h"
#include "comm/transport/DropReport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

TEST(ReceiveBudget, TakesUpToTheLimitAndAgainOnceBytesAreGivenBack)
{
    ReceiveBudget budget(1000);
    EXPECT_TRUE(budget.TryTake(600));
    EXPECT_TRUE(budget.TryTake(400)); // exactly full
    EXPECT_EQ(budget.Waiting(), 1000u);
    EXPECT_FALSE(budget.TryTake(1));
    EXPECT_EQ(budget.Waiting(), 1000u) << "a refused take counts nothing";
    budget.Give(255);
    EXPECT_FALSE(budget.TryTake(256));
    EXPECT_TRUE(budget.TryTake(255));
    budget.Give(1000);
    EXPECT_EQ(budget.Waiting(), 0u);
}

TEST(ReceiveBudget, EdgeAmounts)
{
    ReceiveBudget budget(100);
    EXPECT_FALSE(budget.TryTake(101)) << "more than the whole limit never fits";
    EXPECT_FALSE(budget.TryTake(SIZE_MAX)) << "no wrap-around";
    EXPECT_TRUE(budget.TryTake(0));
    EXPECT_TRUE(budget.TryTake(100));
    // Giving back more than was taken leaves nothing waiting rather than a count that refuses everything.
    budget.Give(150);
    EXPECT_EQ(budget.Waiting(), 0u);
    EXPECT_TRUE(budget.TryTake(100));
    EXPECT_EQ(ReceiveBudget().Limit(), ReceiveBudget::kDefaultLimit);
}

TEST(ReceiveBudget, OneTakerAndOneGiverOnTwoThreadsNeverPassTheLimit)
{
    // As a worker and the user-interface thread use it: the taker counts what it got in, the giver gives
    // back what it saw taken.
    ReceiveBudget budget(4096);
    std::atomic<uint64_t> taken{0};
    std::atomic<bool> done{false};
    std::atomic<size_t> highest{0};
    std::thread taker([&] {
        for (int i = 0; i < 200000; ++i) {
            if (budget.TryTake(255)) {
                taken += 255;
            }
            const size_t waiting = budget.Waiting();
            if (waiting > highest) {
                highest = waiting;
            }
        }
        done = true;
    });
    uint64_t given = 0;
    while (!done || given < taken) {
        const uint64_t now = taken;
        if (now > given) {
            budget.Give(static_cast<size_t>(now - given));
            given = now;
        }
    }
    taker.join();
    EXPECT_LE(highest.load(), 4096u);
    EXPECT_GT(taken.load(), 0u);
    EXPECT_EQ(budget.Waiting(), 0u);
}

/// What one moment of the worker does: a chunk dropped or a chunk that fitted, at a time in ms.
struct Event
{
    bool dropped;
    size_t bytes;
    int64_t atMs;
};

/// Runs the events through a report of 1000 ms; the records made (bytes each), then what Flush gives.
std::vector<uint64_t> Records(const std::vector<Event>& events, uint64_t* flushed = nullptr)
{
    DropReport report(1000);
    std::vector<uint64_t> records;
    for (const Event& event : events) {
        const uint64_t record =
            event.dropped ? report.Dropped(event.bytes, event.atMs) : report.Taken(event.atMs);
        if (record != 0) {
            records.push_back(record);
        }
    }
    if (flushed != nullptr) {
        *flushed = report.Flush();
    }
    return records;
}

TEST(DropReport, OneRecordPerBurstWhenItEnds)
{
    // Three chunks dropped, then one fits: one record of all three, none while they were dropped.
    EXPECT_EQ(Records({{true, 255, 0}, {true, 255, 10}, {true, 100, 20}, {false, 255, 30}, {false, 255, 40}}),
              (std::vector<uint64_t>{610}));
    // Nothing dropped: nothing to say.
    uint64_t flushed = 1;
    EXPECT_TRUE(Records({{false, 255, 0}, {false, 255, 5000}}, &flushed).empty());
    EXPECT_EQ(flushed, 0u);
}

TEST(DropReport, ADropThatGoesOnIsRecordedOncePerInterval)
{
    // 255 bytes dropped every 10 ms for 3.5 s: a record each second, the rest at the end.
    std::vector<Event> events;
    for (int64_t t = 0; t < 3500; t += 10) {
        events.push_back({true, 255, t});
    }
    uint64_t flushed = 0;
    const std::vector<uint64_t> records = Records(events, &flushed);
    ASSERT_EQ(records.size(), 3u);
    uint64_t sum = flushed;
    for (uint64_t record : records) {
        sum += record;
    }
    EXPECT_EQ(sum, 350u * 255u) << "every dropped byte is told once";
    EXPECT_EQ(records[0], 101u * 255u) << "0 to 1000 ms";
}

TEST(DropReport, ManyShortBurstsAreRecordedAtMostOncePerInterval)
{
    // A line that keeps the owner just at its limit: drop, fit, drop, fit... every 5 ms for 4 s.
    std::vector<Event> events;
    for (int64_t t = 0; t < 4000; t += 5) {
        events.push_back({(t / 5) % 2 == 0, 100, t});
    }
    DropReport report(1000);
    std::vector<int64_t> at;
    uint64_t sum = 0;
    for (const Event& event : events) {
        const uint64_t record =
            event.dropped ? report.Dropped(event.bytes, event.atMs) : report.Taken(event.atMs);
        if (record != 0) {
            at.push_back(event.atMs);
            sum += record;
        }
    }
    sum += report.Flush();
    EXPECT_EQ(sum, 400u * 100u);
    EXPECT_EQ(report.Total(), 400u * 100u);
    ASSERT_GE(at.size(), 3u);
    EXPECT_LE(at.size(), 5u);
    for (size_t i = 1; i < at.size(); ++i) {
        EXPECT_GE(at[i] - at[i - 1], 1000) << "records " << i - 1 << " and " << i;
    }
}

TEST(DropReport, ABurstEndingSoonAfterARecordWaitsForTheNextOne)
{
    DropReport report(1000);
    EXPECT_EQ(report.Dropped(10, 0), 0u);
    EXPECT_EQ(report.Taken(5), 10u); // the first record may come at once
    EXPECT_EQ(report.Dropped(20, 100), 0u);
    EXPECT_EQ(report.Taken(200), 0u) << "the last record is younger than the interval";
    EXPECT_EQ(report.Pending(), 20u);
    EXPECT_EQ(report.Taken(1005), 20u);
    EXPECT_EQ(report.Dropped(0, 1006), 0u) << "nothing dropped is no drop";
    EXPECT_EQ(report.Pending(), 0u);
    EXPECT_EQ(report.Flush(), 0u);
}

} // namespace
