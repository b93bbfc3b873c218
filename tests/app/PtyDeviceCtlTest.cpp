// The eight device commands of vtx73ctl over a real pseudo-terminal, against `vtx73ctl simulate --pty` run
// as a separate process, as a technician would try them without a controller.

#include "CtlRunner.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

/// `vtx73ctl simulate --pty` as a child process: its first output line is the pty's path; it ends when its
/// standard input closes.
class SimulatorProcess
{
public:
    explicit SimulatorProcess(const std::vector<std::string>& options)
    {
        int in[2], out[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0) {
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            ::close(in[1]);
            ::close(out[0]);
            std::vector<std::string> words = {std::string(VTX73_BIN_DIR) + "/vtx73ctl", "simulate", "--pty"};
            words.insert(words.end(), options.begin(), options.end());
            std::vector<char*> argv;
            for (std::string& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        m_stdin = in[1];
        m_stdout = out[0];
        m_path = ReadLine(std::chrono::seconds(20));
    }

    ~SimulatorProcess()
    {
        if (m_stdin >= 0) {
            ::close(m_stdin); // the simulator ends when its input closes
        }
        if (m_pid > 0) {
            for (int i = 0; i < 200; ++i) {
                if (::waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                    m_pid = -1;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(25)); // bounded wait for the child
            }
            if (m_pid > 0) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, nullptr, 0);
            }
        }
        if (m_stdout >= 0) {
            ::close(m_stdout);
        }
    }

    const std::string& PtyPath() const { return m_path; }

private:
    std::string ReadLine(std::chrono::milliseconds limit)
    {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            pollfd fd{m_stdout, POLLIN, 0};
            if (::poll(&fd, 1, 100) <= 0) {
                continue;
            }
            char c;
            if (::read(m_stdout, &c, 1) != 1) {
                break;
            }
            if (c == '\n') {
                return line;
            }
            line += c;
        }
        return {};
    }

    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    std::string m_path;
};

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
    CtlResult result = Run({"info", "--port", "/dev/vtx73-no-such-port", "--equipment", "1", "--code", "1234"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("No se pudo abrir el puerto"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("/dev/vtx73-no-such-port"), std::string::npos) << result.err;
}

} // namespace
