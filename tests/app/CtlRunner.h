#pragma once

// Runs the built vtx73ctl as a user runs it, in a temporary folder of its own per test.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

struct CtlResult
{
    int exitCode = -1;
    std::string out, err;

    /// Standard output followed by standard error, for checks that do not mind which stream a text took.
    std::string Output() const { return out + err; }
};

inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// The text quoted for the shell.
inline std::string ShellQuote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

/// The lines of a command's output, without their line ends.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

/// The arguments quoted for the shell, separated by blanks: a command line, and how a failing case names
/// its arguments.
inline std::string QuotedArguments(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments) {
        line += (line.empty() ? "" : " ") + ShellQuote(argument);
    }
    return line;
}

class CtlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Named after the suite too, so that tests of one name in two suites never share a folder.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::temp_directory_path() / ("vtx73-ctl-" + std::to_string(::getpid()) + "-" +
                                                             test->test_suite_name() + "-" + test->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_folder, ec);
    }

    /// Runs vtx73ctl with the arguments, each quoted for the shell; standard input is empty, or the file
    /// `inputPath` when one is given.
    CtlResult Run(const std::vector<std::string>& arguments, const std::string& inputPath = "/dev/null") const
    {
        return Execute(CommandLine(arguments) + " <" + ShellQuote(inputPath));
    }

    /// Runs vtx73ctl with its standard output going to `outputPath` (a file, or a device such as /dev/full)
    /// instead of to the test; `shellFirst` runs before it in the same shell (a limit, a trap). Standard
    /// input is empty; `out` stays empty.
    CtlResult RunWithOutputTo(const std::vector<std::string>& arguments, const std::string& outputPath,
                              const std::string& shellFirst = "") const
    {
        return Execute(shellFirst + (shellFirst.empty() ? "" : "; ") + CommandLine(arguments) +
                       " </dev/null >" + ShellQuote(outputPath));
    }

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    /// A new default job in the test folder, made by "new"; its edition follows the name's extension.
    std::string NewJob(const std::string& name, int number = 0) const
    {
        return JobMadeBy(name, {"new", "--number", std::to_string(number), "-o", Path(name)});
    }

    /// A new default job of the edition (BAS, HV or MDX) in the test folder, whatever the name's extension.
    std::string NewJob(const std::string& name, const std::string& edition) const
    {
        return JobMadeBy(name, {"--edition", edition, "new", "-o", Path(name)});
    }

    std::filesystem::path m_folder;

private:
    static std::string CommandLine(const std::vector<std::string>& arguments)
    {
        return ShellQuote(std::string(VTX73_BIN_DIR) + "/vtx73ctl") + " " + QuotedArguments(arguments);
    }

    /// Runs a shell command line, with standard error going to a file of the test folder.
    CtlResult Execute(const std::string& line) const
    {
        const std::filesystem::path errPath = m_folder / "stderr.txt";
        const std::string command = "{ " + line + "; } 2>" + ShellQuote(errPath.string());
        CtlResult result;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (pipe == nullptr) {
            return result;
        }
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            result.out.append(buffer, n);
        }
        const int status = ::pclose(pipe);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.err = ReadWholeFile(errPath);
        return result;
    }

    /// The path of the job in the test folder that the command, expected to succeed, writes.
    std::string JobMadeBy(const std::string& name, const std::vector<std::string>& arguments) const
    {
        const CtlResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return Path(name);
    }
};
