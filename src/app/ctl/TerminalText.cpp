/*
 * Rewrites text so that control characters and broken UTF-8 show as visible escapes. Escape walks
 * the text one character at a time: Utf8Character decodes, Steers decides, and the character is
 * either copied or written by AppendEscaped. EscapeC1ForJson works apart from these, on byte
 * pairs, because JSON needs its own escape form.
 */
#include "TerminalText.h"

#include <cstdint>

namespace {

// Two digits hold a code up to 0xFF, which covers both callers: a single raw byte, or a code that
// Steers picked (0x9F at most). ESC, 0x1B, becomes "\x1b".
void AppendEscaped(std::string& out, uint32_t code)
{
    static const char kDigits[] = "0123456789abcdef";
    out += "\\x";
    out += kDigits[(code >> 4) & 0x0F];
    out += kDigits[code & 0x0F];
}

// Length of the well-formed UTF-8 character at `i` (shortest form, no surrogates, at most U+10FFFF), or
// 0 when the byte there does not start one; its code point in `code`.
size_t Utf8Character(std::string_view text, size_t i, uint32_t& code)
{
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    size_t length = 0;
    uint32_t minimum = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        // The smallest code that needs this length. It exposes overlong forms: C0 AF decodes to
        // 0x2F, which is below 0x80, and is refused at the end.
        minimum = 0x80;
        code = lead & 0x1Fu;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        minimum = 0x800;
        code = lead & 0x0Fu;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        minimum = 0x10000;
        code = lead & 0x07u;
    } else {
        return 0;
    }
    // A character cut off by the end of the text is refused before its missing bytes are read.
    if (i + length > text.size()) {
        return 0;
    }
    for (size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: for C3 A9, 0x03 shifted by six is 0xC0, and with
        // 0x29 that gives 0xE9.
        code = (code << 6) | (byte(i + k) & 0x3Fu);
    }
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

bool Steers(uint32_t code, bool keepLines)
{
    if (keepLines && (code == '\n' || code == '\t')) {
        return false;
    }
    return code < 0x20 || code == 0x7F || (code >= 0x80 && code <= 0x9F);
}

std::string Escape(std::string_view text, bool keepLines)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        uint32_t code = 0;
        const size_t length = Utf8Character(text, i, code);
        if (length == 0) {
            // Just one byte is consumed, so a valid character right after a stray byte survives:
            // C3 followed by "A" gives "\xc3A".
            AppendEscaped(out, static_cast<unsigned char>(text[i]));
            ++i;
            continue;
        }
        if (Steers(code, keepLines)) {
            // The code is written, not the bytes: C2 9B comes out once, as "\x9b".
            AppendEscaped(out, code);
        } else {
            out.append(text.substr(i, length));
        }
        i += length;
    }
    return out;
}

} // namespace

std::string EscapeControls(std::string_view text)
{
    return Escape(text, false);
}

std::string EscapeControlsInLines(std::string_view text)
{
    return Escape(text, true);
}

std::string EscapeC1ForJson(std::string_view json)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        const auto lead = static_cast<unsigned char>(json[i]);
        // Zero stands in after the last byte and falls outside the range tested below, so a final
        // C2 is copied as it is.
        const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json[i + 1]) : 0;
        // U+0080 to U+009F are the two bytes C2 80 to C2 9F.
        if (lead == 0xC2 && next >= 0x80 && next <= 0x9F) {
            out += "\\u00";
            out += kDigits[next >> 4];
            out += kDigits[next & 0x0F];
            ++i;
        } else {
            out += json[i];
        }
    }
    return out;
}
