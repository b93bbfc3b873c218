// vtx73ctl definition: show, pack and unpack the program definition files.
//
//   --dump              the plain text of the running edition's file (as the program would find it)
//   --pack IN -o OUT    UTF-8 plain text in, stored (Windows-1252, scrambled, check byte) file out
//   --unpack IN -o OUT  stored file in, UTF-8 plain text out

#include "CtlEnvironment.h"
#include "CtlOutput.h"
#include "CtlSubcommands.h"
#include "CtlTexts.h"

#include "model/DefinitionScramble.h"
#include "model/ProgramDefinition.h"
#include "support/Cp1252.h"
#include "support/Edition.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace {

// Filled in while the arguments are parsed and read by the callback afterwards. An empty string
// stands for an option that was not given, so an explicit empty name is treated the same way.
struct DefinitionOptions
{
    bool dump = false;
    std::string packInput;
    std::string unpackInput;
    std::string output;
};

// Messages go to standard error, which keeps standard output for the text of --dump alone.
void Fail(const std::string& message)
{
    std::fprintf(stderr, "vtx73ctl definition: %s\n", message.c_str());
}

// Serves both directions, so it returns raw bytes and leaves decoding to the caller. An empty file
// yields an empty string, not nullopt, which lets ReadStored tell "empty" from "unreadable".
std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

// The stored bytes of `path` turned into plain UTF-8 text; on failure the message is already written.
std::optional<std::string> ReadStored(const std::string& path)
{
    std::optional<std::string> stored = ReadFile(path);
    if (!stored) {
        Fail("no se pudo leer el archivo de definición de programa " + QuotedName(path));
        return std::nullopt;
    }
    std::optional<std::string> plain = DescrambleDefinition(*stored);
    // An empty file and a wrong check byte both arrive here as a failed descramble; the stored
    // size picks the message.
    if (!plain) {
        Fail("el archivo de definición de programa " + QuotedName(path) +
             (stored->empty() ? " está vacío" : " está dañado (el byte de control no coincide)"));
        return std::nullopt;
    }
    return Cp1252ToUtf8(*plain);
}

// Warns about what a profile reader would not return as written: values longer than it reads.
void WarnAboutLongValues(const std::string& inputPath, const std::string& text)
{
    // Counts from one, blank lines and comments included, so the number in the warning matches
    // what an editor shows.
    size_t lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        // The last line may lack a line feed. For "a=1\nb=2" (7 bytes) the second search finds
        // nothing, end becomes 7 and start 8, which ends the loop.
        if (end == std::string::npos) {
            end = text.size();
        }
        ++lineNumber;
        const std::string line = text.substr(start, end - start);
        const size_t equals = line.find('=');
        // Comment lines (;) and section headers ([) hold no value even when they contain an equals
        // sign. The value begins after the first one, so later ones belong to it. Its length comes
        // from Cp1252Length because the text is still UTF-8 here, where an accented letter takes
        // two bytes.
        if (equals != std::string::npos && !line.empty() && line[0] != ';' && line[0] != '[' &&
            Cp1252Length(line.substr(equals + 1)) > 255) {
            std::fprintf(stderr, "vtx73ctl definition: %s:%zu: aviso: valor de más de 255 caracteres\n",
                         inputPath.c_str(), lineNumber);
        }
        start = end + 1;
    }
}

// The order matters: the mark is removed, then the characters are checked, and only then is the
// text converted and written. A refused text therefore leaves the output file untouched, while
// long values only draw a warning and packing goes on.
int Pack(const std::string& input, const std::string& output)
{
    std::optional<std::string> text = ReadFile(input);
    if (!text) {
        Fail("no se pudo leer el texto plano " + QuotedName(input));
        return kExitUsage;
    }
    // rfind with position 0 tests the start of the text only. The mark has no Windows-1252
    // equivalent, so if it stayed the check below would refuse an otherwise good file.
    if (text->rfind("\xEF\xBB\xBF", 0) == 0) {
        text->erase(0, 3); // a byte-order mark some editors write
    }
    if (!IsCp1252Representable(*text)) {
        Fail(QuotedName(input) + ": el texto tiene caracteres que Windows-1252 no puede guardar");
        return kExitUsage;
    }
    WarnAboutLongValues(input, *text);
    // Zero means written; any other value is the error number that CannotWriteText turns into the
    // message.
    if (const int error = WriteOutputFile(output, ScrambleDefinition(Utf8ToCp1252(*text)))) {
        Fail(CannotWriteText("el archivo de definición de programa", output, error));
        return kExitUsage;
    }
    return kExitSuccess;
}

// Writes only after the whole file has been descrambled, so a damaged input never replaces an
// existing output. ReadStored has already reported its own failure, hence the silent return.
int Unpack(const std::string& input, const std::string& output)
{
    std::optional<std::string> text = ReadStored(input);
    if (!text) {
        return kExitUsage;
    }
    if (const int error = WriteOutputFile(output, *text)) {
        Fail(CannotWriteText("el texto plano", output, error));
        return kExitUsage;
    }
    return kExitSuccess;
}

// Needs the running edition and definitions folder in place, so the callback creates its
// CtlEnvironment before calling this.
int Dump(CtlContext& context)
{
    const std::string path = ProgramDefinitionPath(RunningEdition());
    std::optional<std::string> text = ReadStored(path);
    if (!text) {
        return kExitUsage;
    }
    if (const int error = WriteStandardOutput(*text)) {
        // Tells RunCtl, which checks standard output again at the end, not to print a second
        // message for the same failure.
        context.outputFailureShown = true;
        Fail(CannotWriteText("la definición", "", error));
        return kExitUsage;
    }
    return kExitSuccess;
}

} // namespace

void SetupDefinitionCommand(CLI::App& sub, CtlContext& context)
{
    // Shared with the callback, which runs during parsing, long after this function has returned.
    // The context is captured by reference instead, so it must outlive the parse, as the local one
    // in RunCtl does.
    auto options = std::make_shared<DefinitionOptions>();
    CLI::Option* dump = sub.add_flag("--dump", options->dump,
                                     "Muestra el texto plano del archivo de definición de la edición en uso");
    CLI::Option* pack = sub.add_option("--pack", options->packInput,
                                       "Empaqueta un texto plano UTF-8 en un archivo de definición")
                            ->type_name("ENTRADA");
    CLI::Option* unpack = sub.add_option("--unpack", options->unpackInput,
                                         "Desempaqueta un archivo de definición en texto plano UTF-8")
                              ->type_name("ENTRADA");
    CLI::Option* output =
        sub.add_option("-o,--output", options->output, "El archivo que escriben --pack y --unpack")
            ->type_name("SALIDA");
    // Excluding works both ways in CLI11, so each pair is named once. A forbidden combination
    // stops the parse before the callback runs. What is required, a mode and its output, is
    // checked in the callback instead.
    dump->excludes(pack)->excludes(unpack)->excludes(output);
    pack->excludes(unpack);

    sub.callback([options, &context] {
        // The global options, for the definition lookup.
        CtlEnvironment environment(context, "definition");

        if (options->dump) {
            context.exitCode = Dump(context);
            return;
        }
        const bool packing = !options->packInput.empty();
        const bool unpacking = !options->unpackInput.empty();
        if (!packing && !unpacking) {
            Fail("elija una de --dump, --pack ENTRADA -o SALIDA o --unpack ENTRADA -o SALIDA");
            context.exitCode = kExitUsage;
            return;
        }
        if (options->output.empty()) {
            Fail(std::string(packing ? "--pack" : "--unpack") + " necesita -o SALIDA");
            context.exitCode = kExitUsage;
            return;
        }
        // Exactly one of the two inputs is set by now: the parser refuses both together and the
        // check above refuses neither.
        context.exitCode = packing ? Pack(options->packInput, options->output)
                                   : Unpack(options->unpackInput, options->output);
    });
}
