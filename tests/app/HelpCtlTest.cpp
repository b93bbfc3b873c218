// vtx73ctl's help and its refusals of a command line, in Spanish, with the option and subcommand names
// that scripts type kept as they are.

#include "CtlRunner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks the texts a user reads when asking for help or mistyping a command. Help is a success on
// standard output; a refusal exits with 2 and writes two lines to standard error, the reason and
// the help to consult. The list of subcommands is read from the tool's own help, so the language
// check runs over what the tool really offers.
class HelpCtlTest : public CtlTest
{
protected:
    /// The subcommands the tool's help lists, in order.
    std::vector<std::string> Subcommands() const
    {
        const std::vector<std::string> lines = Lines(Run({"--help"}).out);
        std::vector<std::string> names;
        // Option lines are indented by two blanks as well, so lines count only after the
        // "Subcomandos:" heading.
        bool listing = false;
        for (const std::string& line : lines) {
            if (line == "Subcomandos:") {
                listing = true;
            } else if (listing && line.rfind("  ", 0) == 0) {
                // Takes the text from column 2 up to the next blank: in "  get   ..." that blank
                // is at 5, which leaves three characters. A line indented deeper would give an
                // empty name and fail the comparison with the expected list.
                names.push_back(line.substr(2, line.find(' ', 2) - 2));
            }
        }
        return names;
    }
};

// The headings and words the command-line library writes by itself in English.
const char* const kEnglish[] = {"Usage",    "Options", "Positionals", "Subcommands",
                                "REQUIRED", "Needs:",  "Excludes:",   "Print this help",
                                "TEXT",     "INT",     "Run with",    "is required"};

TEST_F(HelpCtlTest, EveryHelpIsInSpanish)
{
    const std::vector<std::string> subcommands = Subcommands();
    const std::vector<std::string> expected = {
        "new",     "get",    "set",          "validate",    "diff",         "encode",   "decode",
        "frame",   "parse",  "report",       "label",       "definition",   "info",     "send",
        "receive", "events", "clear-events", "clear-times", "clear-config", "set-code", "simulate"};
    // Compares order as well as names, so a new subcommand has to be entered above at its place.
    // EXPECT lets the loop below still check each help that was listed.
    EXPECT_EQ(subcommands, expected);

    const CtlResult top = Run({"--help"});
    EXPECT_EQ(top.exitCode, 0);
    EXPECT_EQ(top.out.rfind("vtx73ctl: herramienta de línea de órdenes", 0), 0u) << top.out;
    EXPECT_NE(top.out.find("\nUso: vtx73ctl [OPCIONES] SUBCOMANDO\n"), std::string::npos) << top.out;
    EXPECT_NE(top.out.find("  --edition BAS|HV|MDX "), std::string::npos) << top.out;
    for (const std::string& name : subcommands) {
        SCOPED_TRACE(name);
        const CtlResult help = Run({name, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        // Help that was asked for is no error, so nothing may go to standard error.
        EXPECT_EQ(help.err, "");
        // The line break in front ties the text to the start of a line.
        EXPECT_NE(help.out.find("\nUso: vtx73ctl " + name + " [OPCIONES]"), std::string::npos) << help.out;
        EXPECT_NE(
            help.out.find("\nOpciones:\n  -h,--help                     Muestra esta ayuda y termina\n"),
            std::string::npos)
            << help.out;
        // A plain search that heeds case: "TEXT" as a value name fails, while the lower-case
        // "text" among the report formats is allowed.
        for (const char* word : kEnglish) {
            EXPECT_EQ(help.out.find(word), std::string::npos) << word << " in\n" << help.out;
        }
    }
}

TEST_F(HelpCtlTest, HelpKeepsTheNamesAndSaysWhatTheyTake)
{
    const struct
    {
        std::string subcommand;
        // The word for a required item agrees with what it describes: OBLIGATORIO for an argument,
        // OBLIGATORIA for an option. Each part is looked for on its own, so their order is not
        // checked.
        std::vector<std::string> lines; ///< parts of the help, each at the start of its line
    } cases[] = {
        {"get",
         {"Uso: vtx73ctl get [OPCIONES] ARCHIVO RUTA...", "  ARCHIVO OBLIGATORIO ",
          "  RUTA ... OBLIGATORIO "}},
        {"set",
         {"Uso: vtx73ctl set [OPCIONES] ARCHIVO RUTA=VALOR...", "  -o,--output SALIDA ", "  --force "}},
        {"report",
         {"Uso: vtx73ctl report [OPCIONES] ARCHIVO", "  --equipment N (0 a 6) OBLIGATORIA",
          "  --format text|html|pdf "}},
        {"diff", {"Uso: vtx73ctl diff [OPCIONES] [ARCHIVO...]"}},
        // A flag takes no value: nothing stands between its name and what it excludes.
        {"definition",
         {"  --dump Excluye: --pack --unpack --output\n", "  --pack ENTRADA Excluye: --dump --unpack\n"}},
        {"info",
         {"  --port DISPOSITIVO Excluye: --modem", "  --modem DISPOSITIVO Necesita: --number Excluye: --port",
          "  --stop-bits 1|2 ", "  --code-file ARCHIVO "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.subcommand);
        // The line break put in front lets the first line of the help be found by the same search
        // as the others.
        const std::string help = "\n" + Run({c.subcommand, "--help"}).out;
        for (const std::string& line : c.lines) {
            EXPECT_NE(help.find("\n" + line), std::string::npos) << line << " in" << help;
        }
    }
}

TEST_F(HelpCtlTest, ARefusedCommandLineIsToldInSpanishWithItsHelp)
{
    // A real file, so that the cases using it are refused for their command line and not for a
    // missing job.
    const std::string job = NewJob("obra.e73");
    // The prefix of the message and the help it points to go together: a fault before or in the
    // subcommand's name, or in a global option, belongs to vtx73ctl, a later one to the
    // subcommand. An option left out, an option without its value and a value out of range each
    // have their own wording.
    const struct
    {
        std::vector<std::string> arguments;
        std::string message; ///< the first line of standard error
        std::string help;    ///< whose help the second line points to
    } cases[] = {
        {{}, "vtx73ctl: falta el subcomando", "vtx73ctl"},
        {{"borrar"}, "vtx73ctl: 'borrar' no es un subcomando de vtx73ctl", "vtx73ctl"},
        {{"--edition", "XX", "new", "-o", Path("x.e73")},
         "vtx73ctl: --edition: 'XX' no es ninguno de BAS|HV|MDX",
         "vtx73ctl"},
        {{"get"}, "vtx73ctl get: falta el argumento ARCHIVO", "vtx73ctl get"},
        {{"get", job}, "vtx73ctl get: falta el argumento RUTA", "vtx73ctl get"},
        {{"report", job}, "vtx73ctl report: falta la opción obligatoria --equipment", "vtx73ctl report"},
        {{"report", "--equipment", "7", job},
         "vtx73ctl report: --equipment: el valor 7 está fuera del rango 0 a 6",
         "vtx73ctl report"},
        {{"report", "--equipment", "uno", job},
         "vtx73ctl report: --equipment: 'uno' no es un número entero",
         "vtx73ctl report"},
        {{"report", "--equipment", "1", "--format", "doc", job},
         "vtx73ctl report: --format: 'doc' no es ninguno de text|html|pdf",
         "vtx73ctl report"},
        {{"info", "--equipment"}, "vtx73ctl info: --equipment: falta su valor, N (0 a 6)", "vtx73ctl info"},
        {{"info", "--port", "/dev/null", "--modem", "/dev/null", "--number", "1"},
         "vtx73ctl info: --port no se puede usar junto con --modem",
         "vtx73ctl info"},
        {{"info", "--modem", "/dev/null"},
         "vtx73ctl info: --modem necesita también --number",
         "vtx73ctl info"},
        {{"get", job, "x", "--bogus"}, "vtx73ctl get: no se esperaba el argumento --bogus", "vtx73ctl get"},
        {{"validate", job, job},
         "vtx73ctl validate: no se esperaba el argumento " + job,
         "vtx73ctl validate"},
        {{"diff", job, job, job},
         "vtx73ctl diff: ARCHIVO: admite a lo sumo 2 valores y recibió 3",
         "vtx73ctl diff"},
        {{"frame", "--link", "car", "--hex", "76", "--hex", "77"},
         "vtx73ctl frame: --hex: admite a lo sumo 1 valor y recibió 2",
         "vtx73ctl frame"},
        {{"encode", "--equipment", "1", "--packet", "x", job},
         "vtx73ctl encode: --packet: 'x' no es un número entero",
         "vtx73ctl encode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QuotedArguments(c.arguments));
        const CtlResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        // Compares all of standard error, so neither a third line nor the library's English text
        // can slip in.
        EXPECT_EQ(result.err, c.message + "\nAyuda: " + c.help + " --help\n");
    }
}

TEST_F(HelpCtlTest, NumbersAreReadInDecimal)
{
    // A leading zero does not make a number octal: "010" is ten.
    const std::string job = Path("obra.e73");
    // Read as octal, "010" would be 8 and the next check would print that instead of 10.
    ASSERT_EQ(Run({"new", "--number", "010", "-o", job}).exitCode, 0);
    EXPECT_EQ(Run({"get", job, "Configuración de obra\\Configuración general\\Número de serie"}).out, "10\n");
    // A plus sign and a leading zero are both accepted, and "+02" is car 2. The option's range
    // check of 0 to 6 has to cope with this spelling too.
    const CtlResult report = Run({"report", "--equipment", "+02", job});
    ASSERT_EQ(report.exitCode, 0) << report.err;
    // The blank after the 2 keeps a longer number, such as 20, from matching.
    EXPECT_NE(report.out.find("Cabina número:             2 "), std::string::npos);
}

} // namespace
