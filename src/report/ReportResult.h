#pragma once

#include <string>

/// How a report run ended. A failed run leaves what it wrote in the sink.
struct ReportResult
{
    bool ok = true;
    /// The 1-based parameter line being processed when a template error stopped the run; 0 when the run
    /// succeeded or a resource could not be found.
    int line = 0;
    /// What the user is shown: the bad-format sentence and "Línea %d\n", or the resource message.
    std::string message;
    /// What exactly was wrong, for the log and the command-line tool.
    std::string detail;
};
