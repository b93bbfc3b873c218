#pragma once

#include "app/pdf/PdfModuleApi.h"

#include <functional>
#include <string>

class CtlEnvironment;

/// How a PDF output ended: whether the PDF was made, and the errno of storing it (0 when stored).
struct PdfOutcome
{
    bool made = false;
    int error = 0;
};

/// Stores a PDF at `path` whose every byte is checked to have been written. `write` makes the PDF at the
/// path it is given (the PDF module's writers) and says whether it could. Qt's file writer does not tell a
/// full disk from a success, and the target may be a device, so the PDF is made first in a folder of its
/// own under the temporary folder, checked to end as a whole PDF ends, and then stored as WriteOutputFile
/// stores (CtlOutput.h). Where no temporary folder can be made, `write` writes to `path` itself.
PdfOutcome WritePdfOutput(const std::string& path, const std::function<bool(const std::string&)>& write);

/// What WriteModulePdf asks of the PDF module: make the PDF at `path` with one of `pdf`'s functions, or
/// say why not in `error`.
using ModulePdfWriter =
    std::function<bool(const PdfModuleFunctions& pdf, const std::string& path, std::string& error)>;

/// Writes `what` ("la etiqueta", "el reporte") as a PDF at `output` through the PDF module, stored as
/// WritePdfOutput stores it. False, with the failure reported through `environment` (exit 2) naming the
/// target and the reason, when the module cannot be opened or the PDF could not be made or stored.
bool WriteModulePdf(CtlEnvironment& environment, const std::string& what, const std::string& output,
                    const ModulePdfWriter& write);
