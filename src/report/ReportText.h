#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers of the report engine. Texts are UTF-8; positions and lengths that a report shows
// count characters, as the fixed-pitch report does.

/// The lines of a template or parameter list: a line ends at a line feed, a carriage return just before
/// the line feed is dropped and the last line needs no line end. Blank lines are kept.
std::vector<std::string> SplitReportLines(std::string_view text);

/// The leading decimal number of `text` after optional blanks and an optional sign; 0 without digits;
/// held to the int range when larger.
int ParseDecimal(std::string_view text);

/// `a` + `b` without overflow: the sum, or the int limit it passes.
int ClampedSum(int64_t a, int64_t b);

/// Whether `text` reads as a number: its value is not 0, or it starts with the digit "0".
bool ReadsAsNumber(std::string_view text);

/// Whether `text` begins with a decimal digit.
bool StartsWithDigit(std::string_view text);

/// Number of characters of the UTF-8 text.
size_t CharacterCount(std::string_view text);

/// `count` characters of the UTF-8 text starting at character `start` (fewer at its end).
std::string CharacterSlice(std::string_view text, size_t start, size_t count);
