// vtx73ctl simulate over standard input and output, run as a script runs it: requests in from a file, the
// replies on standard output, the trace and its summary on standard error.

#include "CtlRunner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

/// The version request to car controller 1 with the factory access code 1234, as the configurator puts
/// it on the wire: marks, destination 'o', origin 'c', 'v' 0x04 0xD2, 'o', marks, checksum.
const std::string kVersionRequest = "\x56\x55\x6F\x63\x76\x04\xD2\x6F\x55\x56\xE3";

class SimulateCtlTest : public CtlTest
{
protected:
    /// Runs "simulate --trace" with the faults, serving the bytes as its whole standard input.
    CtlResult Simulate(const std::string& faults, const std::string& input) const
    {
        const std::string inPath = Path("in.bin");
        WriteWholeFile(inPath, input);
        return Run({"simulate", "--trace", "--faults", faults}, inPath);
    }

    /// The summary line the trace ends with.
    static std::string Summary(const CtlResult& result)
    {
        const size_t at = result.err.rfind("simulate: ");
        return at == std::string::npos ? std::string() : result.err.substr(at);
    }
};

TEST_F(SimulateCtlTest, SummaryCountsDroppedRepliesApart)
{
    const std::string requests = kVersionRequest + kVersionRequest + kVersionRequest;
    const CtlResult clean = Simulate("none", requests);
    ASSERT_EQ(clean.exitCode, 0) << clean.err;
    ASSERT_FALSE(clean.out.empty());
    ASSERT_EQ(clean.out.size() % 3, 0u) << "three replies of one size";
    const size_t reply = clean.out.size() / 3;

    const struct
    {
        const char* faults;
        const char* counts;
        size_t replies;
    } cases[] = {
        {"none", "3 tramas, 3 respondidas, 0 descartadas, 0 rechazadas", 3},
        {"drop=1", "3 tramas, 2 respondidas, 1 descartadas, 0 rechazadas", 2},
        {"drop=3", "3 tramas, 0 respondidas, 3 descartadas, 0 rechazadas", 0},
        {"drop=5", "3 tramas, 0 respondidas, 3 descartadas, 0 rechazadas", 0},
        {"silent", "3 tramas, 0 respondidas, 0 descartadas, 0 rechazadas", 0},
    };
    for (const auto& c : cases) {
        const CtlResult run = Simulate(c.faults, requests);
        EXPECT_EQ(run.exitCode, 0) << c.faults << "\n" << run.err;
        EXPECT_EQ(Summary(run).rfind(std::string("simulate: ") + c.counts + ", 33 bytes recibidos, ", 0), 0u)
            << c.faults << ": " << Summary(run);
        EXPECT_EQ(run.out.size(), c.replies * reply) << c.faults;
    }
}

} // namespace
