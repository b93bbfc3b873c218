// The escape of what could steer a terminal, character by character.

#include "ctl/TerminalText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TerminalTextTest, EscapesControlsAndBrokenBytesAndKeepsTheRest)
{
    const struct
    {
        std::string text;
        std::string value; ///< EscapeControls
        std::string lines; ///< EscapeControlsInLines
    } cases[] = {
        // Printable text, accents, the euro sign and a no-break space are kept byte for byte.
        {"Edificio Ñandú € 12\xC2\xA0m \\x1b", "Edificio Ñandú € 12\xC2\xA0m \\x1b",
         "Edificio Ñandú € 12\xC2\xA0m \\x1b"},
        {"", "", ""},
        {"a\x1b[2Jb", "a\\x1b[2Jb", "a\\x1b[2Jb"},
        {std::string("a\0b", 3), "a\\x00b", "a\\x00b"},
        {"a\tb\nc\rd", "a\\x09b\\x0ac\\x0dd", "a\tb\nc\\x0dd"},
        {"\x7f", "\\x7f", "\\x7f"},
        // C1 controls as characters (U+0080, U+0085, U+009B, U+009F), by their code.
        {"\xC2\x80\xC2\x85\xC2\x9B\xC2\x9F", "\\x80\\x85\\x9b\\x9f", "\\x80\\x85\\x9b\\x9f"},
        // Bytes that are not UTF-8: a lone C1 byte, a cut sequence, an overlong form, a surrogate.
        {"\x9b", "\\x9b", "\\x9b"},
        {"a\xC3", "a\\xc3", "a\\xc3"},
        {"\xC0\xAF", "\\xc0\\xaf", "\\xc0\\xaf"},
        {"\xED\xA0\x80", "\\xed\\xa0\\x80", "\\xed\\xa0\\x80"},
        // A four-byte character is kept whole.
        {"\xF0\x9F\x9A\xAA", "\xF0\x9F\x9A\xAA", "\xF0\x9F\x9A\xAA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(EscapeControls(c.text), c.value);
        EXPECT_EQ(EscapeControlsInLines(c.text), c.lines);
    }
}

TEST(TerminalTextTest, JsonGetsEscapesForC1Only)
{
    EXPECT_EQ(EscapeC1ForJson("{\"a\": \"x\xC2\x9by\xC2\xA0\\u001b\"}"),
              "{\"a\": \"x\\u009by\xC2\xA0\\u001b\"}");
    EXPECT_EQ(EscapeC1ForJson("\xC2"), "\xC2");
}

} // namespace
