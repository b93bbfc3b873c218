#pragma once

#include <string>
#include <string_view>
#include <vector>

// The stored form of a list's column widths: decimal numbers separated by single blanks, column 0 first.

/// The widths of a stored width list, one per blank-separated word. A word that is not a number reads as
/// far as its leading digits go (none: 0), and a negative one as 0, so a bad word gives its column 0 width
/// and the words after it still count. An empty or blank text gives no widths.
std::vector<int> ParseColumnWidths(std::string_view text);

/// The widths as the list stores them: "29 20 20 40".
std::string FormatColumnWidths(const std::vector<int>& widths);
