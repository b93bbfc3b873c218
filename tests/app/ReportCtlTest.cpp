// vtx73ctl report, run as a user runs it, on job files written by vtx73ctl new and set.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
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

std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// The text without its "Fecha:" line, which holds the time the report was made.
std::string WithoutDateLine(const std::string& text)
{
    return std::regex_replace(text, std::regex("\n        Fecha: [^\n]*\n"), "\n<fecha>\n");
}

const std::string kCar1 = "Configuración de obra\\Configuración particular de un controlador de cabina\\0";

class ReportCtlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder =
            fs::temp_directory_path() / ("vtx73-report-ctl-" + std::to_string(::getpid()) + "-" +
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

    // A default job of the edition written by "new".
    std::string NewJob(const std::string& name, const std::string& edition) const
    {
        const std::string path = Path(name);
        const RunResult result = Run("--edition " + edition + " new -o " + Quote(path));
        EXPECT_EQ(0, result.exitCode) << result.err;
        return path;
    }

    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    fs::path m_folder;
};

TEST_F(ReportCtlTest, CoordinatorReportOfANewJobMatchesTheGoldenReport)
{
    const std::string job = NewJob("obra.a73", "HV");
    const RunResult result = Run("report --equipment 0 " + Quote(job));
    ASSERT_EQ(0, result.exitCode) << result.err;
    const std::string golden =
        ReadFile(std::string(VTX73_TEST_DATA_DIR) + "/reports/coordinator-hv-default.txt");
    ASSERT_FALSE(golden.empty());
    EXPECT_EQ(WithoutDateLine(golden), WithoutDateLine(result.out));
}

TEST_F(ReportCtlTest, DateLineHoldsTheSpanishDateCentred)
{
    const std::string job = NewJob("obra.a73", "HV");
    const RunResult result = Run("report --equipment 2 " + Quote(job));
    ASSERT_EQ(0, result.exitCode) << result.err;
    const std::regex dateLine(
        "\n        Fecha: +(lunes|martes|miércoles|jueves|viernes|sábado|domingo), [0-9]{2} de "
        "(enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|"
        "diciembre) de [0-9]{4}, [0-9]{2}:[0-9]{2} *\n");
    EXPECT_TRUE(std::regex_search(result.out, dateLine)) << result.out.substr(0, 600);
    EXPECT_NE(std::string::npos, result.out.find("Cabina número:             2 - Nombre: ??"));
}

TEST_F(ReportCtlTest, EditionComesFromTheExtensionUnlessGiven)
{
    const std::string bas = NewJob("obra.e73", "BAS");
    const std::string mdx = NewJob("obra.d73", "MDX");
    EXPECT_NE(std::string::npos, Run("report --equipment 1 " + Quote(bas)).out.find("PROGRAMA BAS"));
    EXPECT_NE(std::string::npos, Run("report --equipment 1 " + Quote(mdx)).out.find("PROGRAMA MDX"));
    const RunResult forced = Run("--edition HV report --equipment 1 " + Quote(bas));
    EXPECT_NE(std::string::npos, forced.out.find("PROGRAMA HV")) << forced.err;
}

TEST_F(ReportCtlTest, ValuesSetInTheJobFileAreReported)
{
    const std::string job = NewJob("obra.e73", "BAS");
    const RunResult set = Run("set " + Quote(job) + " " + Quote(kCar1 + "\\Placa de expansión=SI") + " " +
                              Quote(kCar1 + "\\Velocidad de la cabina=175"));
    ASSERT_EQ(0, set.exitCode) << set.err;
    const RunResult result = Run("report --equipment 1 " + Quote(job));
    ASSERT_EQ(0, result.exitCode) << result.err;
    EXPECT_NE(std::string::npos, result.out.find("-Relés de placa de expansión:"));
    EXPECT_NE(std::string::npos, result.out.find("Velocidad de cabina:       175 m/min"));
}

TEST_F(ReportCtlTest, HtmlReportToAFile)
{
    const std::string job = NewJob("obra.a73", "HV");
    const std::string out = Path("reporte.html");
    const RunResult result = Run("report --equipment 1 --format HTML -o " + Quote(out) + " " + Quote(job));
    ASSERT_EQ(0, result.exitCode) << result.err;
    EXPECT_EQ("", result.out);
    const std::string page = ReadFile(out);
    EXPECT_EQ(0u, page.find("<!DOCTYPE html>"));
    EXPECT_NE(std::string::npos, page.find("<title>obra.a73 - Controlador de cabina 1</title>"));
    EXPECT_NE(std::string::npos, page.find("monospace"));
    EXPECT_NE(std::string::npos, page.find("Puerta automática:                <b>Si</b>"));
    // A job read from its file holds no unsaved change: nothing is red.
    EXPECT_EQ(std::string::npos, page.find("class=\"changed\""));
}

TEST_F(ReportCtlTest, RefusesBadUsage)
{
    const std::string job = NewJob("obra.a73", "HV");
    EXPECT_EQ(2, Run("report --equipment 7 " + Quote(job)).exitCode);
    EXPECT_EQ(2, Run("report " + Quote(job)).exitCode);
    EXPECT_EQ(2, Run("report --equipment 1 --format pdf " + Quote(job)).exitCode);
    const RunResult missing = Run("report --equipment 1 " + Quote(Path("nada.a73")));
    EXPECT_EQ(2, missing.exitCode);
    EXPECT_EQ("", missing.out);
    EXPECT_NE(std::string::npos, missing.err.find("vtx73ctl report:"));
    const RunResult unwritable =
        Run("report --equipment 1 -o " + Quote(Path("no/such/folder/r.txt")) + " " + Quote(job));
    EXPECT_EQ(2, unwritable.exitCode);
}

} // namespace
