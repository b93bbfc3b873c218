/*
 * Converts text between UTF-8 and Windows-1252 and measures or cuts UTF-8 text by characters. One
 * strict decoder serves all the functions that read UTF-8, and they differ in what they do when it
 * reports a malformed sequence: the encoder writes "?" for one byte, counting and cutting take
 * that byte as one character, and the representability test fails. Cp1252Length therefore equals
 * the number of bytes Utf8ToCp1252 produces.
 */
#include "support/Cp1252.h"

namespace {

// Code points of bytes 0x80 to 0x9F; the undefined bytes keep their own value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Has no four-byte form because its caller passes only byte values and kHigh entries, the largest
// being 0x2122. For example 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos]; returns its length, or 0 when it is malformed.
size_t DecodeUtf8(std::string_view text, size_t pos, char32_t& cp)
{
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(pos);
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    // Must come before the loop below, which reads the continuation bytes without a bounds check
    // of its own.
    if (length == 0 || pos + length > text.size()) {
        return 0;
    }
    cp = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) {
            return 0;
        }
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The minimum for each length rejects overlong forms: C0 80 decodes to 0 in two bytes, below
    // 0x80. Surrogates and values above 0x10FFFF are no characters either.
    if (cp < kMinimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return length;
}

} // namespace

std::string Cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        auto b = static_cast<unsigned char>(c);
        AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : b);
    }
    return out;
}

int Cp1252FromCodePoint(char32_t cp)
{
    // Code points 0x80 to 0x9F are left to the table: 0x81 is found there and keeps its number,
    // while 0x80 is not and gives -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    for (int i = 0; i < 32; ++i) {
        if (kHigh[i] == cp) {
            return 0x80 + i;
        }
    }
    return -1;
}

std::string Utf8ToCp1252(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        // Plain ASCII, most of every job file, is the same bytes in both: copied a run at a time.
        size_t run = pos;
        while (run < text.size() && static_cast<unsigned char>(text[run]) < 0x80) {
            ++run;
        }
        if (run > pos) {
            out.append(text.substr(pos, run - pos));
            pos = run;
            continue;
        }
        char32_t cp = 0;
        size_t length = DecodeUtf8(text, pos, cp);
        if (length == 0) {
            out += '?';
            // Only one byte is skipped, so a good character right after a stray byte is still
            // decoded. A three-byte sequence cut off after two bytes at the end of the text gives
            // two "?".
            ++pos;
            continue;
        }
        int b = Cp1252FromCodePoint(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
        pos += length;
    }
    return out;
}

bool IsCp1252Representable(std::string_view text)
{
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = 0;
        size_t length = DecodeUtf8(text, pos, cp);
        if (length == 0 || Cp1252FromCodePoint(cp) < 0) {
            return false;
        }
        pos += length;
    }
    return true;
}

size_t Cp1252Length(std::string_view text)
{
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) {
        char32_t cp = 0;
        size_t length = DecodeUtf8(text, pos, cp);
        // Has to advance exactly as Utf8ToCp1252 does, or the count would no longer match the
        // encoded size.
        pos += length == 0 ? 1 : length;
    }
    return count;
}

std::string Utf8Left(std::string_view text, size_t maxChars)
{
    size_t pos = 0;
    for (size_t count = 0; pos < text.size() && count < maxChars; ++count) {
        char32_t cp = 0;
        size_t length = DecodeUtf8(text, pos, cp);
        pos += length == 0 ? 1 : length;
    }
    return std::string(text.substr(0, pos));
}
