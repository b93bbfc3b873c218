#pragma once

#include "CtlContext.h"

// The setup functions of the implemented subcommands, one source file each.
void SetupDefinitionCommand(CLI::App& sub, CtlContext& context);
