#include "model/ProfileText.h"

#include "support/Cp1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProfileTextTest, SectionAndKeyNamesIgnoreCase)
{
    const ProfileText profile("[Rele - Nombre]\nAbC=uno\n");
    EXPECT_EQ(profile.GetString("RELE - NOMBRE", "abc", "x"), "uno");
    EXPECT_EQ(profile.GetString("rele - nombre", "ABC", "x"), "uno");
    EXPECT_EQ(profile.GetString("Rele - Nombres", "abc", "x"), "x");
}

TEST(ProfileTextTest, Cp1252LettersFoldToo)
{
    // "[Función]" written in capitals, read in lower case: Ó (0xD3) folds to ó (0xF3).
    const ProfileText profile(Utf8ToCp1252("[FUNCIÓN]\nÑU=1\n"));
    EXPECT_EQ(profile.GetString(Utf8ToCp1252("función"), Utf8ToCp1252("ñu"), ""), "1");
    // × (0xD7) and ÷ (0xF7) are no letter pair.
    const ProfileText signs(Utf8ToCp1252("[a]\n×=1\n"));
    EXPECT_EQ(signs.GetString("a", Utf8ToCp1252("÷"), "none"), "none");
}

TEST(ProfileTextTest, FirstSectionAndFirstKeyWin)
{
    const ProfileText profile("[s]\nk=first\nk=second\n[S]\nk=other\nonly=later\n");
    EXPECT_EQ(profile.GetString("s", "k", ""), "first");
    // The repeated section is never read.
    EXPECT_EQ(profile.GetString("s", "only", "absent"), "absent");
    EXPECT_EQ(profile.SectionEntryCount("s"), 2);
}

TEST(ProfileTextTest, ValuesAreTrimmedUnquotedAndCut)
{
    const std::string longValue(300, 'a');
    struct Case
    {
        const char* line;
        std::string expected;
    };
    const Case cases[] = {
        {"k =  value with  blanks \t", "value with  blanks"},
        {"\t k=v", "v"},
        {"k=\"quoted\"", "quoted"},
        {"k='single'", "single"},
        {"k= \" blanks kept \" ", " blanks kept "},
        {"k=\"mixed'", "\"mixed'"},
        {"k=\"", "\""},
        {"k=\"\"", ""},
        {"k=\"a\"b\"", "a\"b"},
        {"k=a=b", "a=b"},
        {"k=", ""},
    };
    for (const Case& c : cases) {
        const ProfileText profile(std::string("[s]\r\n") + c.line + "\r\n");
        EXPECT_EQ(profile.GetString("s", "k", "default"), c.expected) << c.line;
    }
    const ProfileText profile("[s]\nk=" + longValue + "\nq=\"" + longValue + "\"\n");
    EXPECT_EQ(profile.GetString("s", "k", ""), std::string(255, 'a'));
    EXPECT_EQ(profile.GetString("s", "q", ""), std::string(255, 'a'));
}

TEST(ProfileTextTest, ValuesComeBackAsUtf8)
{
    const ProfileText profile(Utf8ToCp1252("[s]\nk=Función €\n"));
    EXPECT_EQ(profile.GetString("s", "k", ""), "Función €");
    EXPECT_EQ(profile.GetRawString("s", "k", ""), Utf8ToCp1252("Función €"));
}

TEST(ProfileTextTest, CommentsLinesWithoutEqualsAndStrayLinesAreNoEntries)
{
    const ProfileText profile("before=1\n[s]\n; k=comment\n  ;x=2\nno equals\n\n k = v \n");
    EXPECT_EQ(profile.GetString("s", "k", ""), "v");
    EXPECT_EQ(profile.GetString("s", "; k", "absent"), "absent");
    EXPECT_EQ(profile.SectionEntryCount("s"), 1);
    EXPECT_EQ(profile.SectionEntryCount("absent"), 0);
}

TEST(ProfileTextTest, AbsentKeyGivesTheDefault)
{
    const ProfileText profile("[s]\nk=v\n");
    EXPECT_EQ(profile.GetString("s", "other", "Sin descripción"), "Sin descripción");
    EXPECT_EQ(profile.GetInt("s", "other", 77), 77);
    EXPECT_EQ(profile.GetInt("none", "k", -3), -3);
    EXPECT_FALSE(profile.HasKey("s", "other"));
    EXPECT_TRUE(profile.HasKey("S", "K"));
}

TEST(ProfileTextTest, IntegersTakeTheLeadingDigits)
{
    struct Case
    {
        const char* value;
        int expected;
    };
    const Case cases[] = {
        {"12", 12}, {"  +7", 7}, {"-15", -15},       {"42abc", 42}, {"abc", 0},
        {"", 0},    {"- 3", 0},  {"\"25\"", 25},     {"3.9", 3},    {"0", 0},
        {"+", 0},   {"007", 7},  {"4294967295", -1}, // wraps as a 32-bit number
    };
    for (const Case& c : cases) {
        const ProfileText profile(std::string("[s]\nk=") + c.value + "\n");
        EXPECT_EQ(profile.GetInt("s", "k", 99), c.expected) << c.value;
    }
    // Beyond 64 bits the number stays at the largest magnitude, of which the low 32 bits are kept.
    EXPECT_EQ(ProfileText("[s]\nk=99999999999999999999\n").GetInt("s", "k", 99), -1);
    EXPECT_EQ(ProfileText("[s]\nk=-99999999999999999999\n").GetInt("s", "k", 99), 1);
}

// Builds a section whose entries "NNN=vvv..." each take `entryBytes` bytes with their null.
std::string SectionOfEntries(int count, size_t entryBytes)
{
    std::string text = "[s]\n";
    for (int i = 0; i < count; ++i) {
        std::string key = std::to_string(1000 + i).substr(1); // "000", "001", ...
        text += key + "=" + std::string(entryBytes - key.size() - 2, 'v') + "\n";
    }
    return text;
}

TEST(ProfileTextTest, SectionCountStopsAtTheBufferBoundary)
{
    // Ten-byte entries (nine characters and a null): entry i starts at byte 10*i. The last start that
    // the 1024-byte buffer shows is byte 1021, so entries 0 to 102 (starting at 0..1020) count.
    EXPECT_EQ(ProfileText(SectionOfEntries(102, 10)).SectionEntryCount("s"), 102); // 1020 bytes + final null
    EXPECT_EQ(ProfileText(SectionOfEntries(103, 10)).SectionEntryCount("s"), 103); // last one cut short
    EXPECT_EQ(ProfileText(SectionOfEntries(104, 10)).SectionEntryCount("s"), 103);
    EXPECT_EQ(ProfileText(SectionOfEntries(200, 10)).SectionEntryCount("s"), 103);

    // Entries of 1021 bytes in front: the next starts at 1021, the last byte shown, and counts; one byte
    // more and it starts at 1022, behind the two closing nulls.
    const std::string head = "[t]\nh=" + std::string(1021 - 3, 'x') + "\nn=1\n";
    EXPECT_EQ(ProfileText(head).SectionEntryCount("t"), 2);
    const std::string longer = "[t]\nh=" + std::string(1022 - 3, 'x') + "\nn=1\n";
    EXPECT_EQ(ProfileText(longer).SectionEntryCount("t"), 1);

    // The whole list fitting exactly: 1023 bytes of entries and the final null.
    const std::string exact = "[t]\nh=" + std::string(1011 - 3, 'x') + "\nn=123456789\n";
    EXPECT_EQ(ProfileText(exact).SectionEntryCount("t"), 2);
}

TEST(ProfileTextTest, SectionCountUsesTheTrimmedEntries)
{
    // Blanks around keys and values take no room; quotes do.
    const std::string text = "[s]\n  h   =   " + std::string(1021 - 3, 'x') + "   \nn=1\n";
    EXPECT_EQ(ProfileText(text).SectionEntryCount("s"), 2);
    const std::string quoted = "[s]\nh=\"" + std::string(1021 - 5, 'x') + "\"\nn=1\n";
    EXPECT_EQ(ProfileText(quoted).SectionEntryCount("s"), 2);
    const std::string quotedLonger = "[s]\nh=\"" + std::string(1021 - 4, 'x') + "\"\nn=1\n";
    EXPECT_EQ(ProfileText(quotedLonger).SectionEntryCount("s"), 1);
}

} // namespace
