#include "TransportTestSupport.h"

#include "comm/transport/EventWait.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(PumpUntil, EndsWhenTheConditionHoldsOrAtTheDeadline)
{
    bool set = false;
    QTimer::singleShot(20, [&] { set = true; });
    Clock::time_point start = Clock::now();
    EXPECT_TRUE(PumpUntil([&] { return set; }, 10000));
    EXPECT_LT(Clock::now() - start, 5s);

    start = Clock::now();
    EXPECT_FALSE(PumpUntil([] { return false; }, 60));
    EXPECT_GE(Clock::now() - start, 60ms);
}

// Every wait that ends early is removed while the waker thread sleeps until its deadline; the waker must
// not read the removed deadline when it wakes (an address-sanitizer build catches it).
TEST(PumpUntil, WaitsThatEndEarlyOneAfterAnotherLeaveTheWakerSound)
{
    for (int i = 0; i < 20; ++i) {
        bool set = false;
        QTimer::singleShot(1, [&] { set = true; });
        ASSERT_TRUE(PumpUntil([&] { return set; }, 10000)) << i;
    }
    // The waker still wakes a later wait at its deadline.
    EXPECT_FALSE(PumpUntil([] { return false; }, 30));
}

} // namespace
