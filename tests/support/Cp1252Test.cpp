/*
 * Pins the conversion between UTF-8 and code page 1252 in both directions. One test sends the 256
 * byte values out and back, a table fixes Spanish texts and typographic signs, and the remaining
 * tests fix what bad input becomes and how lengths and cuts are counted. The functions are called
 * with plain strings and the tests share no state, so their order does not matter.
 */
#include "support/Cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, DecodesEveryByteAndEncodesItBack)
{
    std::string all;
    // The counter is an int because a char could not reach 256 to end the loop. The string
    // includes byte 0 and the five values code page 1252 leaves undefined, such as 0x81, and these
    // must survive the round trip too.
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    std::string utf8 = Cp1252ToUtf8(all);
    EXPECT_TRUE(IsCp1252Representable(utf8));
    EXPECT_EQ(Cp1252Length(utf8), 256u);
    EXPECT_EQ(Utf8ToCp1252(utf8), all);
}

TEST(Cp1252, MapsTheSpanishTextsAndTheHighRange)
{
    struct Case
    {
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"Configuración", "Configuraci\xF3n"},
        {"Número", "N\xFAmero"},
        {"N° Serie", "N\xB0 Serie"},
        {"¿Desea?", "\xBF"
                    "Desea?"},
        {"€ – “x”", "\x80 \x96 \x93x\x94"},
        {"Ñandú", "\xD1"
                  "and\xFA"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Cp1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(Cp1252, WritesUnrepresentableAndMalformedAsQuestionMarks)
{
    EXPECT_EQ(Utf8ToCp1252("a\u4E2Db"), "a?b");     // a CJK character
    EXPECT_EQ(Utf8ToCp1252("x\U0001F600y"), "x?y"); // outside the BMP
    EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");         // truncated sequence
    EXPECT_EQ(Utf8ToCp1252("\xC0\xAF"), "??");      // overlong encoding of '/'
    EXPECT_EQ(Utf8ToCp1252("\xED\xA0\x80"), "???"); // a surrogate
    EXPECT_FALSE(IsCp1252Representable("a\u4E2Db"));
    EXPECT_FALSE(IsCp1252Representable("a\xC3"));
    EXPECT_TRUE(IsCp1252Representable("Configuración €"));
}

TEST(Cp1252, CountsAndCutsByCharacterNotByte)
{
    EXPECT_EQ(Cp1252Length(""), 0u);
    EXPECT_EQ(Cp1252Length("Última"), 6u);
    EXPECT_EQ(Cp1252Length("a\xC3"), 2u); // a malformed byte still counts as the one "?" it becomes
    EXPECT_EQ(Utf8Left("Última parada", 2), "Úl");
    EXPECT_EQ(Utf8Left("ñ", 0), "");
    EXPECT_EQ(Utf8Left("abc", 10), "abc");
}
