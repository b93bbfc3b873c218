#include "support/TextRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(TextRules, BlanksAreTheSixCBlanks)
{
    for (char c : std::string(" \t\n\v\f\r")) {
        EXPECT_TRUE(IsBlank(c)) << int(c);
    }
    for (char c : std::string("a0_\x00\xA0\x85", 6)) {
        EXPECT_FALSE(IsBlank(c)) << int(c);
    }
    EXPECT_EQ(TrimBlanks(" \t\r\n a b \v\f"), "a b");
    EXPECT_EQ(TrimBlanks(" \t "), "");
    EXPECT_EQ(TrimBlanks("x"), "x");
}

TEST(TextRules, LeadingDecimal)
{
    const struct
    {
        std::string text;
        int64_t expected;
    } cases[] = {
        {"12", 12},
        {" \t\n+7", 7},
        {"-15", -15},
        {"42abc", 42},
        {"3.9", 3},
        {"007", 7},
        {"abc", 0},
        {"", 0},
        {"+", 0},
        {"-", 0},
        {"- 3", 0},
        {"--3", 0},
        {"x12", 0},
        {"\xA0"
         "5",
         0}, // a no-break space is no blank
        {"9223372036854775807", kMax},
        {"-9223372036854775807", -kMax},
        // Beyond 64 bits the number stays at the largest magnitude, whatever the digits after.
        {"9223372036854775808", kMax},
        {"99999999999999999999999", kMax},
        {"-18446744073709551617", -kMax},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadLeadingDecimal(c.text), c.expected) << "'" << c.text << "'";
    }
}

TEST(TextRules, ControlCharactersAreFoundAndBlanked)
{
    const struct
    {
        std::string text;
        bool has;
        std::string blanked;
    } cases[] = {
        {"Torre Sur", false, "Torre Sur"},
        {"", false, ""},
        {"A\r\nB", true, "A  B"},
        {"A\tB", true, "A B"},
        {std::string("A\0B", 3), true, "A B"},
        {"A\x7F", true, "A "},
        {"A\x1B[31m", true, "A [31m"},
        {"A\xC3\xB1o \xE2\x82\xAC", false, "A\xC3\xB1o \xE2\x82\xAC"}, // UTF-8 bytes are not controls
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HasControlCharacter(c.text), c.has) << c.text;
        EXPECT_EQ(BlankControlCharacters(c.text), c.blanked) << c.text;
    }
}

TEST(TextRules, EscapesMarkup)
{
    const struct
    {
        std::string text;
        std::string html;
        std::string xml;
    } cases[] = {
        {"a<b>&\"'", "a&lt;b&gt;&amp;&quot;&#39;", "a&lt;b&gt;&amp;&quot;&apos;"},
        {"Año ñ €", "Año ñ €", "Año ñ €"},
        // Line ends stay in HTML (the report's fixed-pitch block keeps them); XML cannot hold control
        // characters other than the tab.
        {"a\nb\tc\x01", "a\nb\tc\x01", "a?b\tc?"},
        // Bytes that are not well-formed UTF-8 pass through HTML, and become "?" in XML.
        {"x\xff y\xC3", "x\xff y\xC3", "x? y?"},
        {"\xE2\x82", "\xE2\x82", "??"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeMarkup(c.text, Markup::Html), c.html) << c.text;
        EXPECT_EQ(EscapeMarkup(c.text, Markup::Xml), c.xml) << c.text;
    }
}

} // namespace
