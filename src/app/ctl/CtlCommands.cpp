#include "CtlCommands.h"

#include "CtlContext.h"
#include "CtlHelpFormatter.h"
#include "CtlParseErrors.h"
#include "CtlSubcommands.h"
#include "CtlTexts.h"
#include "CtlValidators.h"
#include "TerminalText.h"
#include "support/BuildInfo.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

// One row of the table: the word typed, its help text and the function that registers it. The
// names must differ, as CLI11 refuses a second subcommand of the same name.
struct SubcommandInfo
{
    const char* name;
    const char* description;
    CtlSetup setup;
};

// Every subcommand the tool offers.
constexpr SubcommandInfo kSubcommands[] = {
    {"new", "Crea un archivo de obra con los valores por defecto", SetupNewCommand},
    {"get", "Muestra valores de un archivo de obra, por su ruta", SetupGetCommand},
    {"set", "Cambia valores de un archivo de obra, por su ruta", SetupSetCommand},
    {"validate", "Valida un archivo de obra y lista sus errores", SetupValidateCommand},
    {"diff", "Lista los valores en que difieren dos obras, o una obra y un controlador", SetupDiffCommand},
    {"encode", "Muestra el paquete de configuración que se envía para una obra", SetupEncodeCommand},
    {"decode", "Decodifica un paquete de configuración en un archivo de obra", SetupDecodeCommand},
    {"frame", "Muestra la trama que va a la línea para los datos de una petición", SetupFrameCommand},
    {"parse", "Separa en paquetes los bytes recibidos", SetupParseCommand},
    {"report", "Escribe el reporte de configuración de un controlador", SetupReportCommand},
    {"label", "Escribe la etiqueta de bornes de un controlador", SetupLabelCommand},
    {"definition", "Muestra, empaqueta o desempaqueta archivos de definición de programa",
     SetupDefinitionCommand},
    {"info", "Lee la información de versión de un controlador", SetupInfoCommand},
    {"send", "Envía la configuración de una obra a un controlador", SetupSendCommand},
    {"receive", "Recibe la configuración de un controlador en un archivo de obra", SetupReceiveCommand},
    {"events", "Lee los registros de eventos y los contadores de un controlador", SetupEventsCommand},
    {"clear-events", "Borra los registros de eventos de un controlador", SetupClearEventsCommand},
    {"clear-times", "Borra los tiempos de un controlador", SetupClearTimesCommand},
    {"clear-config", "Borra la configuración de un controlador", SetupClearConfigCommand},
    {"set-code", "Cambia el código de acceso de un controlador", SetupSetCodeCommand},
    {"simulate", "Ejecuta el simulador de controladores", SetupSimulateCommand},
};

constexpr const char* kHelpOptionText = "Muestra esta ayuda y termina";

// The help or the version, written as the library writes them, to standard output; a write that fails is
// a failure as for any command.
int ShowAndExit(const CLI::App& app, const CLI::ParseError& request, const char* what)
{
    errno = 0;
    app.exit(request);
    std::cout.flush();
    if (!std::cout) {
        std::fprintf(stderr, "vtx73ctl: %s\n", CannotWriteText(what, "", errno).c_str());
        return kExitUsage;
    }
    return kExitSuccess;
}

} // namespace

int RunCtl(int argc, char** argv)
{
    // Named here rather than after argv[0], so that the help and the messages read "vtx73ctl" however the
    // program was started.
    CLI::App app{
        "vtx73ctl: herramienta de línea de órdenes del configurador de controladores de ascensor VTX73",
        "vtx73ctl"};
    app.formatter(std::make_shared<CtlHelpFormatter>());
    // Set before any option or subcommand is added: the subcommands inherit them.
    app.option_defaults()->group("Opciones");
    app.group("Subcomandos");
    app.set_help_flag("-h,--help", kHelpOptionText);
    app.set_version_flag("--version",
                         std::string("vtx73ctl ") + VTX73_VERSION_TEXT +
                             (BuildInfo::kDebugBuild ? " (debug)" : ""),
                         "Muestra la versión del programa y termina");
    app.require_subcommand(1);

    CtlContext context;
    app.add_option("--edition", context.edition, "Edición del producto: BAS, HV o MDX")
        ->transform(OneOf({"BAS", "HV", "MDX"}, true));
    app.add_option("--definitions", context.definitionsDir,
                   "Carpeta de los archivos de definición de programa")
        ->type_name("CARPETA");
    app.add_flag("--yes", context.yes, "Responde Sí a todas las preguntas (si no, No)");

    for (const SubcommandInfo& info : kSubcommands) {
        CLI::App* sub = app.add_subcommand(info.name, info.description);
        // A subcommand makes its help option before it takes the parent's defaults: again, in their group.
        sub->set_help_flag("-h,--help", kHelpOptionText);
        info.setup(*sub, context);
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return ShowAndExit(app, e, "la ayuda");
    } catch (const CLI::CallForAllHelp& e) {
        return ShowAndExit(app, e, "la ayuda");
    } catch (const CLI::CallForVersion& e) {
        return ShowAndExit(app, e, "la versión");
    } catch (const CLI::ParseError& e) {
        std::fputs(EscapeControlsInLines(ParseErrorMessage(app, e)).c_str(), stderr);
        return kExitUsage;
    }
    // What a command printed must have reached its reader: a full disk or a closed output is a failure,
    // not a success with nothing said. A command that wrote its output itself has said so already.
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        const int error = errno;
        if (!context.outputFailureShown) {
            std::string command = "vtx73ctl";
            if (!app.get_subcommands().empty()) {
                command += " " + app.get_subcommands().front()->get_name();
            }
            std::string message = command + ": no se pudo escribir en " + std::string(kStandardOutputName);
            if (error != 0) {
                message += ": " + SystemErrorText(error);
            }
            std::fprintf(stderr, "%s\n", message.c_str());
        }
        return kExitUsage;
    }
    return context.exitCode;
}
