#pragma once

// What the sheet's tests share: the editions' packed program definitions and job trees built from them.

#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/Edition.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

/// The packed definition of the edition, loaded once per process.
inline const ProgramDefinition& SheetDefinition(Edition edition)
{
    static std::map<Edition, std::unique_ptr<ProgramDefinition>> definitions;
    auto& slot = definitions[edition];
    if (!slot) {
        slot = std::make_unique<ProgramDefinition>(edition);
        const std::string path = std::string(VTX73_BIN_DIR) + "/" + EditionDefinitionFileName(edition);
        if (!slot->LoadFromFile(path)) {
            throw std::runtime_error("cannot load " + path);
        }
    }
    return *slot;
}

inline std::unique_ptr<JobConfig> SheetJob(Edition edition = Edition::BAS)
{
    return BuildJobTree(edition, SheetDefinition(edition));
}
