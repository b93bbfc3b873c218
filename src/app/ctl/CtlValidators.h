#pragma once

// The checks of vtx73ctl's option values, worded in Spanish: what the help shows of them and what a
// refused value is told.

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

/// A decimal integer from `minimum` to `maximum` ("N (0 a 6)" in the help). The value is passed on in its
/// plain decimal form, so that "010" is ten as a technician means it, and not eight.
CLI::Validator IntegerRange(int minimum, int maximum);

/// One of `names` ("text|html|pdf" in the help). With `ignoreCase` any case is taken, and the value is
/// passed on as the list spells it.
CLI::Validator OneOf(const std::vector<std::string>& names, bool ignoreCase = false);
