#include "CtlCommands.h"

#include "support/BuildInfo.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

namespace {

struct SubcommandInfo
{
    const char* name;
    const char* description;
};

// Every subcommand the tool offers. Those without a handler yet say so and exit with the usage code.
constexpr SubcommandInfo kSubcommands[] = {
    {"new", "Create a default job file"},
    {"get", "Print values of a job file by path"},
    {"set", "Change values of a job file by path"},
    {"validate", "Validate a job file and list its errors"},
    {"encode", "Print the configuration packet sent for a job"},
    {"decode", "Decode a configuration packet into a job file"},
    {"frame", "Print the frame put on the wire for a payload"},
    {"parse", "Parse received bytes into packets"},
    {"report", "Write the configuration report of a controller"},
    {"label", "Write the terminal label of a controller"},
    {"definition", "Dump, pack or unpack program definition files"},
    {"info", "Read a controller's version information"},
    {"send", "Send a job's configuration to a controller"},
    {"receive", "Receive a controller's configuration into a job file"},
    {"events", "Read a controller's event records and counters"},
    {"clear-events", "Clear a controller's event records"},
    {"clear-times", "Clear a controller's times"},
    {"clear-config", "Clear a controller's configuration"},
    {"set-code", "Change a controller's access code"},
    {"simulate", "Run the controller simulator"},
};

} // namespace

int RunCtl(int argc, char** argv)
{
    CLI::App app{"vtx73ctl: command-line tool of the VTX73 elevator controller configurator"};
    app.set_version_flag("--version", std::string("vtx73ctl ") + VTX73_VERSION_TEXT +
                                          (BuildInfo::kDebugBuild ? " (debug)" : ""));
    app.require_subcommand(1);

    for (const SubcommandInfo& info : kSubcommands) {
        CLI::App* sub = app.add_subcommand(info.name, info.description);
        sub->allow_extras();
        sub->callback([name = info.name] {
            std::fprintf(stderr, "vtx73ctl %s: not built yet\n", name);
            throw CLI::RuntimeError(kExitUsage);
        });
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::RuntimeError& e) {
        return e.get_exit_code();
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return kExitUsage;
    }
    return kExitSuccess;
}
