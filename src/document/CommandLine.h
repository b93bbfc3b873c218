#pragma once

#include "support/Edition.h"

#include <string>
#include <vector>

/// The edition implied by the program's arguments (the program itself first): only with exactly one file
/// argument, from the text after the last '.' of its name, when there is a '.' after its first character.
Edition EditionFromArguments(const std::vector<std::string>& arguments);

/// The job file given on the command line, or empty: there is one only when there is exactly one argument.
std::string JobFileArgument(const std::vector<std::string>& arguments);
