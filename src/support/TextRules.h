#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The small text rules that the file readers, the report and the writers share.

/// A blank as the C library's "C" locale knows it: space, tab, line feed, vertical tab, form feed and
/// carriage return.
bool IsBlank(char c);

/// `text` without blanks (IsBlank) at either end.
std::string_view TrimBlanks(std::string_view text);

/// The leading decimal number of a text, read as the C library's decimal conversion reads it: blanks
/// (IsBlank) first, then an optional sign, then the decimal digits that follow; whatever comes after them
/// is ignored; 0 without digits. A number too large for 64 bits stays at the largest magnitude (INT64_MAX,
/// or -INT64_MAX when negative) instead of wrapping, so that it lies beyond every narrower range.
int64_t ReadLeadingDecimal(std::string_view text);

/// Whether `text` holds a control character (a byte below 0x20, tab, carriage return and line feed among
/// them, or 0x7F), which a value of a job file cannot hold: a line break would end the value's line.
bool HasControlCharacter(std::string_view text);

/// `text` with every control character (as above) replaced by a blank.
std::string BlankControlCharacters(std::string_view text);

/// Which markup a text is escaped for.
enum class Markup
{
    /// HTML: "&", "<", ">", '"' and "'" as character references ("'" as "&#39;", which every HTML knows);
    /// every other byte as it is.
    Html,
    /// XML (SVG): the same five with "'" as "&apos;"; control characters other than tab, and bytes that
    /// are not well-formed UTF-8, become "?", since an XML document cannot hold them.
    Xml,
};

/// `text` (UTF-8) escaped to stand as character data or an attribute value in `markup`.
std::string EscapeMarkup(std::string_view text, Markup markup);
