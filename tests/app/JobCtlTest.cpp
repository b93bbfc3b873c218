// vtx73ctl new, get, set and validate, run as a user runs them.

#include "CtlRunner.h"

#include "support/Cp1252.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Creates, reads, changes and validates job files by running the program, then checks exit codes,
// messages and often the raw bytes of the file. A test usually makes a job with NewJob, runs set
// or validate on it and reads it again with get. Exit code 1 means that the command understood its
// input and refused it or found faults, and 2 means wrong usage or a file that cannot be read or
// written. A rule behind many tests is that a failed command leaves the existing file as it was.
// Expected messages come partly from the program's string table, so they follow its wording.
const std::string kGeneral = "Configuración de obra\\Configuración general";
// Index 0 in the path is car 1.
const std::string kCar1 = "Configuración de obra\\Configuración particular de un controlador de cabina\\0";

class JobCtlTest : public CtlTest
{
};

TEST_F(JobCtlTest, NewThenGetRoundTrips)
{
    const std::string job = NewJob("obra.e73", 5);
    // Job files hold Windows-1252 text with CRLF line ends, so the UTF-8 literal is converted
    // before it is compared with raw bytes. The match at position 0 means that the header is the
    // first thing in the file.
    EXPECT_EQ(ReadWholeFile(job).rfind(Utf8ToCp1252("[Configuración de obra]\r\nProducto=VTX73\r\n"), 0), 0u);

    CtlResult get = Run({"get", job, kGeneral + "\\Número de serie", kGeneral + "\\Cantidad de paradas",
                         kGeneral + "\\Con Coordinador", kGeneral + "\\Nombre de la obra",
                         "Configuración de obra\\Versión"});
    ASSERT_EQ(get.exitCode, 0) << get.err;
    // get prints one value per line in the order of the paths, with text unquoted. Only the number
    // was chosen here; the other values are what a new job starts with.
    EXPECT_EQ(get.out, "5\n16\nSI\n" + LoadText(34600) + "\n1.1\n");
    EXPECT_EQ(get.err, "");

    // Without --number the job is number 0.
    const std::string zero = Path("cero.e73");
    ASSERT_EQ(Run({"new", "-o", zero}).exitCode, 0);
    EXPECT_EQ(Run({"get", zero, kGeneral + "\\Número de serie"}).out, "0\n");
}

TEST_F(JobCtlTest, RefusedValuesStoreNothing)
{
    const std::string job = NewJob("obra.e73");
    const std::string before = ReadWholeFile(job);
    const struct
    {
        std::string assignment;
        int exitCode;
        const char* inMessage;
    } cases[] = {
        {kGeneral + "\\Cantidad de paradas=41", 1, "el valor 41 está fuera del rango 2 a 40"},
        {kGeneral + "\\Cantidad de paradas=1", 1, "fuera del rango"},
        {kGeneral + "\\Número de serie=99999999999", 1, "fuera de rango"},
        {kGeneral + "\\Nombre de parada\\0=ABC", 1, "más de 2 caracteres"},
        {kGeneral + "\\Nombre de la obra=Torre \xE2\x98\x83", 1, "Windows-1252"},
        // A line break would end the value's line and start a section or key of its own.
        {kGeneral +
             "\\Nombre de la obra=A\n[Configuración de obra\\Configuración general]\nCantidad de paradas=5",
         1, "carácter de control"},
        {kGeneral + "\\Nombre de la obra=A\rB", 1, "carácter de control"},
        {kGeneral + "\\Nombre de la obra=A\tB", 1, "carácter de control"},
        {kGeneral + "\\Cantidad de paradas=tres", 2, "'tres' no es un número entero decimal"},
        // Numbers are read as the job file reads them: zero only when the text starts with the digit.
        {kGeneral + "\\Cantidad de paradas=-0", 2, "número entero decimal"},
        {kGeneral + "\\Cantidad de paradas= 0", 2, "número entero decimal"},
        {kGeneral + "\\Cantidad de paradas=", 2, "número entero"},
        {kGeneral + "\\Con Coordinador=si", 2, "'si' no es SI ni NO"},
        {kGeneral + "\\No existe=3", 2, "no existe la ruta"},
        // The header says whose file it is: set would leave a file that no longer opens.
        {"Configuración de obra\\Producto=OTRO", 2, "cabecera"},
        {"Configuración de obra\\Versión=9.9", 2, "cabecera"},
        {kGeneral + "=3", 2, "grupo"},
        {kGeneral + "\\Cantidad de paradas", 2, "RUTA=VALOR"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assignment);
        // A valid value beside the refused one is not stored either.
        CtlResult result = Run({"set", job, kGeneral + "\\Cantidad de cabinas=2", c.assignment});
        EXPECT_EQ(result.exitCode, c.exitCode) << result.err;
        EXPECT_NE(result.err.find(c.inMessage), std::string::npos) << result.err;
        EXPECT_EQ(ReadWholeFile(job), before) << "the job file changed";
    }
}

TEST_F(JobCtlTest, SetThenGet)
{
    const std::string job = NewJob("obra.e73", 3);
    const std::string before = ReadWholeFile(job);
    const std::string out = Path("copia.e73");
    // The first stop of car 1's shaft may exceed the old number of stops: limits are checked once every
    // value is in, whatever the order.
    CtlResult set = Run({"set", job, kGeneral + "\\Cabina\\0\\Primera parada del pasadizo=30",
                         kGeneral + "\\Cantidad de paradas=35", kGeneral + "\\Nombre de parada\\0=PB",
                         kGeneral + "\\Nombre de la obra=Edificio Ñandú", kGeneral + "\\Con Coordinador=NO",
                         kCar1 + "\\Velocidad de la cabina=90", "-o", out});
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(ReadWholeFile(job), before) << "-o leaves the input as it was";

    CtlResult get = Run({"get", out, kGeneral + "\\Cabina\\0\\Primera parada del pasadizo",
                         kGeneral + "\\Cantidad de paradas", kGeneral + "\\Nombre de parada\\0",
                         kGeneral + "\\Nombre de la obra", kGeneral + "\\Con Coordinador",
                         kGeneral + "\\Número de serie", kCar1 + "\\Velocidad de la cabina"});
    ASSERT_EQ(get.exitCode, 0) << get.err;
    // The number 3 was not among the assignments; it shows that set carries the untouched values
    // over to the new file.
    EXPECT_EQ(get.out, "30\n35\nPB\nEdificio Ñandú\nNO\n3\n90\n");
    // get answers in UTF-8, so its output cannot show how the text is stored. The raw bytes do:
    // the file has to hold "Ñ" and "ú" as single Windows-1252 bytes.
    EXPECT_NE(ReadWholeFile(out).find(Utf8ToCp1252("Nombre de la obra=Edificio Ñandú\r\n")),
              std::string::npos);

    // The linking step runs before storing: with one car, car controller 1 takes "Función" 2.
    ASSERT_EQ(Run({"set", out, kGeneral + "\\Cantidad de cabinas=1"}).exitCode, 0);
    EXPECT_EQ(Run({"get", out, kCar1 + "\\Función"}).out, "2\n");
}

TEST_F(JobCtlTest, SetReadsANumberAsTheJobFileDoes)
{
    // The leading decimal number counts, after blanks and a sign; what follows it is ignored.
    const std::string job = NewJob("obra.e73");
    // What is stored is the number and not the text: " +7" becomes 7 and "007" loses its zeros.
    // The tab in front of 20 is skipped as a blank, although a tab inside a text value is refused.
    const struct
    {
        std::string text;
        std::string stored;
    } cases[] = {{"12x", "12"}, {" +7", "7"}, {"\t20 paradas", "20"}, {"007", "7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CtlResult set = Run({"set", job, kGeneral + "\\Cantidad de paradas=" + c.text});
        ASSERT_EQ(set.exitCode, 0) << set.err;
        // The line end is part of the searched text, so "12x" stored unchanged would not pass for
        // "12".
        EXPECT_NE(ReadWholeFile(job).find("Cantidad de paradas=" + c.stored + "\r\n"), std::string::npos);
        EXPECT_EQ(Run({"get", job, kGeneral + "\\Cantidad de paradas"}).out, c.stored + "\n");
    }
}

TEST_F(JobCtlTest, ValidateGivesTheReportAndTheOutcome)
{
    // A valid job prints nothing, also where --correct has nothing to correct.
    const std::string job = NewJob("obra.e73");
    // The list holds C strings, so each pass creates a temporary std::string, which the reference
    // keeps alive until the pass ends.
    for (const std::string& equipment : {"0", "1", "6"}) {
        SCOPED_TRACE(equipment);
        CtlResult valid = Run({"validate", "--equipment", equipment, job});
        EXPECT_EQ(valid.exitCode, 0) << valid.err;
        EXPECT_EQ(valid.out, "");
        EXPECT_EQ(valid.err, "");
    }
    CtlResult validCorrected = Run({"validate", "--correct", job});
    EXPECT_EQ(validCorrected.exitCode, 0) << validCorrected.err;
    EXPECT_EQ(validCorrected.out, "");

    // Three cars without coordinator, and car 1 with terminals that need the expansion board.
    ASSERT_EQ(
        Run({"set", job, kGeneral + "\\Con Coordinador=NO", kCar1 + "\\Configuración de bornes=2"}).exitCode,
        0);
    // This finding concerns the whole job and is expected for equipment 0 and 1 alike. The one
    // below concerns car 1's own configuration and is expected for equipment 1 alone.
    const std::string general = LoadText(34502) + "\n";
    const std::string car = TextPrintf(34509, 1, LoadText(252).c_str()) + "\n";

    CtlResult coordinator = Run({"validate", "--equipment", "0", job});
    EXPECT_EQ(coordinator.exitCode, 1);
    EXPECT_EQ(coordinator.out, LoadText(34500) + "\n" + general);

    // Without --equipment the report is the one for car 1: the heading, the general finding and
    // then the car's.
    CtlResult car1 = Run({"validate", job});
    EXPECT_EQ(car1.exitCode, 1);
    EXPECT_EQ(car1.out, LoadText(34500) + "\n" + general + car);

    // With --correct each finding is followed by the text of its correction, indented by four
    // blanks where the finding has two. The exit code stays 1, because the job as stored has
    // faults.
    CtlResult corrected = Run({"validate", "--equipment", "1", "--correct", job});
    EXPECT_EQ(corrected.exitCode, 1);
    EXPECT_EQ(corrected.out, LoadText(34500) + "\n  " + LoadText(34501) + "\n  " + general + "    " +
                                 LoadText(34503) + "\n  " + car + "    " +
                                 TextPrintf(34510, LoadText(251).c_str()) + "\n");

    // Validating corrects nothing in the file.
    EXPECT_EQ(Run({"get", job, kGeneral + "\\Con Coordinador"}).out, "NO\n");

    // An equipment number out of range is wrong usage, exit code 2, and must not look like an
    // invalid job, exit code 1.
    EXPECT_EQ(Run({"validate", "--equipment", "7", job}).exitCode, 2);
}

TEST_F(JobCtlTest, UnknownPathsAndFilesAreUsageErrors)
{
    const std::string job = NewJob("obra.e73");
    CtlResult unknown = Run({"get", job, kGeneral + "\\Cantidad de pisos"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_EQ(unknown.out, "");
    EXPECT_EQ(unknown.err, "vtx73ctl get: no existe la ruta: " + kGeneral + "\\Cantidad de pisos\n");

    // Names are compared exactly, the root included.
    EXPECT_EQ(Run({"get", job, "configuración de obra\\Versión"}).exitCode, 2);
    EXPECT_EQ(Run({"get", job, kGeneral}).exitCode, 2);

    const std::string missing = Path("falta.e73");
    CtlResult absent = Run({"get", missing, kGeneral + "\\Cantidad de paradas"});
    EXPECT_EQ(absent.exitCode, 2);
    EXPECT_NE(absent.err.find("No se puede abrir el archivo " + missing + "."), std::string::npos)
        << absent.err;
    EXPECT_EQ(Run({"validate", missing}).exitCode, 2);
    EXPECT_EQ(Run({"set", missing, kGeneral + "\\Cantidad de paradas=3"}).exitCode, 2);
    EXPECT_FALSE(fs::exists(missing));
}

TEST_F(JobCtlTest, AForeignFileIsRefusedAndReadErrorsAreListed)
{
    const std::string foreign = Path("ajeno.e73");
    // The section name is right and the product name is not, so the product alone makes this file
    // foreign.
    WriteWholeFile(foreign, Utf8ToCp1252("[Configuración de obra]\r\nProducto=OTRO\r\n\r\n"));
    CtlResult refused = Run({"get", foreign, kGeneral + "\\Cantidad de paradas"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("El archivo no se corresponde con el configurador utilizado"),
              std::string::npos)
        << refused.err;

    // Malformed values are listed on standard error and read as their defaults.
    const std::string bad = Path("malo.e73");
    // There is no header section here, and get still accepts the file. 41 is out of range and "si"
    // is not the exact word "SI", so both lines are malformed.
    WriteWholeFile(bad, Utf8ToCp1252("[Configuración de obra\\Configuración general]\r\n"
                                     "Cantidad de paradas=41\r\nCon Coordinador=si\r\n\r\n"));
    CtlResult read = Run({"get", bad, kGeneral + "\\Cantidad de paradas", kGeneral + "\\Con Coordinador"});
    // For get the read errors are only warnings: it prints the defaults 16 and SI and still ends
    // with 0.
    EXPECT_EQ(read.exitCode, 0) << read.err;
    EXPECT_EQ(read.out, "16\nSI\n");
    EXPECT_NE(read.err.find("Cantidad de paradas - " + TextPrintf(34544, "41")), std::string::npos)
        << read.err;
    EXPECT_NE(read.err.find("Con Coordinador - " + LoadText(34540) + ": si"), std::string::npos) << read.err;

    // set does not rewrite such a file with defaults in place of what it could not read, unless told to.
    const std::string before = ReadWholeFile(bad);
    CtlResult kept = Run({"set", bad, kGeneral + "\\Cantidad de cabinas=2"});
    EXPECT_EQ(kept.exitCode, 1);
    EXPECT_NE(kept.err.find("--force"), std::string::npos) << kept.err;
    EXPECT_NE(kept.err.find("Cantidad de paradas - "), std::string::npos) << kept.err;
    EXPECT_EQ(ReadWholeFile(bad), before);
    // --force accepts that the unreadable values are lost, so the same assignment now succeeds and
    // is stored.
    CtlResult forced = Run({"set", "--force", bad, kGeneral + "\\Cantidad de cabinas=2"});
    EXPECT_EQ(forced.exitCode, 0) << forced.err;
    EXPECT_EQ(Run({"get", bad, kGeneral + "\\Cantidad de cabinas"}).out, "2\n");
}

TEST_F(JobCtlTest, TheEditionComesFromTheOptionElseTheExtension)
{
    // The extension .d73 gives one car and 12 stops, the others give three and 16, an unknown one
    // such as .txt included. The last two cases show that the option wins over the extension in
    // both directions, and "bas" that its case does not matter.
    const struct
    {
        std::vector<std::string> options;
        const char* fileName;
        const char* cars;
        const char* stops;
    } cases[] = {
        {{}, "obra.e73", "3", "16"},
        {{}, "obra.o73", "3", "16"},
        {{}, "obra.a73", "3", "16"},
        {{}, "obra.d73", "1", "12"},
        {{}, "obra.txt", "3", "16"},
        {{"--edition", "MDX"}, "obra.e73", "1", "12"},
        {{"--edition", "bas"}, "obra.d73", "3", "16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fileName) + (c.options.empty() ? "" : " " + c.options[1]));
        const std::string path = Path(c.fileName);
        std::vector<std::string> arguments = c.options;
        // The edition is a global option, so it has to stand before the command name.
        arguments.insert(arguments.end(), {"new", "-o", path});
        ASSERT_EQ(Run(arguments).exitCode, 0);
        // The options are not needed for this read: new has written the car count into the file,
        // and a stored value does not depend on the edition.
        EXPECT_EQ(Run({"get", path, kGeneral + "\\Cantidad de cabinas"}).out, std::string(c.cars) + "\n");
        fs::remove(path);

        // Reading too: the values a file lacks take the defaults of the edition.
        WriteWholeFile(path, "");
        arguments = c.options;
        arguments.insert(arguments.end(), {"get", path, kGeneral + "\\Cantidad de paradas"});
        EXPECT_EQ(Run(arguments).out, std::string(c.stops) + "\n");
        fs::remove(path);
    }
}

TEST_F(JobCtlTest, ADeviceOrAFifoIsNeitherReadNorReplaced)
{
    const std::string fifo = Path("tuberia.e73");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Reading does not wait for a writer; writing does not put a job file in its place.
    CtlResult get = Run({"get", fifo, kGeneral + "\\Cantidad de paradas"});
    EXPECT_EQ(get.exitCode, 2);
    EXPECT_NE(get.err.find("No es un archivo de datos"), std::string::npos) << get.err;
    CtlResult made = Run({"new", "-o", fifo});
    EXPECT_EQ(made.exitCode, 2);
    // Checks the file type and not just existence, because a save that renames a finished file
    // over the target would leave a regular file here.
    EXPECT_TRUE(fs::is_fifo(fifo));
    // A character device as the output (as /dev/null would be) is refused the same way.
    CtlResult device = Run({"new", "-o", "/dev/null"});
    EXPECT_EQ(device.exitCode, 2);
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A file of other bytes is not taken for a job and rewritten as one.
    const std::string other = Path("otro.e73");
    {
        // The inner block closes the stream, which writes its buffer out before set opens the
        // file.
        std::ofstream file(other, std::ios::binary);
        file << "not a job file\nat all\n";
    }
    CtlResult set = Run({"set", other, kGeneral + "\\Cantidad de paradas=5"});
    EXPECT_EQ(set.exitCode, 2);
    EXPECT_NE(set.err.find("no es un archivo de obra"), std::string::npos) << set.err;
    EXPECT_EQ(ReadWholeFile(other), "not a job file\nat all\n");
    // Nor is an endless file read whole.
    CtlResult endless = Run({"get", "/dev/zero", kGeneral + "\\Cantidad de paradas"});
    EXPECT_EQ(endless.exitCode, 2);
}

TEST_F(JobCtlTest, AFileThatCannotBeWrittenKeepsTheOldOne)
{
    const std::string job = NewJob("obra.e73");
    const std::string before = ReadWholeFile(job);

    CtlResult noFolder = Run({"new", "-o", Path("no existe/obra.e73")});
    EXPECT_EQ(noFolder.exitCode, 2);
    EXPECT_NE(noFolder.err.find("Error abriendo archivo"), std::string::npos) << noFolder.err;

    // A folder in the way of the output is not replaced.
    fs::create_directory(Path("carpeta.e73"));
    CtlResult blocked = Run({"set", job, kGeneral + "\\Cantidad de paradas=3", "-o", Path("carpeta.e73")});
    EXPECT_EQ(blocked.exitCode, 2);
    // The output path is taken by a folder, and a failed save must leave both the folder and the
    // input job in place.
    EXPECT_TRUE(fs::is_directory(Path("carpeta.e73")));

    if (::geteuid() == 0) {
        GTEST_SKIP() << "a read-only folder does not stop the superuser";
    }
    // Without write permission on the folder no file can be created in it or renamed, while the
    // job file itself stays writable. The expected failure therefore rests on the save needing the
    // folder.
    fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::remove);
    CtlResult readOnly = Run({"set", job, kGeneral + "\\Cantidad de paradas=3"});
    // Restored before the checks, so the folder can be cleaned up again even when one of them
    // fails.
    fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(readOnly.exitCode, 2);
    EXPECT_EQ(ReadWholeFile(job), before);
}

TEST_F(JobCtlTest, AMissingDefinitionIsAUsageError)
{
    // The folder does not exist. An .e73 file without --edition uses the BAS definition, so that
    // is the file name the message has to give.
    CtlResult result = Run({"--definitions", Path("sin definiciones"), "new", "-o", Path("obra.e73")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("vtx73-bas.cfg"), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(Path("obra.e73")));

    // This time the definition exists but cannot be used. --edition HV selects this file, and the
    // message has to name it as it did for the missing one.
    WriteWholeFile(Path("vtx73-hv.cfg"), "dañado");
    result = Run({"--definitions", m_folder.string(), "--edition", "HV", "validate", NewJob("obra.a73")});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_NE(result.err.find("vtx73-hv.cfg"), std::string::npos) << result.err;
}

} // namespace
