// vtx73ctl report, run as a user runs it, on job files written by vtx73ctl new and set.

#include "CtlRunner.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace {

// The text without its "Fecha:" line, which holds the time the report was made.
std::string WithoutDateLine(const std::string& text)
{
    // The pattern takes in the newlines on both sides and the replacement puts them back, so the
    // other lines stay as they are. The marker keeps the line's place: a report with no date line
    // gets no marker and still differs from one that has it.
    return std::regex_replace(text, std::regex("\n        Fecha: [^\n]*\n"), "\n<fecha>\n");
}

// The last part is an index counted from 0, while --equipment counts cars from 1: values set under
// this path show up in the report of equipment 1.
const std::string kCar1 = "Configuración de obra\\Configuración particular de un controlador de cabina\\0";

class ReportCtlTest : public CtlTest
{
};

TEST_F(ReportCtlTest, CoordinatorReportOfANewJobMatchesTheGoldenReport)
{
    const std::string job = NewJob("obra.a73", "HV");
    const CtlResult result = Run({"report", "--equipment", "0", job});
    ASSERT_EQ(0, result.exitCode) << result.err;
    const std::string golden =
        ReadWholeFile(std::string(VTX73_TEST_DATA_DIR) + "/reports/coordinator-hv-default.txt");
    // Stops here on an empty golden text, so the failure names that cause and not a difference
    // over the whole report.
    ASSERT_FALSE(golden.empty());
    // Both texts go through the same replacement, since the golden one has its own time in it.
    EXPECT_EQ(WithoutDateLine(golden), WithoutDateLine(result.out));
}

TEST_F(ReportCtlTest, DateLineHoldsTheSpanishDateCentred)
{
    const std::string job = NewJob("obra.a73", "HV");
    const CtlResult result = Run({"report", "--equipment", "2", job});
    ASSERT_EQ(0, result.exitCode) << result.err;
    // Needs at least one space before the weekday and allows more after the time, without checking
    // how many. Day, hour and minute must have two digits: 05 matches, 5 does not.
    const std::regex dateLine(
        "\n        Fecha: +(lunes|martes|miércoles|jueves|viernes|sábado|domingo), [0-9]{2} de "
        "(enero|febrero|marzo|abril|mayo|junio|julio|agosto|septiembre|octubre|noviembre|"
        "diciembre) de [0-9]{4}, [0-9]{2}:[0-9]{2} *\n");
    // The failure message shows only the first 600 bytes of the report.
    EXPECT_TRUE(std::regex_search(result.out, dateLine)) << result.out.substr(0, 600);
    EXPECT_NE(std::string::npos, result.out.find("Cabina número:             2 - Nombre: ??"));
}

TEST_F(ReportCtlTest, EditionComesFromTheExtensionUnlessGiven)
{
    const std::string bas = NewJob("obra.e73", "BAS");
    const std::string mdx = NewJob("obra.d73", "MDX");
    // Neither of these two runs names an edition, so only the job file can decide the program name
    // in the report.
    EXPECT_NE(std::string::npos, Run({"report", "--equipment", "1", bas}).out.find("PROGRAMA BAS"));
    EXPECT_NE(std::string::npos, Run({"report", "--equipment", "1", mdx}).out.find("PROGRAMA MDX"));
    // The option goes before the command word, and it wins over the .e73 extension: the same job
    // that gave BAS above now gives HV.
    const CtlResult forced = Run({"--edition", "HV", "report", "--equipment", "1", bas});
    EXPECT_NE(std::string::npos, forced.out.find("PROGRAMA HV")) << forced.err;
}

TEST_F(ReportCtlTest, ValuesSetInTheJobFileAreReported)
{
    const std::string job = NewJob("obra.e73", "BAS");
    // One call sets both values, each argument being the car's path, a backslash, the field name
    // and its value.
    const CtlResult set =
        Run({"set", job, kCar1 + "\\Placa de expansión=SI", kCar1 + "\\Velocidad de la cabina=175"});
    ASSERT_EQ(0, set.exitCode) << set.err;
    const CtlResult result = Run({"report", "--equipment", "1", job});
    ASSERT_EQ(0, result.exitCode) << result.err;
    EXPECT_NE(std::string::npos, result.out.find("-Relés de placa de expansión:"));
    EXPECT_NE(std::string::npos, result.out.find("Velocidad de cabina:       175 m/min"));
}

TEST_F(ReportCtlTest, HtmlReportToAFile)
{
    const std::string job = NewJob("obra.a73", "HV");
    const std::string out = Path("reporte.html");
    const CtlResult result = Run({"report", "--equipment", "1", "--format", "HTML", "-o", out, job});
    ASSERT_EQ(0, result.exitCode) << result.err;
    // With -o the report goes to the file alone, and standard output stays empty.
    EXPECT_EQ("", result.out);
    const std::string page = ReadWholeFile(out);
    // Position 0 means the page starts with the doctype, with nothing before it.
    EXPECT_EQ(0u, page.find("<!DOCTYPE html>"));
    // The title holds the job's file name without its folder.
    EXPECT_NE(std::string::npos, page.find("<title>obra.a73 - Controlador de cabina 1</title>"));
    EXPECT_NE(std::string::npos, page.find("monospace"));
    EXPECT_NE(std::string::npos, page.find("Puerta automática:                <b>Si</b>"));
    // A job read from its file holds no unsaved change: nothing is red.
    EXPECT_EQ(std::string::npos, page.find("class=\"changed\""));
}

TEST_F(ReportCtlTest, RefusesBadUsage)
{
    const std::string job = NewJob("obra.a73", "HV");
    // An equipment number out of range, no equipment at all and an unknown format each end with
    // exit code 2.
    EXPECT_EQ(2, Run({"report", "--equipment", "7", job}).exitCode);
    EXPECT_EQ(2, Run({"report", job}).exitCode);
    EXPECT_EQ(2, Run({"report", "--equipment", "1", "--format", "pdf", job}).exitCode);
    const CtlResult missing = Run({"report", "--equipment", "1", Path("nada.a73")});
    EXPECT_EQ(2, missing.exitCode);
    // A job that cannot be read must not leave part of a report on standard output.
    EXPECT_EQ("", missing.out);
    EXPECT_NE(std::string::npos, missing.err.find("vtx73ctl report:"));
    // The job is good here, so the exit code comes from the output folder that does not exist.
    const CtlResult unwritable = Run({"report", "--equipment", "1", "-o", Path("no/such/folder/r.txt"), job});
    EXPECT_EQ(2, unwritable.exitCode);
}

} // namespace
