#include "comm/transport/LineDump.h"
#include "comm/Frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Dump(const std::vector<uint8_t>& bytes)
{
    return MaskedSendDump(bytes.data(), bytes.size());
}

std::vector<uint8_t> Frame(std::vector<uint8_t> payload)
{
    return BuildFrame('o', 'c', payload.data(), payload.size());
}

TEST(LineDump, ShowsZeroBytesAsTheCharacterZero)
{
    const uint8_t bytes[] = {'A', 0, 'B', 0};
    EXPECT_EQ(DumpText(bytes, sizeof bytes), "A0B0");
    EXPECT_EQ(DumpText(bytes, 0), "");
}

TEST(LineDump, MasksTheAccessCodeAndTheChecksumOfARequest)
{
    // 'v' with code 0x4142 ("AB"): VU o c v A B o UV checksum.
    EXPECT_EQ(Dump(Frame({'v', 'A', 'B'})), "VUocv**oUV*");
}

TEST(LineDump, MasksEachCodeByteOnceWhetherItWasStuffedOrNot)
{
    // Code 0x5555: both bytes go out doubled, and show as one mark each.
    const std::vector<uint8_t> frame = Frame({'v', 0x55, 0x55});
    EXPECT_EQ(frame.size(), 11u + 2u);
    EXPECT_EQ(Dump(frame), "VUocv**oUV*");
    // A payload 0x55 after the code is data and stays visible, once per wire byte.
    EXPECT_EQ(Dump(Frame({'b', 1, 2, 0x55})), "VUocb**UoUV*");
}

TEST(LineDump, MasksTheNewCodeOfACodeChange)
{
    EXPECT_EQ(Dump(Frame({'w', 1, 2, 3, 4})), "VUocw****oUV*");
    // Other commands keep their data visible.
    EXPECT_EQ(Dump(Frame({'a', 1, 2, 'x', 'y'})), "VUoca**xyoUV*");
}

TEST(LineDump, ShowsBytesOutsideFramesAsTheyAre)
{
    const std::string command = "ATDT123\r";
    EXPECT_EQ(MaskedSendDump(reinterpret_cast<const uint8_t*>(command.data()), command.size()), command);
    std::vector<uint8_t> two = Frame({'v', 'A', 'B'});
    const std::vector<uint8_t> second = Frame({'c', 'C', 'D'});
    two.insert(two.end(), second.begin(), second.end());
    EXPECT_EQ(Dump(two), "VUocv**oUV*VUocc**oUV*");
    // A short frame with no code bytes keeps its checksum.
    const std::vector<uint8_t> shortFrame = {0x56, 0x55, 'o', 'c', 'o', 0x55, 0x56, 0x77};
    EXPECT_EQ(Dump(shortFrame), "VUocoUVw");
}

} // namespace
