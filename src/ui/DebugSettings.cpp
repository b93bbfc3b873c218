/*
 * Holds the process's one settings object, created on the first call.
 */
#include "ui/DebugSettings.h"

DebugSettings& TheDebugSettings()
{
    static DebugSettings settings;
    return settings;
}
