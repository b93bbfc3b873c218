/*
 * Checks that formatting into a fixed buffer stops at its size and does not split a UTF-8
 * character. A helper formats into a buffer of the given size and returns what was kept, and a
 * table supplies characters of one to four bytes around the cut.
 */
#include "support/TV_Format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Cut(size_t size, const std::string& text)
{
    // The filler is not zero, so finding a zero at the returned length proves that the call wrote
    // the terminator.
    std::string buffer(size, '#');
    size_t length = TV_FormatCut(buffer.data(), size, "%s", text.c_str());
    EXPECT_EQ(buffer[length], '\0');
    return buffer.substr(0, length);
}

TEST(FormatCut, CutsAtTheBufferAndNeverInsideACharacter)
{
    const struct
    {
        size_t size;
        std::string text;
        std::string expected;
    } cases[] = {
        {8, "abc", "abc"},
        {8, "abcdefg", "abcdefg"},
        {8, "abcdefgh", "abcdefg"},
        {8, "abcdef\xC3\xB1", "abcdef"},             // a two-byte character cut after its first byte
        {8, "abcde\xC3\xB1xyz", "abcde\xC3\xB1"},    // the character fits whole
        {8, "abcd\xE2\x82\xAC", "abcd\xE2\x82\xAC"}, // three bytes ending at the cut
        {8, "abcde\xE2\x82\xAC", "abcde"},
        {8, "abc\xF0\x9F\x98\x80xyz", "abc\xF0\x9F\x98\x80"},
        {8, "abcd\xF0\x9F\x98\x80", "abcd"},
        {1, "abc", ""},
    };
    // Size 8 leaves room for 7 bytes. "abcdef" plus a two-byte character needs 8, so the seventh
    // place would hold half of it and the result goes back to 6. Size 1 holds just the terminator.
    for (const auto& c : cases) {
        EXPECT_EQ(Cut(c.size, c.text), c.expected) << c.text;
    }
}

} // namespace
