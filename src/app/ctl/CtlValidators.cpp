/*
 * Builds the CLI11 validators that check an option's text and rewrite it in a canonical form
 * before it is converted. Each validator's function returns an empty string to accept the value or
 * a Spanish message to refuse it, and its last argument is the description for the help. The
 * lambdas hold copies of their limits and names, because they run long after the function that
 * made them has returned.
 */
#include "CtlValidators.h"

#include <cctype>
#include <optional>

namespace {

std::string Lower(const std::string& text)
{
    std::string lower;
    for (const char c : text) {
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return lower;
}

// The integer a text spells in decimal (an optional sign and digits, nothing else); nothing otherwise.
std::optional<long long> DecimalInteger(const std::string& text)
{
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
        i = 1;
    }
    // Catches both the empty text and a lone sign: for "-" i is 1 and so is the size.
    if (i == text.size()) {
        return std::nullopt;
    }
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
        // Checking after each digit keeps the value at or below 1,000,000,000 before the next
        // multiplication, so a text of any length cannot overflow.
        if (value > 1'000'000'000LL) {
            return std::nullopt; // far beyond every range of the tool
        }
    }
    return negative ? -value : value;
}

} // namespace

CLI::Validator IntegerRange(int minimum, int maximum)
{
    const std::string range = std::to_string(minimum) + " a " + std::to_string(maximum);
    return CLI::Validator(
        [minimum, maximum, range](std::string& value) -> std::string {
            const std::optional<long long> number = DecimalInteger(value);
            if (!number) {
                return "'" + value + "' no es un número entero";
            }
            if (*number < minimum || *number > maximum) {
                return "el valor " + value + " está fuera del rango " + range;
            }
            // The option is converted from this rewritten text: "+010" goes on as "10".
            value = std::to_string(*number);
            return {};
        },
        "N (" + range + ")");
}

CLI::Validator OneOf(const std::vector<std::string>& names, bool ignoreCase)
{
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : "|") + name;
    }
    return CLI::Validator(
        [names, ignoreCase, list](std::string& value) -> std::string {
            for (const std::string& name : names) {
                // The first match in list order wins. With `ignoreCase`, "PDF" matches "pdf" and
                // is passed on as "pdf".
                if (value == name || (ignoreCase && Lower(value) == Lower(name))) {
                    value = name;
                    return {};
                }
            }
            return "'" + value + "' no es ninguno de " + list;
        },
        list);
}
