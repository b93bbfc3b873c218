#pragma once

// `vtx73ctl simulate --pty` run as a separate process, for the tests that talk to it over a real
// pseudo-terminal as a technician would without a controller.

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

/// `vtx73ctl simulate --pty` as a child process: its first output line is the pty's path; it ends when its
/// standard input closes. Its standard error goes to `errPath` when given.
class SimulatorProcess
{
public:
    explicit SimulatorProcess(const std::vector<std::string>& options, const std::string& errPath = {})
    {
        int in[2], out[2];
        // Close-on-exec: another child (a second simulator, a run of the tool) must not hold this one's
        // input open, or closing it would not end this one.
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            return;
        }
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(in[0], 0);
            ::dup2(out[1], 1);
            if (!errPath.empty()) {
                const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
                ::dup2(err, 2);
            }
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

    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    ~SimulatorProcess() { Stop(); }

    /// Closes its input and waits for it to end (killed after five seconds).
    void Stop()
    {
        if (m_stdin >= 0) {
            ::close(m_stdin); // the simulator ends when its input closes
            m_stdin = -1;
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
            m_stdout = -1;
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
