// vtx73ctl diff: two job files, or a job file and what a controller holds.

#include "CtlRunner.h"
#include "SimulatorProcess.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const std::string kGeneral = "Configuración de obra\\Configuración general";
// A zero-based car index follows this path: "\\0" is car 1 and "\\3" is car 4.
const std::string kCars = "Configuración de obra\\Configuración particular de un controlador de cabina";

// Builds pairs of jobs that differ in known values and compares what diff prints about them. A
// text line holds the path, the left value and the right value, separated by tabs, with texts in
// quotes and numbers bare. The exit code tells the outcomes apart: 0 for equal, 1 for different, 2
// for a bad command line or file, and 3 when the controller's configuration could not be had.
class DiffCtlTest : public CtlTest
{
protected:
    /// `job` with the values set, stored as `name`.
    std::string Changed(const std::string& job, const std::string& name,
                        const std::vector<std::string>& values)
    {
        // All values go into a single set run, and -o sends the result to a new file so that `job`
        // stays as the other side of the comparison.
        std::vector<std::string> arguments = {"set", job};
        arguments.insert(arguments.end(), values.begin(), values.end());
        arguments.insert(arguments.end(), {"-o", Path(name)});
        const CtlResult result = Run(arguments);
        // The path is returned even if set failed; the failure is recorded here and the caller
        // goes on.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return Path(name);
    }
};

TEST_F(DiffCtlTest, EqualJobsPrintNothing)
{
    const std::string job = NewJob("a.e73", 12);
    // Another file of the same job, stored again by the tool.
    const std::string copy = Changed(job, "b.e73", {kGeneral + "\\Nombre de la obra=Obra"});
    // Puts back the name a new job has, so this file was written twice by set and yet holds the
    // same values as the first.
    const std::string same = Changed(copy, "c.e73", {kGeneral + "\\Nombre de la obra=Configuracion Vacía"});
    const CtlResult result = Run({"diff", job, same});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    // Unlike the text form, JSON prints a document for equal jobs too.
    const CtlResult json = Run({"diff", "--format", "json", job, same});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("\"equal\": true"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"count\": 0"), std::string::npos) << json.out;
}

TEST_F(DiffCtlTest, OneArrayElementDiffers)
{
    const std::string job = NewJob("a.e73", 12);
    const std::string other = Changed(job, "b.e73", {kGeneral + "\\Nombre de parada\\2=PB"});
    const CtlResult result = Run({"diff", job, other});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    // Compares the whole output, so a second differing value would fail the test as well.
    EXPECT_EQ(result.out, kGeneral + "\\Nombre de parada\\2\t\"??\"\t\"PB\"\n");
    // The other way round, the sides change places.
    EXPECT_EQ(Run({"diff", other, job}).out, kGeneral + "\\Nombre de parada\\2\t\"PB\"\t\"??\"\n");

    const CtlResult json = Run({"diff", job, other, "--format", "json"});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_NE(json.out.find("\"equal\": false"), std::string::npos) << json.out;
    // Four backslashes here are two in the JSON text, which is one escaped path separator.
    EXPECT_NE(json.out.find(
                  "{\"path\": \"Configuración de obra\\\\Configuración general\\\\Nombre de parada\\\\2\", "
                  "\"kind\": \"text\", \"left\": \"??\", \"right\": \"PB\"}"),
              std::string::npos)
        << json.out;
}

TEST_F(DiffCtlTest, AnotherCarCountListsTheCarOnOneSideOnly)
{
    const std::string job = NewJob("a.e73", 12);
    // A new job has three cars, so this drops the last one.
    const std::string fewer = Changed(job, "b.e73", {kGeneral + "\\Cantidad de cabinas=2"});
    const CtlResult result = Run({"diff", job, fewer});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    const std::vector<std::string> lines = Lines(result.out);
    // Guards the two fixed indexes that follow.
    ASSERT_GT(lines.size(), 10u) << result.out;
    EXPECT_EQ(lines[0], kGeneral + "\\Cantidad de cabinas\t3\t2");
    EXPECT_EQ(lines[1], kGeneral + "\\Cabina\\2\\Nombre de cabina\t\"??\"\t--");
    // The third car, which only the first job has, is listed with "--" on the right, its controller too;
    // the others are compared as usual (car 1's function follows the car count).
    int thirdCar = 0;
    for (const std::string& text : lines) {
        // The third car has index 2 in two places: its controller's own values and its entry in
        // the general ones.
        const bool third =
            text.rfind(kCars + "\\2\\", 0) == 0 || text.rfind(kGeneral + "\\Cabina\\2\\", 0) == 0;
        // Works in both directions: a line of the third car must end in "--", and a line of
        // another car must not.
        EXPECT_EQ(third, text.substr(text.size() - 3) == "\t--") << text;
        thirdCar += third ? 1 : 0;
    }
    // Without a lower bound the loop would also pass if the third car were hardly listed.
    EXPECT_GT(thirdCar, 100);
    // With the files swapped the missing car is on the left, where JSON has null in place of "--".
    const CtlResult json = Run({"diff", "--format", "json", fewer, job});
    EXPECT_NE(json.out.find("\"left\": null, \"right\": \"??\""), std::string::npos) << json.out;
}

TEST_F(DiffCtlTest, UsageAndFileErrorsExitWithTwo)
{
    const std::string job = NewJob("a.e73", 12);
    // Another product's file: the header names it.
    std::string foreign = ReadWholeFile(job);
    // 14 is the length of "Producto=VTX73". If the header lacked it, find would return npos and
    // replace would throw, so the case cannot pass on an unchanged file.
    foreign.replace(foreign.find("Producto=VTX73"), 14, "Producto=OTRO");
    WriteWholeFile(Path("foreign.e73"), foreign);
    // With --sim the controller takes one side, so two files are one too many.
    const struct
    {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"diff", job}, "indique dos archivos de obra"},
        {{"diff", job, Path("missing.e73")}, "missing.e73"},
        {{"diff", job, Path("foreign.e73")}, "El archivo no se corresponde con el configurador utilizado"},
        {{"diff", "--sim", job, job}, "indique un archivo de obra"},
        {{"diff", "--format", "xml", job, job}, "xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QuotedArguments(c.arguments));
        const CtlResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_NE(result.Output().find(c.message), std::string::npos) << result.Output();
    }
}

TEST_F(DiffCtlTest, AgainstTheSimulatorOnlyWhatThePacketsCarryCounts)
{
    const std::string job = NewJob("a.e73", 12);
    // The controller holds the job, as after a send; a name and a value it does not hold differ.
    const std::string other =
        Changed(job, "b.e73",
                {kGeneral + "\\Nombre de la obra=Torre Norte", kCars + "\\0\\Velocidad de la cabina=90",
                 kCars + "\\3\\Velocidad de la cabina=90"});
    const std::vector<std::string> line = {"--sim", "--code", "1234", "--equipment", "1", "--sim-job", job};
    // Puts the subcommand first, then the connection, the extra options and the file.
    auto diff = [&](const std::string& file, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments = {"diff"};
        arguments.insert(arguments.end(), line.begin(), line.end());
        arguments.insert(arguments.end(), more.begin(), more.end());
        arguments.push_back(file);
        return Run(arguments);
    };
    const CtlResult equal = diff(job);
    EXPECT_EQ(equal.exitCode, 0) << equal.err;
    EXPECT_EQ(equal.out, "");
    EXPECT_NE(equal.err.find("Validando el paquete 2 de configuración..."), std::string::npos) << equal.err;

    // Car 4's speed is not in car 1's packets: it is not listed.
    const CtlResult differs = diff(other);
    EXPECT_EQ(differs.exitCode, 1) << differs.err;
    // The file is on the left and the controller on the right. Three values were changed but only
    // two are listed: the name, and car 1's speed of 90 against 60.
    EXPECT_EQ(differs.out, kGeneral + "\\Nombre de la obra\t\"Torre Norte\"\t\"Configuracion Vacía\"\n" +
                               kCars + "\\0\\Velocidad de la cabina\t90\t60\n");
    const CtlResult json = diff(other, {"--format", "json"});
    EXPECT_NE(json.out.find("\"right\": \"equipo 1\""), std::string::npos) << json.out;

    // A controller whose configuration cannot be had is neither equal nor different.
    const CtlResult refused = Run({"diff", "--sim", "--equipment", "1", job});
    // No code is given, so access is denied. Its own exit code keeps a script from taking that for
    // a difference.
    EXPECT_EQ(refused.exitCode, 3) << refused.err;
}

TEST_F(DiffCtlTest, AfterASendOverAPseudoTerminalTheControllerHoldsTheJob)
{
    // One simulator process serves all the runs below, so what send stores is still there for the
    // next diff. Its number equals the job's.
    SimulatorProcess simulator({"--equipment", "2", "--serial", "12"});
    ASSERT_EQ(simulator.PtyPath().rfind("/dev/", 0), 0u) << "simulate --pty printed no device path";
    const std::string job = Changed(NewJob("a.e73", 12), "b.e73", {kGeneral + "\\Nombre de parada\\0=PB"});
    const std::vector<std::string> line = {"--port", simulator.PtyPath(), "--equipment", "2", "--code",
                                           "1234"};
    auto run = [&](std::vector<std::string> arguments) {
        // Inserts the connection right behind the subcommand, so the list must hold at least that
        // one element.
        arguments.insert(arguments.begin() + 1, line.begin(), line.end());
        return Run(arguments);
    };
    const std::string fresh = NewJob("fresh.e73", 12);
    const CtlResult before = run({"diff", job});
    EXPECT_EQ(before.exitCode, 1) << before.err;
    // Only this line is looked for, as the controller's initial configuration may differ from the
    // job elsewhere too.
    EXPECT_NE(before.out.find(kGeneral + "\\Nombre de parada\\0\t\"PB\"\t"), std::string::npos) << before.out;

    ASSERT_EQ(run({"send", "--yes", job}).exitCode, 0);
    const CtlResult after = run({"diff", job});
    EXPECT_EQ(after.exitCode, 0) << after.out << after.err;
    // The unchanged job now differs in just the stop name that was sent, which shows that the
    // equality above comes from the controller's contents.
    const CtlResult other = run({"diff", fresh});
    EXPECT_EQ(other.exitCode, 1);
    EXPECT_EQ(other.out, kGeneral + "\\Nombre de parada\\0\t\"??\"\t\"PB\"\n");
}

} // namespace
