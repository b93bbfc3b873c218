// vtx73ctl frame and parse, run as a user runs them.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace {

struct CtlRun
{
    std::string output; ///< stdout and stderr together
    int exitCode = -1;
};

CtlRun Ctl(const std::string& arguments)
{
    const std::string command = std::string(VTX73_BIN_DIR) + "/vtx73ctl " + arguments + " 2>&1";
    CtlRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        return run;
    }
    std::array<char, 4096> buffer;
    size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        run.output.append(buffer.data(), got);
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(FrameCtlTest, FramePrintsTheWireBytes)
{
    const struct
    {
        const char* arguments;
        const char* output;
    } cases[] = {
        {"--link car --hex 760000", "56556f637600006f55560d\n"},
        {"--link car --hex '61 55 01'", "56556f63615555016f5556a3\n"},
        {"--link coordinator --hex 7645", "56557064764570555655\n"}, // checksum 0x55 once
        {"--link coordinator --hex ''", "565570647055569a\n"},
        {"--link car --hex 6155AB", "56556f63615555ab6f55564d\n"},
    };
    for (const auto& c : cases) {
        CtlRun run = Ctl(std::string("frame ") + c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments << "\n" << run.output;
        EXPECT_EQ(run.output, c.output) << c.arguments;
    }
}

TEST(FrameCtlTest, ParseReportsPacketsAndErrorsInOrder)
{
    // Noise, then a car reply split over three chunks, then a frame with a bad checksum.
    CtlRun run = Ctl("parse --link car --hex 5641 --hex 5655636f --hex 007631 --hex 63555632 "
                     "--hex 5655636f0076636355560b");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "error Error: No era el comienzo de un paquete válido.\n"
                          "packet 007631\n"
                          "error Error: No coincide el checksum recibido : 011 con el checksum calculado : "
                          "100.\n");
}

TEST(FrameCtlTest, ParseAcceptsWhatTheDeviceWouldSend)
{
    // A coordinator reply holding a 0x55, as one chunk with blanks, and the bytes after it dropped.
    CtlRun run = Ctl("parse --link coordinator --hex '56 55 64 70 00 76 55 55 64 55 56 ae 56 41'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output, "packet 007655\n");
}

TEST(FrameCtlTest, OwnFrameIsNotAReply)
{
    // What frame puts on the wire goes to the device: parsed as if received, its codes are the wrong
    // way round.
    CtlRun framed = Ctl("frame --link car --hex 76aabb");
    ASSERT_EQ(framed.exitCode, 0) << framed.output;
    ASSERT_FALSE(framed.output.empty());
    std::string hex = framed.output.substr(0, framed.output.size() - 1);
    CtlRun parsed = Ctl("parse --link car --hex " + hex);
    EXPECT_EQ(parsed.exitCode, 0);
    EXPECT_EQ(parsed.output, "error Error: El código de origen del paquete no es correcto.\n");
}

TEST(FrameCtlTest, BadHexIsAUsageError)
{
    const char* cases[] = {
        "frame --link car --hex 7g",
        "frame --link car --hex 765",
        "parse --link car --hex 5655 --hex 0x56",
        "parse --link bus --hex 56",
        "frame --hex 76",
    };
    for (const char* arguments : cases) {
        CtlRun run = Ctl(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments << "\n" << run.output;
        EXPECT_FALSE(run.output.empty()) << arguments;
        EXPECT_EQ(run.output.find("packet"), std::string::npos) << arguments;
    }
    EXPECT_NE(Ctl("frame --link car --hex 7g").output.find("bad hex '7g'"), std::string::npos);
}

} // namespace
