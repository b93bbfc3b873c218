// vtx73ctl definition, run as a user runs it.

#include "support/Cp1252.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult
{
    int exitCode = -1;
    std::string out, err;
};

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

class DefinitionCtlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder =
            fs::temp_directory_path() / ("vtx73-definition-ctl-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    RunResult Run(const std::string& arguments) const
    {
        const fs::path errPath = m_folder / "stderr.txt";
        const std::string command = Quote(std::string(VTX73_BIN_DIR) + "/vtx73ctl") + " " + arguments +
                                    " 2>" + Quote(errPath.string());
        RunResult result;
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
        result.err = ReadFile(errPath);
        return result;
    }

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

const std::string kPlain = "; Definición de prueba\n"
                           "[Rele - Nombre]\n000=Sin función\n001=Señal de sobrecarga €\n"
                           "[Version configuracion]\n000=1.0\n";

TEST_F(DefinitionCtlTest, PackThenUnpackRoundTrips)
{
    WriteFile(Path("plain.ini"), kPlain);
    RunResult pack =
        Run("definition --pack " + Quote(Path("plain.ini")) + " -o " + Quote(Path("packed.cfg")));
    ASSERT_EQ(pack.exitCode, 0) << pack.err;
    EXPECT_EQ(pack.err, "");

    // Stored as Windows-1252 (one byte per character) plus the check byte, and not as plain text.
    const std::string packed = ReadFile(Path("packed.cfg"));
    EXPECT_EQ(packed.size(), Cp1252Length(kPlain) + 1);
    EXPECT_EQ(packed.find("Rele"), std::string::npos);

    RunResult unpack =
        Run("definition --unpack " + Quote(Path("packed.cfg")) + " --output " + Quote(Path("back.ini")));
    ASSERT_EQ(unpack.exitCode, 0) << unpack.err;
    EXPECT_EQ(ReadFile(Path("back.ini")), kPlain);
}

TEST_F(DefinitionCtlTest, DamagedOrMissingFilesGiveUsageExit)
{
    WriteFile(Path("plain.ini"), kPlain);
    ASSERT_EQ(
        Run("definition --pack " + Quote(Path("plain.ini")) + " -o " + Quote(Path("good.cfg"))).exitCode, 0);
    const std::string good = ReadFile(Path("good.cfg"));
    ASSERT_FALSE(good.empty());

    struct Case
    {
        const char* what;
        std::string bytes;
    };
    std::string flippedText = good;
    flippedText[3] = static_cast<char>(flippedText[3] ^ 0x01);
    std::string flippedCheck = good;
    flippedCheck.back() = static_cast<char>(flippedCheck.back() + 1);
    const Case cases[] = {
        {"a text byte changed", flippedText},
        {"the check byte changed", flippedCheck},
        {"cut short", good.substr(0, good.size() - 1)},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        WriteFile(Path("bad.cfg"), c.bytes);
        RunResult result =
            Run("definition --unpack " + Quote(Path("bad.cfg")) + " -o " + Quote(Path("out.ini")));
        EXPECT_EQ(result.exitCode, 2) << c.what;
        EXPECT_NE(result.err.find("bad.cfg"), std::string::npos) << c.what << ": " << result.err;
        EXPECT_FALSE(fs::exists(Path("out.ini"))) << c.what;
    }

    RunResult missing =
        Run("definition --unpack " + Quote(Path("absent.cfg")) + " -o " + Quote(Path("out.ini")));
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("absent.cfg"), std::string::npos) << missing.err;

    RunResult missingSource =
        Run("definition --pack " + Quote(Path("absent.ini")) + " -o " + Quote(Path("out.cfg")));
    EXPECT_EQ(missingSource.exitCode, 2);
    EXPECT_FALSE(fs::exists(Path("out.cfg")));
}

TEST_F(DefinitionCtlTest, DumpPrintsTheRunningEditionsFile)
{
    WriteFile(Path("plain.ini"), kPlain);
    ASSERT_EQ(
        Run("definition --pack " + Quote(Path("plain.ini")) + " -o " + Quote(Path("vtx73-hv.cfg"))).exitCode,
        0);

    RunResult hv = Run("--edition HV --definitions " + Quote(m_folder.string()) + " definition --dump");
    EXPECT_EQ(hv.exitCode, 0) << hv.err;
    EXPECT_EQ(hv.out, kPlain);

    // The folder holds no BAS file, and BAS is the edition when none is given.
    RunResult bas = Run("--definitions " + Quote(m_folder.string()) + " definition --dump");
    EXPECT_EQ(bas.exitCode, 2);
    EXPECT_EQ(bas.out, "");
    EXPECT_NE(bas.err.find("vtx73-bas.cfg"), std::string::npos) << bas.err;
}

TEST_F(DefinitionCtlTest, DumpFindsTheShippedFilesBesideTheProgram)
{
    struct Case
    {
        const char* edition;
        const char* source;
    };
    const Case cases[] = {{"BAS", "vtx73-bas.ini"}, {"hv", "vtx73-hv.ini"}, {"MDX", "vtx73-mdx.ini"}};
    for (const Case& c : cases) {
        RunResult result = Run(std::string("--edition ") + c.edition + " definition --dump");
        EXPECT_EQ(result.exitCode, 0) << c.edition << ": " << result.err;
        EXPECT_EQ(result.out, ReadFile(fs::path(VTX73_SOURCE_DIR) / "res/definitions" / c.source))
            << c.edition;
    }
}

TEST_F(DefinitionCtlTest, RefusesTextWindows1252CannotHold)
{
    WriteFile(Path("plain.ini"), "[Rele - Nombre]\n000=Flecha \u2192\n");
    RunResult result = Run("definition --pack " + Quote(Path("plain.ini")) + " -o " + Quote(Path("out.cfg")));
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("Windows-1252"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(Path("out.cfg")));
}

TEST_F(DefinitionCtlTest, BadUsageGivesUsageExit)
{
    const std::string cases[] = {
        "definition",
        "definition --pack " + Quote(Path("plain.ini")),
        "definition --dump --pack x -o y",
        "definition --pack a --unpack b -o c",
    };
    for (const std::string& arguments : cases) {
        RunResult result = Run(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments;
        EXPECT_FALSE(result.err.empty()) << arguments;
    }
}

} // namespace
