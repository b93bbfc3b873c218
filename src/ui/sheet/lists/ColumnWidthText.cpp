#include "ui/sheet/lists/ColumnWidthText.h"

#include <climits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The leading integer of a word, as a C library conversion reads it: an optional sign, then digits up to
// the first other character; 0 when there are none.
int LeadingNumber(std::string_view word)
{
    std::size_t at = 0;
    bool negative = false;
    if (at < word.size() && (word[at] == '+' || word[at] == '-')) {
        negative = word[at] == '-';
        ++at;
    }
    long long value = 0;
    for (; at < word.size() && word[at] >= '0' && word[at] <= '9'; ++at) {
        value = value * 10 + (word[at] - '0');
        if (value > INT_MAX) {
            value = INT_MAX;
        }
    }
    return negative ? 0 : static_cast<int>(value);
}

} // namespace

std::vector<int> ParseColumnWidths(std::string_view text)
{
    std::vector<int> widths;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at])) {
            ++at;
        }
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at])) {
            ++at;
        }
        if (at > start) {
            widths.push_back(LeadingNumber(text.substr(start, at - start)));
        }
    }
    return widths;
}

std::string FormatColumnWidths(const std::vector<int>& widths)
{
    std::string text;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += std::to_string(widths[i]);
    }
    return text;
}
