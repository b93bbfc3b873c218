/*
 * Applies text rules byte by byte, independent of the locale. IsBlank serves both trimming and
 * number reading, and IsControl serves both control-character functions, so each pair agrees on
 * its set. Escaping uses a narrower control test of its own and checks UTF-8 only for XML.
 */
#include "support/TextRules.h"

#include <limits>

namespace {

bool IsControl(char c)
{
    // Plain char may be signed; without the cast, bytes from 0x80 up would be negative and count
    // as below 0x20.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F;
}

// Length in bytes of the UTF-8 character starting at `i`, or 0 when it is malformed.
size_t Utf8Length(std::string_view text, size_t i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray
    // continuation byte such as 0x80 matches no pattern and gives 0.
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 0;
    // A character cut off by the end of the text counts as malformed. This test must come before
    // the loop, which reads up to text[i + length - 1].
    if (length == 0 || i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    return length;
}

} // namespace

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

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

int64_t ReadLeadingDecimal(std::string_view text)
{
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max();
    int64_t number = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        const int digit = text[pos] - '0';
        // The bound is tested before multiplying, so nothing overflows. After 922337203685477580,
        // a digit 7 gives exactly kLimit, while 8 exceeds its bound of 922337203685477579 and
        // saturates. Once at kLimit, the number stays there however many digits follow.
        number = number > (kLimit - digit) / 10 ? kLimit : number * 10 + digit;
    }
    return negative ? -number : number;
}

std::string EscapeMarkup(std::string_view text, Markup markup)
{
    const bool xml = markup == Markup::Xml;
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (xml) {
            const size_t length = Utf8Length(text, i);
            if (length == 0) {
                // One "?" stands for one bad byte and decoding resumes at the next: a lone 0xC3
                // before "A" gives "?A".
                out += '?';
                ++i;
                continue;
            }
            if (length > 1) {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
        }
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += xml ? "&apos;" : "&#39;";
            break;
        default:
            // In XML only single-byte characters get this far, so the test sees plain ASCII: a
            // line feed becomes "?", while 0x7F passes unchanged.
            out += (xml && static_cast<unsigned char>(c) < 0x20 && c != '\t') ? '?' : c;
            break;
        }
        ++i;
    }
    return out;
}

bool HasControlCharacter(std::string_view text)
{
    for (const char c : text) {
        if (IsControl(c)) {
            return true;
        }
    }
    return false;
}

std::string BlankControlCharacters(std::string_view text)
{
    std::string blanked(text);
    for (char& c : blanked) {
        if (IsControl(c)) {
            c = ' ';
        }
    }
    return blanked;
}
