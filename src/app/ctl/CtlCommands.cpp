/*
 * Builds the command line of the tool from a table and runs the subcommand the user picked. RunCtl
 * hands each table row's setup function a CLI11 subcommand and the shared CtlContext; the setup
 * registers options and a callback. Parsing then fills the context and calls the chosen callback,
 * which leaves its exit code in the context for RunCtl to return. Adding a command takes one row
 * and its setup function.
 */
#include "CtlCommands.h"

#include "CtlContext.h"
#include "CtlSubcommands.h"
#include "support/BuildInfo.h"

#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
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
    {"new", "Create a default job file", SetupNewCommand},
    {"get", "Print values of a job file by path", SetupGetCommand},
    {"set", "Change values of a job file by path", SetupSetCommand},
    {"validate", "Validate a job file and list its errors", SetupValidateCommand},
    {"diff", "List the values in which two jobs, or a job and a controller, differ", SetupDiffCommand},
    {"encode", "Print the configuration packet sent for a job", SetupEncodeCommand},
    {"decode", "Decode a configuration packet into a job file", SetupDecodeCommand},
    {"frame", "Print the frame put on the wire for a payload", SetupFrameCommand},
    {"parse", "Parse received bytes into packets", SetupParseCommand},
    {"report", "Write the configuration report of a controller", SetupReportCommand},
    {"label", "Write the terminal label of a controller", SetupLabelCommand},
    {"definition", "Dump, pack or unpack program definition files", SetupDefinitionCommand},
    {"info", "Read a controller's version information", SetupInfoCommand},
    {"send", "Send a job's configuration to a controller", SetupSendCommand},
    {"receive", "Receive a controller's configuration into a job file", SetupReceiveCommand},
    {"events", "Read a controller's event records and counters", SetupEventsCommand},
    {"clear-events", "Clear a controller's event records", SetupClearEventsCommand},
    {"clear-times", "Clear a controller's times", SetupClearTimesCommand},
    {"clear-config", "Clear a controller's configuration", SetupClearConfigCommand},
    {"set-code", "Change a controller's access code", SetupSetCodeCommand},
    {"simulate", "Run the controller simulator", SetupSimulateCommand},
};

} // namespace

int RunCtl(int argc, char** argv)
{
    CLI::App app{"vtx73ctl: command-line tool of the VTX73 elevator controller configurator"};
    app.set_version_flag("--version", std::string("vtx73ctl ") + VTX73_VERSION_TEXT +
                                          (BuildInfo::kDebugBuild ? " (debug)" : ""));
    // Exactly one subcommand must be given; none or two is a parse error and ends with kExitUsage.
    app.require_subcommand(1);

    // The callbacks keep a reference to this object, so it has to stay alive until parsing is
    // over. Its exit code starts as success and stays so unless a callback changes it.
    CtlContext context;
    app.add_option("--edition", context.edition, "Product edition: BAS, HV or MDX")
        ->check(CLI::IsMember({"BAS", "HV", "MDX"}, CLI::ignore_case));
    app.add_option("--definitions", context.definitionsDir, "Folder of the program definition files");
    app.add_flag("--yes", context.yes, "Answer Yes to every question (else No)");

    // Nothing runs here; the setups only register, and the command itself runs inside app.parse.
    for (const SubcommandInfo& info : kSubcommands) {
        CLI::App* sub = app.add_subcommand(info.name, info.description);
        info.setup(*sub, context);
    }

    // The help and version requests are exceptions derived from ParseError, so their handlers must
    // stand before the general one, or asking for help would end as a usage error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called for the message it prints; CLI11's own error number is dropped in favour of the
        // tool's usage code.
        app.exit(e);
        return kExitUsage;
    }
    // What a command printed must have reached its reader: a full disk or a closed pipe is a failure, not
    // a success with nothing said.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        // Saved first, because the fprintf that follows may change errno.
        const int error = errno;
        std::fprintf(stderr, "vtx73ctl: cannot write to standard output: %s\n", std::strerror(error));
        return kExitUsage;
    }
    return context.exitCode;
}
