#pragma once

#include "support/Edition.h"

#include <functional>

class JobConfig;
class ProgramDefinition;
class Settings;

/// What a page of the configuration sheet works with: the sheet's working copy of the job (never the
/// document's own tree), the running edition and program definition, the car of a car page, and the
/// sheet's own services.
struct SheetContext
{
    JobConfig& job;
    Edition edition;
    const ProgramDefinition& definition;
    /// 1 to 6 for a car's pages, 0 otherwise.
    int car = 0;
    /// Saves the current page, then reloads the whole sheet's data: page states, tree, equipment
    /// selector (the cars combo and the external-calls box of the general page ask for it at once).
    std::function<void()> reloadSheet;
};
