// vtx73ctl frame and parse, run as a user runs them.

#include "CtlRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class FrameCtlTest : public CtlTest
{
};

TEST_F(FrameCtlTest, FramePrintsTheWireBytes)
{
    const struct
    {
        std::vector<std::string> arguments;
        const char* output;
    } cases[] = {
        {{"--link", "car", "--hex", "760000"}, "56556f637600006f55560d\n"},
        {{"--link", "car", "--hex", "61 55 01"}, "56556f63615555016f5556a3\n"},
        {{"--link", "coordinator", "--hex", "7645"}, "56557064764570555655\n"}, // checksum 0x55 once
        {{"--link", "coordinator", "--hex", ""}, "565570647055569a\n"},
        {{"--link", "car", "--hex", "6155AB"}, "56556f63615555ab6f55564d\n"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"frame"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        CtlResult run = Run(arguments);
        EXPECT_EQ(run.exitCode, 0) << QuotedArguments(arguments) << "\n" << run.Output();
        EXPECT_EQ(run.Output(), c.output) << QuotedArguments(arguments);
    }
}

TEST_F(FrameCtlTest, ParseReportsPacketsAndErrorsInOrder)
{
    // Noise, then a car reply split over three chunks, then a frame with a bad checksum.
    CtlResult run = Run({"parse", "--link", "car", "--hex", "5641", "--hex", "5655636f", "--hex", "007631",
                         "--hex", "63555632", "--hex", "5655636f0076636355560b"});
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_EQ(run.Output(), "error Error: No era el comienzo de un paquete válido.\n"
                            "packet 007631\n"
                            "error Error: No coincide el checksum recibido : 011 con el checksum calculado : "
                            "100.\n");
}

TEST_F(FrameCtlTest, ParseAcceptsWhatTheDeviceWouldSend)
{
    // A coordinator reply holding a 0x55, as one chunk with blanks, and the bytes after it dropped.
    CtlResult run =
        Run({"parse", "--link", "coordinator", "--hex", "56 55 64 70 00 76 55 55 64 55 56 ae 56 41"});
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_EQ(run.Output(), "packet 007655\n");
}

TEST_F(FrameCtlTest, OwnFrameIsNotAReply)
{
    // What frame puts on the wire goes to the device: parsed as if received, its codes are the wrong
    // way round.
    CtlResult framed = Run({"frame", "--link", "car", "--hex", "76aabb"});
    ASSERT_EQ(framed.exitCode, 0) << framed.Output();
    ASSERT_FALSE(framed.Output().empty());
    std::string hex = framed.Output().substr(0, framed.Output().size() - 1);
    CtlResult parsed = Run({"parse", "--link", "car", "--hex", hex});
    EXPECT_EQ(parsed.exitCode, 0);
    EXPECT_EQ(parsed.Output(), "error Error: El código de origen del paquete no es correcto.\n");
}

TEST_F(FrameCtlTest, BadHexIsAUsageError)
{
    const std::vector<std::string> cases[] = {
        {"frame", "--link", "car", "--hex", "7g"},
        {"frame", "--link", "car", "--hex", "765"},
        {"parse", "--link", "car", "--hex", "5655", "--hex", "0x56"},
        {"parse", "--link", "bus", "--hex", "56"},
        {"frame", "--hex", "76"},
    };
    for (const std::vector<std::string>& arguments : cases) {
        CtlResult run = Run(arguments);
        EXPECT_EQ(run.exitCode, 2) << QuotedArguments(arguments) << "\n" << run.Output();
        EXPECT_FALSE(run.Output().empty()) << QuotedArguments(arguments);
        EXPECT_EQ(run.Output().find("packet"), std::string::npos) << QuotedArguments(arguments);
    }
    EXPECT_NE(Run({"frame", "--link", "car", "--hex", "7g"}).Output().find("hexadecimal incorrecto '7g'"),
              std::string::npos);
}

} // namespace
