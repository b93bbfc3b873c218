// vtx73ctl's outputs that cannot be written: standard output or the file of -o on a full device, and a file
// cut short by the file-size limit. Each is a failure (exit 2) that names where the output was going and
// why, said once, and never a success with the output lost.

#include "CtlRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kGeneral = "Configuración de obra\\Configuración general";
const std::string kFull = "/dev/full";
const std::string kNoSpace = "no queda espacio en el dispositivo";

class OutputFailureCtlTest : public CtlTest
{
protected:
    void SetUp() override
    {
        CtlTest::SetUp();
        if (!fs::exists(kFull)) {
            GTEST_SKIP() << "no /dev/full here";
        }
    }

    /// How many times `part` stands in `text`.
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t count = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
            ++count;
        }
        return count;
    }
};

TEST_F(OutputFailureCtlTest, AFullStandardOutputIsNamedOnceAndExitsTwo)
{
    const std::string job = NewJob("obra.e73");
    const std::string other = Path("otra.e73");
    ASSERT_EQ(Run({"set", job, kGeneral + "\\Cantidad de paradas=5", "-o", other}).exitCode, 0);
    const std::string generic = ": no se pudo escribir en la salida estándar: " + kNoSpace + "\n";
    const struct
    {
        std::vector<std::string> arguments;
        std::string message; ///< the last line of standard error
    } cases[] = {
        {{"get", job, kGeneral + "\\Cantidad de paradas"}, "vtx73ctl get" + generic},
        {{"info", "--sim", "--code", "1234"}, "vtx73ctl info" + generic},
        {{"events", "--sim", "--code", "1234", "--equipment", "0"}, "vtx73ctl events" + generic},
        {{"definition", "--dump"},
         "vtx73ctl definition: no se pudo escribir la definición en la salida estándar: " + kNoSpace + "\n"},
        {{"report", "--equipment", "1", job},
         "vtx73ctl report: no se pudo escribir el reporte en la salida estándar: " + kNoSpace + "\n"},
        {{"report", "--equipment", "0", "--format", "html", job},
         "vtx73ctl report: no se pudo escribir el reporte en la salida estándar: " + kNoSpace + "\n"},
        {{"encode", "--equipment", "1", "--packet", "1", job}, "vtx73ctl encode" + generic},
        // A listing whose command would exit 1 for "they differ" fails as a write first.
        {{"diff", job, other},
         "vtx73ctl diff: no se pudo escribir las diferencias en la salida estándar: " + kNoSpace + "\n"},
        {{"frame", "--link", "car", "--hex", "76"}, "vtx73ctl frame" + generic},
        {{"report", "--help"},
         "vtx73ctl: no se pudo escribir la ayuda en la salida estándar: " + kNoSpace + "\n"},
        {{"--version"}, "vtx73ctl: no se pudo escribir la versión en la salida estándar: " + kNoSpace + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QuotedArguments(c.arguments));
        const CtlResult result = RunWithOutputTo(c.arguments, kFull);
        EXPECT_EQ(result.exitCode, 2) << result.err;
        const std::vector<std::string> lines = Lines(result.err);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back() + "\n", c.message) << result.err;
        EXPECT_EQ(Count(result.err, "no se pudo escribir"), 1u) << result.err;
    }
}

TEST_F(OutputFailureCtlTest, AFullDeviceAsTheOutputFileIsNamedWithItsReason)
{
    const std::string job = NewJob("obra.a73");
    WriteWholeFile(Path("plano.ini"), "[Rele - Nombre]\n000=Sin función\n");
    const std::string definition = std::string(VTX73_BIN_DIR) + "/vtx73-hv.cfg";
    const struct
    {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"report", "--equipment", "1", "-o", kFull, job}, "vtx73ctl report: no se pudo escribir el reporte"},
        {{"report", "--equipment", "1", "--format", "html", "-o", kFull, job},
         "vtx73ctl report: no se pudo escribir el reporte"},
        // Qt's PDF writer does not see a full disk by itself.
        {{"report", "--equipment", "1", "--format", "pdf", "-o", kFull, job},
         "vtx73ctl report: no se pudo escribir el reporte"},
        {{"label", "--controller", "car1", "-o", kFull, job},
         "vtx73ctl label: no se pudo escribir la etiqueta"},
        {{"label", "--controller", "coordinator", "--format", "pdf", "-o", kFull, job},
         "vtx73ctl label: no se pudo escribir la etiqueta"},
        {{"definition", "--unpack", definition, "-o", kFull},
         "vtx73ctl definition: no se pudo escribir el texto plano"},
        {{"definition", "--pack", Path("plano.ini"), "-o", kFull},
         "vtx73ctl definition: no se pudo escribir el archivo de definición de programa"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QuotedArguments(c.arguments));
        const CtlResult result = Run(c.arguments);
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message + " en '/dev/full': " + kNoSpace + "\n");
        EXPECT_TRUE(fs::is_character_file(kFull));
    }
}

TEST_F(OutputFailureCtlTest, AFileCutShortIsNotLeftBehind)
{
    // The file-size limit stops the write part way, on a plain file of the test's folder; the shell
    // ignores the limit's signal so that the write fails as on a full disk (dash counts in 512 bytes).
    const std::string job = NewJob("obra.e73");
    const std::string limit = "trap '' XFSZ; ulimit -f 1";
    const struct
    {
        std::vector<std::string> arguments;
        std::string file;
        std::string message;
    } cases[] = {
        {{"report", "--equipment", "1", "-o", Path("reporte.txt"), job},
         "reporte.txt",
         "vtx73ctl report: no se pudo escribir el reporte en '" + Path("reporte.txt") +
             "': el archivo es demasiado grande\n"},
        {{"label", "--controller", "car2", "-o", Path("etiqueta.svg"), job},
         "etiqueta.svg",
         "vtx73ctl label: no se pudo escribir la etiqueta en '" + Path("etiqueta.svg") +
             "': el archivo es demasiado grande\n"},
        // The limit stops the PDF while it is made, before it is stored: a PDF cut short is not one.
        {{"report", "--equipment", "1", "--format", "pdf", "-o", Path("reporte.pdf"), job},
         "reporte.pdf",
         "vtx73ctl report: no se pudo generar el reporte en PDF\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CtlResult result = RunWithOutputTo(c.arguments, "/dev/null", limit);
        EXPECT_EQ(result.exitCode, 2) << result.err;
        EXPECT_EQ(result.err, c.message);
        EXPECT_FALSE(fs::exists(Path(c.file))) << "a cut-short output was left behind";
    }
    // Without the limit the same outputs are written whole.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.arguments).exitCode, 0) << c.file;
        EXPECT_GT(fs::file_size(Path(c.file)), 512u) << c.file;
    }
}

} // namespace
