#pragma once

/// Exit codes of vtx73ctl.
enum CtlExit : int
{
    kExitSuccess = 0,  ///< the command did what it was asked
    kExitNegative = 1, ///< the command's own negative outcome (invalid job, refused value, device result)
    kExitUsage = 2,    ///< bad usage, or a file that cannot be read or written
};

/// Parses the arguments and runs the chosen subcommand; returns the process exit code.
int RunCtl(int argc, char** argv);
