#pragma once

// The editions' real program definitions for the fuzz targets, read once per process from the plain
// sources in res/definitions (the packed files are made by vtx73ctl, which the fuzz build does not build).

#include "model/ProgramDefinition.h"
#include "support/Cp1252.h"
#include "support/Edition.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

/// The definition of `edition` from res/definitions/<name>.ini; aborts when the file cannot be read, since
/// a target fuzzing against empty tables would report coverage it does not have.
inline const ProgramDefinition& FuzzDefinition(Edition edition)
{
    static std::map<Edition, std::unique_ptr<ProgramDefinition>> loaded;
    auto& slot = loaded[edition];
    if (!slot) {
        std::string name = EditionDefinitionFileName(edition);
        name = name.substr(0, name.rfind('.')) + ".ini";
        const std::string path = std::string(VTX73_SOURCE_DIR) + "/res/definitions/" + name;
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            std::abort();
        }
        slot = std::make_unique<ProgramDefinition>(edition);
        slot->LoadFromPlainText(Utf8ToCp1252(text));
        if (!slot->IsLoaded() || slot->TimeCount() == 0) {
            std::fprintf(stderr, "no definition in %s\n", path.c_str());
            std::abort();
        }
    }
    return *slot;
}

/// The edition a selector byte names: BAS, HV or MDX.
inline Edition FuzzEdition(unsigned char selector)
{
    return static_cast<Edition>(1 + selector % 3);
}
