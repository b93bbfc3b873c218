#include "report/ReportText.h"

#include "support/Cp1252.h"

#include <cctype>
#include <climits>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Whether the byte starts a UTF-8 character (is not a continuation byte).
bool StartsCharacter(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

// The byte position of character `index` of the text, or its size when it has fewer characters.
size_t BytePosition(std::string_view text, size_t index)
{
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (StartsCharacter(text[i])) {
            if (chars == index) {
                return i;
            }
            ++chars;
        }
    }
    return text.size();
}

} // namespace

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string> SplitReportLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

int ParseDecimal(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
        ++i;
    }
    value = negative ? -value : value;
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

bool ReadsAsNumber(std::string_view text)
{
    return ParseDecimal(text) != 0 || (!text.empty() && text.front() == '0');
}

bool StartsWithDigit(std::string_view text)
{
    return !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
}

size_t CharacterCount(std::string_view text)
{
    return Cp1252Length(text);
}

std::string CharacterSlice(std::string_view text, size_t start, size_t count)
{
    const size_t from = BytePosition(text, start);
    return Utf8Left(text.substr(from), count);
}
