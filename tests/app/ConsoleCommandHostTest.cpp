// The modal run of the console host: Qt's event loop of the calling thread, as the device commands of
// vtx73ctl run on it.

#include "ctl/ConsoleCommandHost.h"

#include "comm/CommandResult.h"
#include "comm/transport/QtEventQueue.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace {

using namespace std::chrono_literals;

/// The QCoreApplication the loop needs, made once for the program.
void EnsureApplication()
{
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "test_app";
        static char* argv[] = {name, nullptr};
        static QCoreApplication application(argc, argv);
    }
}

/// A command whose Begin is given by the test; counts its cancellations.
class ScriptedRun : public CommandRun
{
public:
    explicit ScriptedRun(std::function<void()> begin) : m_begin(std::move(begin)) {}
    void Begin() override { m_begin(); }
    void Cancel() override { ++cancels; }
    int cancels = 0;

private:
    std::function<void()> m_begin;
};

class ConsoleCommandHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureApplication();
        sink = std::tmpfile();
    }
    void TearDown() override { std::fclose(sink); }

    std::FILE* sink = nullptr;
};

TEST_F(ConsoleCommandHostTest, RunsTimersAndPostedWorkUntilTheCommandEnds)
{
    ConsoleCommandHost host(false, std::nullopt, sink);
    QtEventQueue queue;
    int ticks = 0;
    std::function<void()> tick = [&] {
        if (++ticks == 3) {
            host.EndModal(42);
        } else {
            queue.StartTimer(10, tick);
        }
    };
    ScriptedRun run([&] { queue.Post([&] { queue.StartTimer(10, tick); }); });
    EXPECT_EQ(host.RunModal(run), 42);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(run.cancels, 0);
}

TEST_F(ConsoleCommandHostTest, ACommandThatEndsInsideBeginReturnsAtOnce)
{
    ConsoleCommandHost host(false, std::nullopt, sink);
    ScriptedRun run([&] { host.EndModal(7); });
    EXPECT_EQ(host.RunModal(run), 7);
    EXPECT_EQ(run.cancels, 0);
}

// The guard counts only time in which nothing happens: a command whose timer keeps coming is never given
// up, one that waits for nothing at all is cancelled once the limit has passed.
TEST_F(ConsoleCommandHostTest, GivesUpOnlyWhenTheLoopWaitsForNothingForTheIdleLimit)
{
    ConsoleCommandHost host(false, std::nullopt, sink);
    host.SetIdleLimit(150ms);
    QtEventQueue queue;
    int ticks = 0;
    std::function<void()> tick = [&] {
        if (++ticks == 8) {
            host.EndModal(static_cast<int>(CommandResult::Ok));
        } else {
            queue.StartTimer(50, tick); // 400 ms in all, never 150 ms without an event
        }
    };
    ScriptedRun busy([&] { queue.StartTimer(50, tick); });
    EXPECT_EQ(host.RunModal(busy), static_cast<int>(CommandResult::Ok));
    EXPECT_EQ(busy.cancels, 0);

    ScriptedRun stuck([] {});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(host.RunModal(stuck), static_cast<int>(CommandResult::Cancelled));
    EXPECT_EQ(stuck.cancels, 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
}

} // namespace
