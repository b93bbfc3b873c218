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

TEST(LineDump, DecodesTheLinesTextsFromWindows1252AndAddsTheBytesInHex)
{
    // "Vacía" as the line carries it: the 'í' is the one byte 0xED.
    const uint8_t bytes[] = {'V', 'a', 'c', 0xED, 'a', 0, 0x80};
    EXPECT_EQ(DumpText(bytes, sizeof bytes), "Vac\u00eda0\u20ac");
    EXPECT_EQ(DumpHex(bytes, sizeof bytes), "56 61 63 ED 61 00 80");
    EXPECT_EQ(DumpLine(bytes, sizeof bytes), "Vac\u00eda0\u20ac [56 61 63 ED 61 00 80]");
    EXPECT_EQ(DumpLine(bytes, 0), " []");
}

TEST(LineDump, HexOfASendMasksWhatItsTextMasks)
{
    // The same characters in both: the code bytes and the checksum as "**", the body unstuffed.
    const std::vector<uint8_t> frame = Frame({'v', 'A', 'B'});
    EXPECT_EQ(MaskedSendHex(frame.data(), frame.size()), "56 55 6F 63 76 ** ** 6F 55 56 **");
    EXPECT_EQ(MaskedSendLine(frame.data(), frame.size()), "VUocv**oUV* [56 55 6F 63 76 ** ** 6F 55 56 **]");
    // A stop name of a sent packet reads as text.
    const std::vector<uint8_t> named = Frame({'b', 1, 2, 'V', 0xED});
    EXPECT_EQ(MaskedSendDump(named.data(), named.size()).substr(0, 10), "VUocb**V\u00ed");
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
