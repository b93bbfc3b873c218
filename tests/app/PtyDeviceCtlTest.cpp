// The eight device commands of vtx73ctl over a real pseudo-terminal, against `vtx73ctl simulate --pty` run
// as a separate process, as a technician would try them without a controller.

#include "CtlRunner.h"
#include "SimulatorProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

class PtyDeviceCtlTest : public CtlTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(PtyDeviceCtlTest, EveryCommandOverAPseudoTerminal)
{
    const std::string equipment = std::to_string(GetParam());
    SimulatorProcess simulator({"--equipment", equipment, "--serial", "321"});
    ASSERT_EQ(simulator.PtyPath().rfind("/dev/", 0), 0u) << "simulate --pty printed no device path";
    const std::string job = NewJob("obra.e73", 321);
    const std::vector<std::string> line = {"--port", simulator.PtyPath(), "--equipment", equipment};
    auto run = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin() + 1, line.begin(), line.end());
        return Run(arguments);
    };

    CtlResult info = run({"info", "--code", "1234"});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    EXPECT_NE(info.out.find("N° Serie: 00321"), std::string::npos) << info.out;
    EXPECT_EQ(info.out.find("Cabina:") != std::string::npos, GetParam() != 0) << info.out;

    CtlResult send = run({"send", "--code", "1234", "--yes", "--verify", job});
    EXPECT_EQ(send.exitCode, 0) << send.err;
    CtlResult receive = run({"receive", "--code", "1234", "--yes", "-o", Path("back.e73")});
    EXPECT_EQ(receive.exitCode, 0) << receive.err;
    EXPECT_TRUE(std::filesystem::exists(Path("back.e73")));

    CtlResult events = run({"events", "--code", "1234"});
    EXPECT_EQ(events.exitCode, 0) << events.err;
    EXPECT_FALSE(events.out.empty());
    for (const char* command : {"clear-events", "clear-times"}) {
        CtlResult result = run({command, "--code", "1234"});
        EXPECT_EQ(result.exitCode, 0) << command << ": " << result.err;
    }
    CtlResult clear = run({"clear-config", "--yes"});
    EXPECT_EQ(clear.exitCode, 0) << clear.err;

    CtlResult change = run({"set-code", "--code", "1234", "--new-code", "4321"});
    EXPECT_EQ(change.exitCode, 0) << change.err;
    CtlResult oldCode = run({"info", "--code", "1234"});
    EXPECT_EQ(oldCode.exitCode, 1);
    EXPECT_NE(oldCode.err.find("Acceso Denegado"), std::string::npos) << oldCode.err;
    EXPECT_EQ(run({"info", "--code", "4321"}).exitCode, 0);
}

INSTANTIATE_TEST_SUITE_P(CoordinatorAndCar, PtyDeviceCtlTest, ::testing::Values(0, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Coordinator") : std::string("Car2");
                         });

class PtyPortCtlTest : public CtlTest
{
};

TEST_F(PtyPortCtlTest, OpeningAPortThatDoesNotExistNamesIt)
{
    CtlResult result =
        Run({"info", "--port", "/dev/vtx73-no-such-port", "--equipment", "1", "--code", "1234"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("No se pudo abrir el puerto"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("/dev/vtx73-no-such-port"), std::string::npos) << result.err;
}

class PtySilentControllerCtlTest : public CtlTest
{
protected:
    /// Runs vtx73ctl with `arguments` as a child process, its standard error to `errPath`; returns its
    /// exit code. Safe to call from several threads at once.
    static int RunTo(const std::vector<std::string>& arguments, const std::string& errPath)
    {
        const std::string command = ShellQuote(std::string(VTX73_BIN_DIR) + "/vtx73ctl") + " " +
                                    QuotedArguments(arguments) + " </dev/null >/dev/null 2>" +
                                    ShellQuote(errPath);
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

// A controller that never answers gets the request once and then once per retry, the last one included:
// the request sent just before the command gives up must still go out before the line closes. The runs
// go side by side (each lasts the whole reply time of five attempts), every one over its own pty.
TEST_F(PtySilentControllerCtlTest, ANeverAnsweringControllerGetsTheRequestFiveTimesInEveryRun)
{
    constexpr int kRuns = 20;
    std::vector<std::unique_ptr<SimulatorProcess>> simulators;
    for (int run = 0; run < kRuns; ++run) {
        simulators.push_back(
            std::make_unique<SimulatorProcess>(std::vector<std::string>{"--faults", "silent", "--trace"},
                                               Path("simulate" + std::to_string(run))));
        ASSERT_EQ(simulators.back()->PtyPath().rfind("/dev/", 0), 0u)
            << "simulate --pty printed no device path";
    }
    std::vector<int> exitCodes(kRuns, -1);
    std::vector<std::thread> runs;
    for (int run = 0; run < kRuns; ++run) {
        runs.emplace_back([&, run] {
            exitCodes[run] =
                RunTo({"info", "--port", simulators[run]->PtyPath(), "--equipment", "1", "--code", "1234"},
                      Path("info" + std::to_string(run)));
        });
    }
    for (std::thread& run : runs) {
        run.join();
    }
    int fiveTimes = 0;
    for (int run = 0; run < kRuns; ++run) {
        simulators[run]->Stop(); // the summary is written as it ends
        const std::string info = ReadWholeFile(Path("info" + std::to_string(run)));
        EXPECT_NE(exitCodes[run], 0) << info;
        EXPECT_NE(info.find("Tiempo de espera"), std::string::npos) << info;
        const std::string trace = ReadWholeFile(Path("simulate" + std::to_string(run)));
        const bool five = trace.find("simulate: 5 tramas,") != std::string::npos;
        fiveTimes += five ? 1 : 0;
        EXPECT_TRUE(five) << "run " << run << ":\n" << trace;
    }
    EXPECT_EQ(fiveTimes, kRuns);
}

} // namespace
