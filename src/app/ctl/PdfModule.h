#pragma once

#include "app/pdf/PdfModuleApi.h"

#include <string>

/// The PDF module of the tool, opened on first use and kept open for the rest of the process. It is looked
/// for beside the program (the build tree) and then in the package's library folder relative to the
/// program; never anywhere the environment or the working folder could point to.
class PdfModule
{
public:
    /// The module's functions, or null with `error` set (which file was tried and why it failed).
    static const PdfModuleFunctions* Functions(std::string& error);
};
