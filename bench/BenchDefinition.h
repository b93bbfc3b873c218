#pragma once

// The BAS program definition the benchmarks build their jobs from, loaded once; a benchmark cannot run
// without it, so a missing file ends the program with its path.

#include "model/ProgramDefinition.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

inline const ProgramDefinition& BenchDefinition()
{
    static const std::unique_ptr<ProgramDefinition> definition = [] {
        auto loaded = std::make_unique<ProgramDefinition>(Edition::BAS);
        const std::string path = ProgramDefinitionPath(Edition::BAS);
        if (!loaded->LoadFromFile(path)) {
            std::fprintf(stderr, "cannot load %s\n", path.c_str());
            std::exit(1);
        }
        return loaded;
    }();
    return *definition;
}
