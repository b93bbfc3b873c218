#pragma once

// The program definition of an edition that the benchmarks build their jobs from, loaded once; a benchmark
// cannot run without it, so a missing file ends the program with its path.

#include "model/ProgramDefinition.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

inline const ProgramDefinition& BenchDefinition(Edition edition = Edition::BAS)
{
    static std::map<Edition, std::unique_ptr<ProgramDefinition>> loaded;
    std::unique_ptr<ProgramDefinition>& definition = loaded[edition];
    if (!definition) {
        definition = std::make_unique<ProgramDefinition>(edition);
        const std::string path = ProgramDefinitionPath(edition);
        if (!definition->LoadFromFile(path)) {
            std::fprintf(stderr, "cannot load %s\n", path.c_str());
            std::exit(1);
        }
    }
    return *definition;
}
