// vtx73ctl new, get, set and validate: job files from the command line, opened and stored as the desktop
// opens and stores them.
//
//   new [--number N] -o FILE                    a default job as "Nuevo" with job number N makes it
//   get FILE PATH...                            one line per item: SI/NO, decimal, text
//   set FILE PATH=VALUE... [-o OUT]             sets values, links, stores to OUT (default FILE)
//   validate [--equipment N] [--correct] FILE   nothing and exit 0 when valid, else the report and exit 1
//
// PATH is an item's full name from the root, backslash-separated, for example
// "Configuración de obra\Configuración general\Cantidad de paradas".
// VALUE is read as a job file holds it: SI or NO, an integer by its leading decimal number ("12",
// " +12", "12 m"), a text as it is.

#include "CtlEnvironment.h"
#include "CtlSubcommands.h"
#include "CtlTexts.h"
#include "CtlValidators.h"
#include "TerminalText.h"

#include "document/JobDocument.h"
#include "document/JobFile.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigPath.h"
#include "model/ConfigText.h"
#include "model/ErrorReport.h"
#include "model/JobConfig.h"
#include "model/ValueText.h"
#include "support/Cp1252.h"
#include "support/TextRules.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kMaxJobNumber = 65535;

bool IsValue(const ConfigItem& item)
{
    return dynamic_cast<const ConfigBool*>(&item) || dynamic_cast<const ConfigInt*>(&item) ||
           dynamic_cast<const ConfigText*>(&item);
}

// A value item of `job` by its full name; null, with the failure written (exit 2), when there is none.
ConfigItem* FindValue(CtlEnvironment& environment, JobConfig& job, const std::string& path)
{
    ConfigItem* item = FindByPath(job, path);
    if (item == nullptr) {
        environment.Fail(kExitUsage, "no existe la ruta: " + path);
        return nullptr;
    }
    if (!IsValue(*item)) {
        environment.Fail(kExitUsage, "no es un valor sino un grupo: " + path);
        return nullptr;
    }
    return item;
}

// One PATH=VALUE of set, found and parsed.
struct Assignment
{
    std::string path;
    std::string text;
    ConfigItem* item = nullptr;
};

// Why the value now held by `item` is refused, or nothing when it is allowed.
std::optional<std::string> Refusal(const ConfigItem& item)
{
    if (const auto* number = dynamic_cast<const ConfigInt*>(&item)) {
        if (!number->IsValid()) {
            return "el valor " + std::to_string(number->Value()) + " está fuera del rango " +
                   std::to_string(number->EffectiveMinimum()) + " a " +
                   std::to_string(number->EffectiveMaximum());
        }
    } else if (const auto* text = dynamic_cast<const ConfigText*>(&item)) {
        if (HasControlCharacter(text->Value())) {
            return "el texto tiene un carácter de control (un salto de línea, un tabulador u otro), que un "
                   "archivo de obra no puede guardar";
        }
        if (!IsCp1252Representable(text->Value())) {
            return "el texto tiene caracteres que Windows-1252 no puede guardar";
        }
        if (!text->IsValid()) {
            return "el texto tiene más de " + std::to_string(text->MaxLength()) + " caracteres";
        }
    }
    return std::nullopt;
}

struct NewOptions
{
    int number = 0;
    std::string output;
};

void RunNew(CtlContext& context, const NewOptions& options)
{
    CtlEnvironment environment(context, "new", options.output);
    std::unique_ptr<JobDocument> document = environment.MakeDocument();
    if (!document) {
        return;
    }
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::absolute(options.output, ec);
    document->SetFolder((ec ? std::filesystem::path(options.output) : target).parent_path().string());
    document->NewJob(options.number);
    if (!document->SaveTo(options.output)) {
        environment.Fail(kExitUsage, CannotWriteText("el archivo de obra", options.output, 0));
    }
}

struct GetOptions
{
    std::string file;
    std::vector<std::string> paths;
};

void RunGet(CtlContext& context, const GetOptions& options)
{
    CtlEnvironment environment(context, "get", options.file);
    std::unique_ptr<JobDocument> document = environment.OpenDocument(options.file);
    if (!document) {
        return;
    }
    std::vector<const ConfigItem*> items;
    for (const std::string& path : options.paths) {
        const ConfigItem* item = FindValue(environment, document->Job(), path);
        if (item == nullptr) {
            return;
        }
        items.push_back(item);
    }
    // A value is printed on its one line, whatever the file holds (see TerminalText.h).
    for (const ConfigItem* item : items) {
        std::printf("%s\n", EscapeControls(ToValueText(*item)).c_str());
    }
}

struct SetOptions
{
    std::string file;
    std::vector<std::string> assignments;
    std::string output;
    bool force = false;
};

void RunSet(CtlContext& context, const SetOptions& options)
{
    CtlEnvironment environment(context, "set", options.file);
    std::unique_ptr<JobDocument> document = environment.OpenDocument(options.file);
    if (!document) {
        return;
    }
    // Rewriting a file some of whose values could not be read would put defaults in their place.
    if (!document->OpenReadErrors().empty() && !options.force) {
        std::string which;
        for (const std::string& line : document->OpenReadErrors()) {
            which += "\n  " + line;
        }
        environment.Fail(kExitNegative, QuotedName(options.file) +
                                            ": los valores que no se pudieron leer se reemplazarían por "
                                            "sus valores por defecto; no se guardó nada (--force guarda "
                                            "de todos modos):" +
                                            which);
        return;
    }
    // The values go into a copy, as the configuration sheet edits one, and come back only when all of
    // them are allowed.
    std::unique_ptr<JobConfig> edited(static_cast<JobConfig*>(document->Job().Clone().release()));
    std::vector<Assignment> assignments;
    for (const std::string& argument : options.assignments) {
        const size_t equals = argument.find('=');
        if (equals == std::string::npos) {
            environment.Fail(kExitUsage, "se esperaba RUTA=VALOR: " + argument);
            return;
        }
        Assignment assignment{argument.substr(0, equals), argument.substr(equals + 1), nullptr};
        assignment.item = FindValue(environment, *edited, assignment.path);
        if (assignment.item == nullptr) {
            return;
        }
        if (IsJobFileHeader(*edited, *assignment.item)) {
            environment.Fail(kExitUsage, assignment.path +
                                             ": la cabecera del archivo no es un valor que se pueda cambiar");
            return;
        }
        // Values are read as a job file reads them; their limits are checked below, once all are in.
        switch (FromValueText(*assignment.item, assignment.text, ValueLimits::Value)) {
        case ValueTextError::None:
            break;
        case ValueTextError::NotAFlag:
            environment.Fail(kExitUsage, assignment.path + ": '" + assignment.text + "' no es SI ni NO");
            return;
        case ValueTextError::NotANumber:
            environment.Fail(kExitUsage,
                             assignment.path + ": '" + assignment.text + "' no es un número entero decimal");
            return;
        default:
            environment.Fail(kExitNegative,
                             assignment.path + ": el valor " + assignment.text + " está fuera de rango");
            return;
        }
        assignments.push_back(assignment);
    }
    // The limits are checked once every value is in, so that the order of the assignments does not
    // matter where one value's limit follows another (a stop number and "Cantidad de paradas").
    edited->Link();
    for (const Assignment& assignment : assignments) {
        if (std::optional<std::string> why = Refusal(*assignment.item)) {
            environment.Fail(kExitNegative, assignment.path + ": " + *why + "; no se guardó nada");
            return;
        }
    }
    document->ApplyConfiguration(*edited);
    const std::string output = options.output.empty() ? options.file : options.output;
    if (!document->SaveTo(output)) {
        environment.Fail(kExitUsage, CannotWriteText("el archivo de obra", output, 0));
    }
}

struct ValidateOptions
{
    int equipment = 1;
    bool correct = false;
    std::string file;
};

void RunValidate(CtlContext& context, const ValidateOptions& options)
{
    CtlEnvironment environment(context, "validate", options.file);
    std::unique_ptr<JobDocument> document = environment.OpenDocument(options.file);
    if (!document) {
        return;
    }
    ErrorReport report;
    const bool valid = document->ValidateForSend(options.equipment, &report, options.correct);
    // A valid job prints nothing: the report's first line says that errors were found.
    if (!valid) {
        for (const std::string& line : report.Lines()) {
            std::printf("%s\n", EscapeControls(line).c_str());
        }
    }
    context.exitCode = valid ? kExitSuccess : kExitNegative;
}

} // namespace

void SetupNewCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<NewOptions>();
    sub.add_option("--number", options->number, "Número de la obra (\"Número de serie\"), de 0 a 65535")
        ->transform(IntegerRange(0, kMaxJobNumber));
    sub.add_option("-o,--output", options->output, "El archivo de obra que se escribe")
        ->required()
        ->type_name("ARCHIVO");
    sub.callback([options, &context] { RunNew(context, *options); });
}

void SetupGetCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<GetOptions>();
    sub.add_option("file", options->file, "El archivo de obra")->required()->type_name("ARCHIVO");
    sub.add_option("paths", options->paths,
                   "Nombres completos de los valores, separados por barras invertidas")
        ->required()
        ->type_name("RUTA");
    sub.callback([options, &context] { RunGet(context, *options); });
}

void SetupSetCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<SetOptions>();
    sub.add_option("file", options->file, "El archivo de obra")->required()->type_name("ARCHIVO");
    sub.add_option("assignments", options->assignments,
                   "Valores que se cambian: SI/NO, un número entero decimal o un texto")
        ->required()
        ->type_name("RUTA=VALOR");
    sub.add_option("-o,--output", options->output, "Dónde se guarda la obra (por defecto, ARCHIVO)")
        ->type_name("SALIDA");
    sub.add_flag("--force", options->force,
                 "Guarda aunque no se hayan podido leer algunos valores de ARCHIVO (toman sus valores por "
                 "defecto)");
    sub.callback([options, &context] { RunSet(context, *options); });
}

void SetupValidateCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<ValidateOptions>();
    sub.add_option("--equipment", options->equipment,
                   "0 el coordinador, 1 a 6 un controlador de cabina (por defecto 1)")
        ->transform(IntegerRange(0, JobDocument::kEquipmentCount - 1));
    sub.add_flag("--correct", options->correct,
                 "Vuelve a sus valores por defecto los que están fuera de rango y lista las correcciones");
    sub.add_option("file", options->file, "El archivo de obra")->required()->type_name("ARCHIVO");
    sub.callback([options, &context] { RunValidate(context, *options); });
}
