#pragma once

#include "CtlContext.h"

// The setup functions of the implemented subcommands, one source file each.
void SetupDefinitionCommand(CLI::App& sub, CtlContext& context);
void SetupFrameCommand(CLI::App& sub, CtlContext& context);
void SetupParseCommand(CLI::App& sub, CtlContext& context);
