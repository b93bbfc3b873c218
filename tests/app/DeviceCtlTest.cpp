// vtx73ctl's device commands against the in-process controller simulator, run as a user runs them.

#include "CtlRunner.h"

#include "support/StringTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Start of the paths to the job's general values. The doubled backslash is one separator in the
// path. The text also turns up in the read-back message checked below, so it has to match the
// tool's spelling exactly.
const std::string kGeneral = "Configuración de obra\\Configuración general";

// Runs device commands and judges them by exit code, standard output and standard error, kept
// apart because results go to the first stream and progress and refusals to the second. Device()
// supplies the simulator and the code it accepts; a test about a missing, wrong or differently
// supplied code calls Run() itself. Equipment 0 is the coordinator and the other numbers are cars.
// Exit code 1 stands for an exchange that was refused or did not match, 2 for a command that could
// not be started as given.
class DeviceCtlTest : public CtlTest
{
protected:
    /// A device command against the simulator with the factory access code.
    CtlResult Device(std::vector<std::string> arguments) const
    {
        // Added at the end, so a global option such as --edition stays ahead of the subcommand.
        // The vector is a copy, which leaves the case tables untouched.
        arguments.insert(arguments.end(), {"--sim", "--code", "1234"});
        return Run(arguments);
    }

    std::string Get(const std::string& file, const std::string& path) const
    {
        // One path per call, so the output is that value and a line break, as in "4711\n".
        CtlResult result = Run({"get", file, path});
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    }
};

} // namespace

TEST_F(DeviceCtlTest, InfoPrintsTheResultDialogLines)
{
    // The coordinator has no "Cabina:" row, so it prints three lines where a car prints four.
    const struct
    {
        std::vector<std::string> arguments;
        std::vector<std::string> labels; ///< the rows shown, in order
        std::string equipment;           ///< how "Equipo:" starts
    } cases[] = {
        {{"info", "--equipment", "3"}, {"Equipo:", "N° Serie:", "Versión:", "Cabina:"}, "Equipo: LMR73"},
        {{"info", "--equipment", "0"}, {"Equipo:", "N° Serie:", "Versión:"}, "Equipo: BRN73"},
        {{"--edition", "MDX", "info", "--equipment", "6"},
         {"Equipo:", "N° Serie:", "Versión:", "Cabina:"},
         "Equipo: LMR73"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        CtlResult result = Device(c.arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<std::string> lines = Lines(result.out);
        // Has to stop the test on a mismatch: the loop indexes the labels by output line and would
        // run past their end.
        ASSERT_EQ(lines.size(), c.labels.size()) << result.out;
        for (size_t i = 0; i < lines.size(); ++i) {
            // rfind with position 0 can match only at the start, so this is a prefix test. The
            // added blank makes sure the label ends there.
            EXPECT_EQ(lines[i].rfind(c.labels[i] + " ", 0), 0u) << lines[i];
        }
        EXPECT_EQ(lines[0].rfind(c.equipment, 0), 0u) << lines[0];
        // Without --serial the simulated controller has number 0, shown with five digits.
        EXPECT_EQ(lines[1], "N° Serie: 00000");
        // The progress texts go to standard error.
        EXPECT_NE(result.err.find("Pidiendo información del equipo..."), std::string::npos);
    }
    // The number given to the simulator comes back padded, 42 as 00042.
    CtlResult car = Device({"info", "--equipment", "6", "--serial", "42"});
    EXPECT_EQ(Lines(car.out).back(), "Cabina: 6");
    EXPECT_EQ(Lines(car.out)[1], "N° Serie: 00042");
    // The MDX case in the table checks only how the line starts; this one looks for the edition's
    // suffix. at(0) throws on empty output instead of reading past the end.
    CtlResult mdx = Device({"--edition", "MDX", "info", "--equipment", "2"});
    EXPECT_NE(Lines(mdx.out).at(0).find("-MDX"), std::string::npos) << mdx.out;
}

TEST_F(DeviceCtlTest, FailuresExitWithTheResultsMessage)
{
    // The second case gives no code at all and is denied like a wrong one, which needs VTX73_CODE
    // to be unset. The empty message of the 99999 case is found in any text, so that case checks
    // just the exit code and the empty output.
    const struct
    {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    } cases[] = {
        {{"info", "--sim", "--code", "1111"}, 1, "Acceso Denegado - Código erróneo."},
        {{"info", "--sim"}, 1, "Acceso Denegado - Código erróneo."},
        {{"info", "--code", "1234"}, 2, "indique --sim, --port o --modem"},
        {{"clear-events", "--sim", "--code", "99999"}, 2, ""},
        {{"set-code", "--sim", "--code", "1234"}, 2, "--new-code"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.size());
        // Not Device(), which would add the very options these cases leave out or get wrong.
        CtlResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_TRUE(result.out.empty()) << result.out;
    }
    // The code is never written, whatever was typed.
    CtlResult result = Run({"info", "--sim", "--code", "1111"});
    EXPECT_EQ(result.err.find("1111"), std::string::npos) << result.err;
}

TEST_F(DeviceCtlTest, EventsAsTheRecordsDialogListsThem)
{
    for (int equipment : {0, 4}) {
        SCOPED_TRACE(equipment);
        CtlResult result = Device({"events", "--equipment", std::to_string(equipment)});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        const std::vector<std::string> lines = Lines(result.out);
        const bool car = equipment != 0;
        // Lines before the first event: title, event count, time switched on and column heading
        // make 4, and a car's hours and operations bring it to 6. The heading is thus at head - 1.
        const size_t head = car ? 6 : 4;
        ASSERT_GE(lines.size(), head);
        EXPECT_EQ(lines[0], car ? "Registros del Controlador de la cabina 4" : "Registros del Coordinador");
        EXPECT_EQ(lines[1].rfind("Eventos: ", 0), 0u);
        EXPECT_EQ(lines[2].rfind("Tiempo encendido: ", 0), 0u);
        EXPECT_NE(lines[2].find(" días"), std::string::npos);
        if (car) {
            EXPECT_EQ(lines[3].rfind("Horas: ", 0), 0u);
            EXPECT_EQ(lines[4].rfind("Operaciones: ", 0), 0u);
        }
        EXPECT_EQ(lines[head - 1], "Número\tOrigen\tParada\tTipo\tDescripción");
        // One row per event, numbered from the count down to 1.
        const int count = std::stoi(lines[1].substr(9));
        ASSERT_EQ(lines.size(), head + static_cast<size_t>(count));
        // With a count of 3 the rows start with 3, 2 and 1. With 0 there is no row, and the check
        // above allows nothing after the heading.
        for (int i = 0; i < count; ++i) {
            const std::string& row = lines[head + static_cast<size_t>(i)];
            EXPECT_EQ(row.substr(0, row.find('\t')), std::to_string(count - i)) << row;
        }
        EXPECT_NE(result.err.find("Validando contador recibido..."), std::string::npos) << result.err;
    }
}

TEST_F(DeviceCtlTest, SendVerifiesWhatTheControllerHolds)
{
    const std::string job = NewJob("job.e73", 321);
    CtlResult sent = Device({"send", job, "--equipment", "1", "--verify"});
    EXPECT_EQ(sent.exitCode, 0) << sent.err;
    // The first text belongs to the sending, the second to the read-back that --verify adds.
    EXPECT_NE(sent.err.find("Validando respuesta del paquete 2 de configuración..."), std::string::npos);
    EXPECT_NE(sent.err.find("Validando el paquete 2 de configuración..."), std::string::npos);

    // A job name ending in a blank comes back without it: the read-back names the value.
    const std::string blank = Path("blank.e73");
    // The file has to keep the trailing blank, or there would be nothing to differ from what is
    // read back.
    ASSERT_EQ(Run({"set", job, kGeneral + "\\Nombre de la obra=Torre Sur ", "-o", blank}).exitCode, 0);
    CtlResult differs = Device({"send", blank, "--equipment", "1", "--verify"});
    EXPECT_EQ(differs.exitCode, 1);
    EXPECT_NE(
        differs.err.find(kGeneral + "\\Nombre de la obra: se envió \"Torre Sur \", se leyó \"Torre Sur\""),
        std::string::npos)
        << differs.err;
    // Without --verify the same send succeeds.
    EXPECT_EQ(Device({"send", blank, "--equipment", "1"}).exitCode, 0);
}

TEST_F(DeviceCtlTest, ControllerOfAnotherJobIsSentToOnlyWithYes)
{
    // Job number 7 against controller number 8 raises the question. The test above sends job 321
    // without --serial and gets through without --yes.
    const std::string job = NewJob("job.e73", 7);
    CtlResult refused = Device({"send", job, "--equipment", "2", "--serial", "8"});
    EXPECT_EQ(refused.exitCode, 1);
    // Without --yes the tool writes the question together with its own answer, No, and goes no
    // further.
    EXPECT_NE(refused.err.find("¿Está seguro que desea continuar? No"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("No está conectado al equipo correcto"), std::string::npos) << refused.err;
    // Shows that the refusal comes before the first packet, so the other job's controller is left
    // as it was.
    EXPECT_EQ(refused.err.find("Enviando paquete"), std::string::npos);

    CtlResult accepted = Device({"send", job, "--equipment", "2", "--serial", "8", "--yes"});
    EXPECT_EQ(accepted.exitCode, 0) << accepted.err;
    EXPECT_NE(accepted.err.find("¿Está seguro que desea continuar? Sí"), std::string::npos);
}

TEST_F(DeviceCtlTest, ReceiveStoresTheControllersJob)
{
    const std::string held = Path("held.e73");
    // NewJob writes new.e73 with number 4711, and set stores the named job as held.e73, which
    // --sim-job then puts into the controller.
    ASSERT_EQ(
        Run({"set", NewJob("new.e73", 4711), kGeneral + "\\Nombre de la obra=Edificio Norte", "-o", held})
            .exitCode,
        0);
    const std::string out = Path("received.e73");
    CtlResult received = Device({"receive", "--sim-job", held, "--equipment", "1", "-o", out});
    ASSERT_EQ(received.exitCode, 0) << received.err;
    // A number and a text are both read from the stored file, so the check covers the way from the
    // controller to the disk.
    EXPECT_EQ(Get(out, kGeneral + "\\Número de serie"), "4711\n");
    EXPECT_EQ(Get(out, kGeneral + "\\Nombre de la obra"), "Edificio Norte\n");

    // A controller with a factory configuration: a default job comes back.
    const std::string fresh = Path("fresh.e73");
    CtlResult factory = Device({"receive", "--equipment", "2", "-o", fresh});
    ASSERT_EQ(factory.exitCode, 0) << factory.err;
    EXPECT_EQ(Get(fresh, kGeneral + "\\Número de serie"), "0\n");
}

TEST_F(DeviceCtlTest, ClearingAndTheCodeChange)
{
    // The refused clear-config must not reach "Enviando orden", which shows that nothing was
    // ordered. The confirmed one must not ask for a code, as --code already gave it. For set-code
    // the unwanted text is the new code itself, which must not be echoed.
    const struct
    {
        std::vector<std::string> arguments;
        int exitCode;
        std::string shown;    ///< on standard error
        std::string notShown; ///< never on standard error
    } cases[] = {
        {{"clear-events", "--equipment", "1"}, 0, "Enviando borrado de eventos...", "Error"},
        {{"clear-times", "--equipment", "0"}, 0, "Enviando borrado de tiempos...", "Error"},
        {{"clear-config", "--equipment", "3"}, 1, "con este programa? No", "Enviando orden"},
        {{"clear-config", "--equipment", "3", "--yes"},
         0,
         "Enviando orden de borrado de configuración del equipo...",
         "Ingrese código"},
        {{"set-code", "--equipment", "5", "--new-code", "4321"},
         0,
         "Validando respuesta del equipo...",
         "4321"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        // set-code gets both codes this way: 4321 from the table as the new one and 1234 from
        // Device() as the current one.
        CtlResult result = Device(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_NE(result.err.find(c.shown), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find(c.notShown), std::string::npos) << result.err;
    }
}

TEST_F(DeviceCtlTest, TheAccessCodeComesFromAPrivateFileOrTheEnvironmentAndTheCommandLineWarns)
{
    const std::string codeFile = Path("codigo");
    {
        // The inner block closes the stream, so the code is on disk before the tool reads it. The
        // line break after the digits must not count as part of the code.
        std::ofstream file(codeFile);
        file << "1234\n";
    }
    // A file others may read is refused before anything is sent.
    std::filesystem::permissions(codeFile, std::filesystem::perms(0644));
    CtlResult open = Run({"info", "--sim", "--code-file", codeFile});
    EXPECT_EQ(open.exitCode, 2);
    EXPECT_NE(open.err.find("chmod 600"), std::string::npos) << open.err;
    EXPECT_EQ(open.out, "");
    std::filesystem::permissions(codeFile, std::filesystem::perms(0600));
    // The same file passes once only its owner can read it. No warning is expected, since the code
    // itself is not on the command line.
    CtlResult fromFile = Run({"info", "--sim", "--code-file", codeFile});
    EXPECT_EQ(fromFile.exitCode, 0) << fromFile.err;
    EXPECT_EQ(fromFile.err.find("lo ve"), std::string::npos) << fromFile.err;

    ::setenv("VTX73_CODE", "1234", 1);
    // Run() has to hand this process's environment on to the tool. Both results are collected
    // before the variable is removed and checked afterwards.
    CtlResult fromEnvironment = Run({"info", "--sim"});
    ::setenv("VTX73_CODE", "12x", 1);
    CtlResult badEnvironment = Run({"info", "--sim"});
    ::unsetenv("VTX73_CODE");
    EXPECT_EQ(fromEnvironment.exitCode, 0) << fromEnvironment.err;
    // A value that is not all digits is refused as a usage error that names the variable, not as a
    // denial by the controller.
    EXPECT_EQ(badEnvironment.exitCode, 2);
    EXPECT_NE(badEnvironment.err.find("VTX73_CODE"), std::string::npos) << badEnvironment.err;

    // Still taken on the command line, for scripts, with a word about who can see it.
    CtlResult fromCommandLine = Device({"info"});
    // The warning goes to standard error and does not change the exit code, so existing scripts go
    // on working.
    EXPECT_EQ(fromCommandLine.exitCode, 0) << fromCommandLine.err;
    EXPECT_NE(fromCommandLine.err.find("lo ve cualquier usuario"), std::string::npos) << fromCommandLine.err;
}
