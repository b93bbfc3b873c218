#pragma once

// The checks a page's bindings make when a control's text is stored into its parameter, with the messages
// the user sees when a check fails. The Qt bindings call these; they hold no widget.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class ConfigInt;
class ConfigText;

/// The range an integer parameter accepts right now: each bound is the current value of the parameter
/// it is linked to, or its fixed limit when it has no link.
struct IntegerBounds
{
    long long lower = 0;
    long long upper = 0;
};

/// The longest integer text a binding reads from its control; the rest is ignored.
inline constexpr std::size_t kIntegerTextLimit = 31;

IntegerBounds EffectiveBounds(const ConfigInt& parameter);

/// The value of an integer control's text: its first kIntegerTextLimit characters, blanks around the
/// number allowed, an optional sign and decimal digits only. Nothing for any other text (or a number that
/// does not fit a long long); the binding then shows NotAnIntegerMessage().
std::optional<long long> ParseIntegerText(std::string_view text);

/// Nothing when `value` lies within the parameter's bounds; otherwise the message 34550 with the
/// parameter's name and both bounds, then a blank and the unit when the parameter has one, and a final ".".
std::optional<std::string> RangeMessage(const ConfigInt& parameter, long long value);

/// Nothing when `text` fits the parameter's maximum length (ConfigText::FitsLength); otherwise
/// TextTooLongMessage with that maximum.
std::optional<std::string> TextLengthMessage(const ConfigText& parameter, std::string_view text);

/// Nothing when `text` can be the parameter's value; otherwise why not: ControlCharacterMessage when it
/// holds a control character (which a job file cannot keep in a value: a line break would end its line),
/// else what TextLengthMessage says.
std::optional<std::string> TextValueMessage(const ConfigText& parameter, std::string_view text);

/// The message that a text holds a line break, a tab or another control character.
std::string ControlCharacterMessage();
/// The standard message that a field takes at most `maxLength` characters.
std::string TextTooLongMessage(int maxLength);
/// The standard message asking for an integer.
std::string NotAnIntegerMessage();
