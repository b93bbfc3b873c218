/*
 * Turns what a user typed into a value or a refusal message, without touching the parameter
 * itself. For a number, the caller parses first and then passes the result to the range check; a
 * text needs a single call, which tests its characters and then its length. In the checks that
 * return a message, an empty optional means the input is accepted.
 */
#include "sheet/BindingChecks.h"

#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"
#include "support/TextRules.h"

#include <limits>

namespace {

constexpr int kRangeText = 34550;
constexpr int kTextTooLongText = 34551;
constexpr int kNotAnIntegerText = 34552;
constexpr const char* kControlCharacterText =
    "El texto no puede contener saltos de línea, tabuladores ni otros caracteres de control.";

} // namespace

IntegerBounds EffectiveBounds(const ConfigInt& parameter)
{
    return {parameter.EffectiveMinimum(), parameter.EffectiveMaximum()};
}

std::optional<long long> ParseIntegerText(std::string_view text)
{
    // The cut comes before trimming, so leading blanks use up part of the limit.
    text = text.substr(0, kIntegerTextLimit);
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Catches empty or blank text and a lone sign, which would otherwise pass the loop and yield
    // 0.
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulated as a negative number so that the most negative long long is reachable.
    constexpr long long kLowest = std::numeric_limits<long long>::min();
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const int digit = c - '0';
        // Division truncates toward zero, so this refuses exactly the digits that would overflow:
        // at -922337203685477580 a further 8 still fits, a 9 does not.
        if (value < (kLowest + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        // 9223372036854775808 without a minus sign reaches this value, whose negation would
        // overflow.
        if (value == kLowest) {
            return std::nullopt;
        }
        value = -value;
    }
    return value;
}

std::optional<std::string> RangeMessage(const ConfigInt& parameter, long long value)
{
    const IntegerBounds bounds = EffectiveBounds(parameter);
    // Both ends are inclusive; if linked parameters leave the lower bound above the upper, every
    // value is refused.
    if (value >= bounds.lower && value <= bounds.upper) {
        return std::nullopt;
    }
    std::string message = TextPrintf(kRangeText, parameter.Name().c_str(), static_cast<int>(bounds.lower),
                                     static_cast<int>(bounds.upper));
    if (!parameter.Unit().empty()) {
        message += " " + parameter.Unit();
    }
    message += ".";
    return message;
}

std::optional<std::string> TextLengthMessage(const ConfigText& parameter, std::string_view text)
{
    if (parameter.FitsLength(text)) {
        return std::nullopt;
    }
    return TextTooLongMessage(parameter.MaxLength());
}

std::optional<std::string> TextValueMessage(const ConfigText& parameter, std::string_view text)
{
    if (HasControlCharacter(text)) {
        return ControlCharacterMessage();
    }
    return TextLengthMessage(parameter, text);
}

std::string ControlCharacterMessage()
{
    return kControlCharacterText;
}

std::string TextTooLongMessage(int maxLength)
{
    return TextPrintf(kTextTooLongText, maxLength);
}

std::string NotAnIntegerMessage()
{
    return LoadText(kNotAnIntegerText);
}
