/*
 * Splits report texts into lines, reads numbers from them and cuts them by character. The number
 * helpers hold results to the int range instead of overflowing. Slicing first turns a character
 * position into a byte position, so a multi-byte UTF-8 character is not split at the start of a
 * slice.
 */
#include "report/ReportText.h"

#include "support/Cp1252.h"
#include "support/TextRules.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// Whether the byte starts a UTF-8 character (is not a continuation byte).
bool StartsCharacter(char c)
{
    // Continuation bytes look like 10xxxxxx: of the two bytes C3 B3 of "ó", only C3 counts.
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

std::vector<std::string> SplitReportLines(std::string_view text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // A final line feed adds no empty line: "a\n" gives one line, while "a\n\nb" gives "a", "" and
    // "b".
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
    return static_cast<int>(std::clamp<int64_t>(ReadLeadingDecimal(text), INT_MIN, INT_MAX));
}

int ClampedSum(int64_t a, int64_t b)
{
    // The 64-bit parameters let two ints be added before the clamp; an int sum could overflow
    // first.
    return static_cast<int>(std::clamp<int64_t>(a + b, INT_MIN, INT_MAX));
}

bool ReadsAsNumber(std::string_view text)
{
    // Text without digits also parses to 0, so the leading "0" tells "0" from "abc".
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
