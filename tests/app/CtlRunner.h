#pragma once

// Runs the built vtx73ctl as a user runs it, in a temporary folder of its own per test.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

struct CtlResult
{
    int exitCode = -1;
    std::string out, err;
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

class CtlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("vtx73-ctl-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_folder, ec);
    }

    /// Runs vtx73ctl with the arguments, each quoted for the shell; standard input is empty.
    CtlResult Run(const std::vector<std::string>& arguments) const
    {
        const std::filesystem::path errPath = m_folder / "stderr.txt";
        std::string command = ShellQuote(std::string(VTX73_BIN_DIR) + "/vtx73ctl");
        for (const std::string& argument : arguments) {
            command += " " + ShellQuote(argument);
        }
        command += " </dev/null 2>" + ShellQuote(errPath.string());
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

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    /// A new default job in the test folder, made by "new".
    std::string NewJob(const std::string& name, int number = 0) const
    {
        const std::string path = Path(name);
        CtlResult result = Run({"new", "--number", std::to_string(number), "-o", path});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return path;
    }

    std::filesystem::path m_folder;
};
