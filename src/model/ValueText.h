#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ConfigItem;

// The value texts of the configuration tree: how a value is written in a job file, shown by vtx73ctl and
// typed back in. Yes/no values are "SI" or "NO" (exactly, in capitals); integers are decimal, with a minus
// sign when negative, and are read with the leading-number rule of the job file (ReadLeadingDecimal:
// blanks, a sign and the leading digits, the rest ignored); texts are taken as they are.

inline constexpr const char* kYesText = "SI";
inline constexpr const char* kNoText = "NO";

/// Why a value text was not accepted.
enum class ValueTextError
{
    None,       ///< accepted
    NotAFlag,   ///< a yes/no value takes exactly "SI" or "NO"
    NotANumber, ///< the number read is 0 but the text does not start with the digit "0"
    OutOfRange, ///< the number lies outside the limits
    TooLong,    ///< the text is longer than the maximum length (in Windows-1252 characters)
    NotAValue,  ///< the item is a group
};

/// Which limits a value taken from a text must keep.
enum class ValueLimits
{
    Item,  ///< the item's effective minimum and maximum, or its maximum length, as a job file is read
    Value, ///< only what the value can hold (a 32-bit number, a text of any length): the caller checks
           ///< the item's limits later, after linking
};

std::string FlagToText(bool value);
std::string IntToText(int32_t value);
/// The value of a leaf as text; empty for a group.
std::string ToValueText(const ConfigItem& item);

/// Reads a yes/no value; `value` is set only when the text is accepted.
ValueTextError FlagFromText(std::string_view text, bool& value);
/// Reads an integer that must lie within minimum..maximum; `value` is set only when it is accepted.
ValueTextError IntFromText(std::string_view text, int32_t minimum, int32_t maximum, int32_t& value);
/// Whether a text fits `maxLength` characters (-1: unlimited).
ValueTextError CheckTextLength(std::string_view text, int32_t maxLength);

/// Gives the leaf `item` the value written in `text`, as a copy would (a different value is marked
/// changed). A refused text leaves the item as it was.
ValueTextError FromValueText(ConfigItem& item, std::string_view text, ValueLimits limits);
