#pragma once

#include "CtlContext.h"

// The setup functions of the implemented subcommands, one source file each.
