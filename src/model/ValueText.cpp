/*
 * Converts between configuration values and their texts in both directions. ToValueText and
 * FromValueText pick the conversion by the item's kind, which also makes their static casts valid.
 * Reading goes through a local value that reaches the item only after the text has been accepted,
 * so a refusal leaves the tree untouched.
 */
#include "model/ValueText.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "support/Cp1252.h"
#include "support/TextRules.h"

#include <limits>

std::string FlagToText(bool value)
{
    return value ? kYesText : kNoText;
}

std::string IntToText(int32_t value)
{
    return std::to_string(value);
}

std::string ToValueText(const ConfigItem& item)
{
    switch (item.Kind()) {
    case ConfigKind::Bool:
        return FlagToText(static_cast<const ConfigBool&>(item).Value());
    case ConfigKind::Int:
        return IntToText(static_cast<const ConfigInt&>(item).Value());
    case ConfigKind::Text:
        return static_cast<const ConfigText&>(item).Value();
    default:
        return {};
    }
}

ValueTextError FlagFromText(std::string_view text, bool& value)
{
    if (text != kYesText && text != kNoText) {
        return ValueTextError::NotAFlag;
    }
    value = text == kYesText;
    return ValueTextError::None;
}

ValueTextError IntFromText(std::string_view text, int32_t minimum, int32_t maximum, int32_t& value)
{
    const int64_t number = ReadLeadingDecimal(text);
    // A result of 0 is believed only if the text starts with the digit 0. "0" and "0x" give 0,
    // while "", "abc", "-0" and " 0" are refused.
    if (number == 0 && (text.empty() || text.front() != '0')) {
        return ValueTextError::NotANumber;
    }
    // Compares in 64 bits, so a number too large for int32_t is refused before the cast below
    // could change it.
    if (number < minimum || number > maximum) {
        return ValueTextError::OutOfRange;
    }
    value = static_cast<int32_t>(number);
    return ValueTextError::None;
}

ValueTextError CheckTextLength(std::string_view text, int32_t maxLength)
{
    // A negative limit skips the check. The length counts Windows-1252 characters, not the bytes
    // of the text.
    if (maxLength >= 0 && Cp1252Length(text) > static_cast<size_t>(maxLength)) {
        return ValueTextError::TooLong;
    }
    return ValueTextError::None;
}

ValueTextError FromValueText(ConfigItem& item, std::string_view text, ValueLimits limits)
{
    // Without the item's limits, integers are held only to the int32_t range and texts to no
    // length.
    const bool itemLimits = limits == ValueLimits::Item;
    switch (item.Kind()) {
    case ConfigKind::Bool: {
        bool value = false;
        const ValueTextError error = FlagFromText(text, value);
        if (error == ValueTextError::None) {
            static_cast<ConfigBool&>(item).ChangeValue(value);
        }
        return error;
    }
    case ConfigKind::Int: {
        auto& number = static_cast<ConfigInt&>(item);
        int32_t value = 0;
        const ValueTextError error =
            IntFromText(text, itemLimits ? number.EffectiveMinimum() : std::numeric_limits<int32_t>::min(),
                        itemLimits ? number.EffectiveMaximum() : std::numeric_limits<int32_t>::max(), value);
        if (error == ValueTextError::None) {
            number.ChangeValue(value);
        }
        return error;
    }
    case ConfigKind::Text: {
        auto& line = static_cast<ConfigText&>(item);
        const ValueTextError error =
            itemLimits ? CheckTextLength(text, line.MaxLength()) : ValueTextError::None;
        if (error == ValueTextError::None) {
            line.ChangeValue(std::string(text));
        }
        return error;
    }
    default:
        return ValueTextError::NotAValue;
    }
}
