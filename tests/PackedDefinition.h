#pragma once

// The program definition files as the build packs them beside the programs, for the tests of every layer
// that read the editions' real tables.

#include "model/ProgramDefinition.h"
#include "support/Edition.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

/// The packed definition of the edition, loaded once per process.
inline const ProgramDefinition& PackedDefinition(Edition edition)
{
    static std::map<Edition, std::unique_ptr<ProgramDefinition>> loaded;
    auto& slot = loaded[edition];
    if (!slot) {
        slot = std::make_unique<ProgramDefinition>(edition);
        const std::string path = std::string(VTX73_BIN_DIR) + "/" + EditionDefinitionFileName(edition);
        if (!slot->LoadFromFile(path)) {
            throw std::runtime_error("cannot load " + path);
        }
    }
    return *slot;
}
