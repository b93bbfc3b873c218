#pragma once

// What the sheet's tests share: the editions' packed program definitions and job trees built from them.

#include "PackedDefinition.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/Edition.h"

#include <memory>

/// The packed definition of the edition (see PackedDefinition.h).
inline const ProgramDefinition& SheetDefinition(Edition edition)
{
    return PackedDefinition(edition);
}

inline std::unique_ptr<JobConfig> SheetJob(Edition edition = Edition::BAS)
{
    return BuildJobTree(edition, SheetDefinition(edition));
}
