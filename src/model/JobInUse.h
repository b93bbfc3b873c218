#pragma once

#include "model/ConfigGroup.h"

#include <memory>

class JobConfig;

/// The part of a job that its installation uses, for comparing two jobs: a copy of the tree without the
/// cars beyond "Cantidad de cabinas" (their "Cabina" entries and car controllers), without the stops
/// beyond "Cantidad de paradas" (every list of one entry per stop) and without the coordinator when the
/// job has none. Items keep their full names. The copy is made of plain groups and value clones: it is for
/// reading only (ConfigDiff), not a job tree, and its linked limits still point into `job`, which must
/// outlive it.
std::unique_ptr<ConfigGroup> InUseCopy(const JobConfig& job);
