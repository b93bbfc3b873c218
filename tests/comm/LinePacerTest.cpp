#include "comm/LinePacer.h"

#include <gtest/gtest.h>

namespace {

constexpr int64_t kByte = 521; // microseconds: 10 bits at 19200 baud

TEST(LinePacerTest, ByteTimeAt19200Baud)
{
    EXPECT_EQ(LinePacer::kByteTimeUs19200, kByte);
}

TEST(LinePacerTest, BytesCrossOneByteTimeApartFromWhenTheIdleLineTookThem)
{
    LinePacer pace(kByte);
    pace.Queued(1000, true);
    const struct
    {
        int64_t now;
        size_t pending;
        size_t due;
    } cases[] = {
        {1000, 5, 0},               // nothing is across the moment it is written
        {1000 + kByte - 1, 5, 0},   // nor a microsecond before the first byte is
        {1000 + kByte, 5, 1},       // the first byte
        {1000 + 3 * kByte, 5, 3},   // three byte times: three bytes
        {1000 + 100 * kByte, 5, 5}, // never more than are waiting
        {1000 + 100 * kByte, 0, 0}, // nor any when none are
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pace.Due(c.now, c.pending), c.due) << c.now;
    }
}

TEST(LinePacerTest, HandedOnBytesMoveTheClockAndLaterBytesQueueBehindBusyOnes)
{
    LinePacer pace(kByte);
    pace.Queued(0, true);
    EXPECT_EQ(pace.Due(2 * kByte, 10), 2u);
    pace.Consumed(2);
    EXPECT_EQ(pace.NextUs(), 3 * kByte);
    // More bytes while some still wait follow them, whatever the time they were written.
    pace.Queued(2 * kByte + 10, false);
    EXPECT_EQ(pace.Due(3 * kByte, 10), 1u);
    pace.Consumed(10);
    // A line idle for long starts on new bytes when they come, not in the past.
    pace.Queued(1000 * kByte, true);
    EXPECT_EQ(pace.Due(1000 * kByte, 3), 0u);
    EXPECT_EQ(pace.Due(1001 * kByte, 3), 1u);
}

} // namespace
