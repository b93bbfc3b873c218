/*
 * Declares the setup functions that give the vtx73ctl subcommands their content. They share one
 * signature, the CLI11 App of the subcommand and the CtlContext, so a caller can treat them alike,
 * for example through a table of function pointers. Both arguments come by non-const reference: a
 * setup function can add to the one and change the other.
 */
#pragma once

#include "CtlContext.h"

// The setup functions of the implemented subcommands, one source file each.
void SetupDefinitionCommand(CLI::App& sub, CtlContext& context);
void SetupNewCommand(CLI::App& sub, CtlContext& context);
void SetupGetCommand(CLI::App& sub, CtlContext& context);
void SetupSetCommand(CLI::App& sub, CtlContext& context);
void SetupValidateCommand(CLI::App& sub, CtlContext& context);
void SetupFrameCommand(CLI::App& sub, CtlContext& context);
void SetupParseCommand(CLI::App& sub, CtlContext& context);
void SetupReportCommand(CLI::App& sub, CtlContext& context);
void SetupLabelCommand(CLI::App& sub, CtlContext& context);
void SetupEncodeCommand(CLI::App& sub, CtlContext& context);
void SetupDecodeCommand(CLI::App& sub, CtlContext& context);
void SetupInfoCommand(CLI::App& sub, CtlContext& context);
void SetupSendCommand(CLI::App& sub, CtlContext& context);
void SetupReceiveCommand(CLI::App& sub, CtlContext& context);
void SetupEventsCommand(CLI::App& sub, CtlContext& context);
void SetupClearEventsCommand(CLI::App& sub, CtlContext& context);
void SetupClearTimesCommand(CLI::App& sub, CtlContext& context);
void SetupClearConfigCommand(CLI::App& sub, CtlContext& context);
void SetupSetCodeCommand(CLI::App& sub, CtlContext& context);
void SetupSimulateCommand(CLI::App& sub, CtlContext& context);
void SetupDiffCommand(CLI::App& sub, CtlContext& context);
