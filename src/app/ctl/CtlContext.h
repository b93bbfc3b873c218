#pragma once

#include "CtlCommands.h"

#include <string>

namespace CLI {
class App;
}

/// What every subcommand of vtx73ctl shares: the global options and the exit code its handler sets.
struct CtlContext
{
    std::string edition;        ///< --edition: BAS, HV or MDX (empty: from the file, else BAS)
    std::string definitionsDir; ///< --definitions: folder of the program definition files
    bool yes = false;           ///< --yes: answer Yes to every question (else No)
    int exitCode = kExitSuccess;
    /// A command that wrote to standard output itself has reported the failure of that write already.
    bool outputFailureShown = false;
};

/// Each implemented subcommand adds its options to `sub` and sets its callback, which stores the exit
/// code in the context. They are listed in the subcommand table of CtlCommands.cpp.
using CtlSetup = void (*)(CLI::App& sub, CtlContext& context);
