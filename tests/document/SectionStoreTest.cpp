/*
 * Pins down how a SectionStore turns Windows-1252 bytes into sections of key=value text and back.
 * One parameterised test feeds small byte strings to Parse and looks up the results, while the
 * tests after it build stores with Put and check them through Get, Keys, SectionNames and ToBytes.
 * Text is UTF-8 on the calling side and Windows-1252 in the bytes, so the expected bytes spell
 * accented letters as hex escapes. No test shares a store with another, so they can run in any
 * order.
 */
#include "document/SectionStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A value as Get reads it with room for any length.
std::optional<std::string> Value(const SectionStore& store, const std::string& section,
                                 const std::string& key)
{
    // Get returns at most one character less than the size it is given, so this reads up to 99999
    // characters. A longer test value would come back cut and fail its comparison.
    return store.Get(section, key, 100000);
}

// One input for the parser with the lookups it must satisfy. A lookup of nullopt proves that a
// line was dropped or filed elsewhere, which a list of found values alone would not show.
struct ParseCase
{
    const char* what;
    // Raw Windows-1252 bytes. A hex escape swallows every hex digit after it, so a letter from a
    // to f straight after one needs the literal split in two.
    std::string bytes;
    // Expected values: section, key, value (nullopt: absent).
    std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> expected;
    // The complete list of section names, so an unexpected extra section fails the case too.
    std::vector<std::string> sections;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ParseCase. Without it a failing parameter is shown as a dump of the object's bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.what;
}

class SectionStoreParse : public testing::TestWithParam<ParseCase>
{
};

TEST_P(SectionStoreParse, ReadsTheLinesAsTheFileMeansThem)
{
    const ParseCase& c = GetParam();
    SectionStore store = SectionStore::Parse(c.bytes);
    EXPECT_EQ(store.SectionNames(), c.sections) << c.what;
    // EXPECT rather than ASSERT lets the remaining lookups run after a mismatch, so one run
    // reports all the wrong keys of a case.
    for (const auto& [section, key, value] : c.expected) {
        EXPECT_EQ(Value(store, section, key), value) << c.what << ": [" << section << "] " << key;
    }
}

// A line ends at LF, and one CR directly before it belongs to the line end; any other CR turns
// into a blank. So "m=end\r\r\n" gives "end " with one trailing blank, and "k=1.1\rProducto=X"
// stays a single value instead of creating a key Producto. A header needs its closing bracket as
// the last character: "[B] " has none and no equals sign either, so it is ignored and the m=2
// below it still lands in A.
INSTANTIATE_TEST_SUITE_P(
    Cases, SectionStoreParse,
    testing::Values(
        ParseCase{"CR LF line ends",
                  "[A]\r\nk=v\r\n\r\n[B]\r\nx=1\r\n\r\n",
                  {{"A", "k", "v"}, {"B", "x", "1"}},
                  {"A", "B"}},
        ParseCase{"LF line ends", "[A]\nk=v\n\n[B]\nx=1\n", {{"A", "k", "v"}, {"B", "x", "1"}}, {"A", "B"}},
        ParseCase{"no line end at the end", "[A]\r\nk=v", {{"A", "k", "v"}}, {"A"}},
        ParseCase{"leading spaces are removed, tabs and trailing spaces stay",
                  "   [A]\r\n  k=v \r\n\tt=1\r\n",
                  {{"A", "k", "v "}, {"A", "\tt", "1"}, {"A", "t", std::nullopt}},
                  {"A"}},
        ParseCase{"a header with a blank after the bracket is no header",
                  "[A]\r\nk=1\r\n[B] \r\nm=2\r\n",
                  {{"A", "k", "1"}, {"A", "m", "2"}, {"B", "m", std::nullopt}},
                  {"A"}},
        ParseCase{"such a header with an equals sign is a value line",
                  "[A]\r\n[B] =x\r\n",
                  {{"A", "[B] ", "x"}},
                  {"A"}},
        ParseCase{"key before the first equals sign, spaces kept",
                  "[A]\r\nk = a=b\r\n",
                  {{"A", "k ", " a=b"}, {"A", "k", std::nullopt}},
                  {"A"}},
        ParseCase{
            "empty key and empty value", "[A]\r\n=x\r\ny=\r\n", {{"A", "", "x"}, {"A", "y", ""}}, {"A"}},
        ParseCase{"lines without equals sign are ignored",
                  "[A]\r\nnothing here\r\nk=v\r\n[\r\n]\r\n",
                  {{"A", "k", "v"}, {"A", "nothing here", std::nullopt}},
                  {"A"}},
        ParseCase{"lines before the first header go to the first section",
                  "a=1\r\n[A]\r\nb=2\r\n[B]\r\nc=3\r\n",
                  {{"A", "a", "1"}, {"A", "b", "2"}, {"B", "a", std::nullopt}},
                  {"A", "B"}},
        ParseCase{"within a section the first line of a key wins",
                  "[A]\r\nk=first\r\nk=second\r\n",
                  {{"A", "k", "first"}},
                  {"A"}},
        ParseCase{"a repeated section keeps its first occurrence only",
                  "[A]\r\nk=1\r\n[B]\r\nx=1\r\n[A]\r\nk=2\r\nm=3\r\n",
                  {{"A", "k", "1"}, {"A", "m", std::nullopt}},
                  {"A", "B"}},
        ParseCase{"section and key names are case-sensitive",
                  "[A]\r\nK=1\r\n",
                  {{"A", "K", "1"}, {"A", "k", std::nullopt}, {"a", "K", std::nullopt}},
                  {"A"}},
        ParseCase{"an empty file", "", {{"A", "k", std::nullopt}}, {}},
        ParseCase{"no header at all", "k=v\r\nx=y\r\n", {{"", "k", std::nullopt}}, {}},
        ParseCase{"brackets inside the name", "[[A]]\r\nk=v\r\n", {{"[A]", "k", "v"}}, {"[A]"}},
        ParseCase{"a carriage return inside a value reads as the blank a save writes for it",
                  "[A]\r\nk=1.1\rProducto=X\r\nm=end\r\r\nn=\r\n",
                  {{"A", "k", "1.1 Producto=X"},
                   {"A", "m", "end "},
                   {"A", "n", ""},
                   {"A", "Producto", std::nullopt}},
                  {"A"}},
        ParseCase{"Windows-1252 bytes become UTF-8",
                  "[Configuraci\xF3n]\r\nVersi\xF3n=a\xF1o \x80\r\n",
                  {{"Configuración", "Versión", "año €"}},
                  {"Configuración"}}));

// The size counts room for a terminator and measures characters, not UTF-8 bytes: "ñandú" has 5
// characters in 7 bytes, so 6 is the smallest size that returns it whole, and 3 gives "ña" without
// splitting the ñ. Sizes 1 and 0 both give an empty text, which differs from the nullopt of a
// missing key or section.
TEST(SectionStore, GetCutsToOneLessThanTheSizeInCharacters)
{
    SectionStore store;
    store.Put("S", "k", "ñandú");
    EXPECT_EQ(store.Get("S", "k", 6), "ñandú");
    EXPECT_EQ(store.Get("S", "k", 3), "ña");
    EXPECT_EQ(store.Get("S", "k", 2), "ñ");
    EXPECT_EQ(store.Get("S", "k", 1), "");
    EXPECT_EQ(store.Get("S", "k", 0), "");
    EXPECT_EQ(store.Get("S", "missing", 10), std::nullopt);
    EXPECT_EQ(store.Get("T", "k", 10), std::nullopt);
}

TEST(SectionStore, PutAddsTheSectionAndReplacesAValue)
{
    SectionStore store;
    EXPECT_TRUE(store.IsEmpty());
    store.Put("S", "k", "1");
    store.Put("S", "k", "2");
    EXPECT_TRUE(store.HasSection("S"));
    EXPECT_EQ(Value(store, "S", "k"), "2");
    // A single key shows that the second Put replaced the first value and did not add a second
    // line for k.
    EXPECT_EQ(store.Keys("S"), std::vector<std::string>{"k"});
}

TEST(SectionStore, ACopyKeepsItsValuesApartFromTheStoreItWasCopiedFrom)
{
    SectionStore original;
    original.Put("Configuración general", "Nombre", "Torre");
    // A copy made right after a value went in writes into itself, never into the original.
    SectionStore copy = original;
    // This writes to the same section as the last Put on the original. If the copy carried over a
    // remembered position inside the original, the value would land there and the check for
    // "Torre" would fail.
    copy.Put("Configuración general", "Nombre", "Norte");
    copy.Put("Configuración general", "Paradas", "12");
    EXPECT_EQ(original.Get("Configuración general", "Nombre", 64), "Torre");
    EXPECT_EQ(original.Get("Configuración general", "Paradas", 64), std::nullopt);
    EXPECT_EQ(copy.Get("Configuración general", "Nombre", 64), "Norte");
    // And a store moved away reads and writes its own sections.
    SectionStore moved = std::move(copy);
    moved.Put("Configuración general", "Cabinas", "3");
    EXPECT_EQ(moved.Get("Configuración general", "Cabinas", 64), "3");
    // Cabinas was put last yet comes first, since keys are listed in sorted order; the two keys
    // written before the move must still be there.
    EXPECT_EQ(moved.Keys("Configuración general"),
              (std::vector<std::string>{"Cabinas", "Nombre", "Paradas"}));
}

TEST(SectionStore, ALineBreakInAValueNeverReachesTheFile)
{
    SectionStore store;
    store.Put("S", "Nombre", "A\r\n[T]\nClave=1");
    // Each CR and each LF becomes one blank, hence two blanks before [T] and one before Clave.
    // Written as they are, they would start a new section T when the file is read back.
    EXPECT_EQ(store.ToBytes(), "[S]\r\nNombre=A  [T] Clave=1\r\n\r\n");
    EXPECT_EQ(SectionStore::Parse(store.ToBytes()).SectionNames(), std::vector<std::string>{"S"});
}

TEST(SectionStore, AValueOfAnotherSectionAfterTheLastOneGoesToItsOwnSection)
{
    SectionStore store;
    store.Put("A", "k", "1");
    store.Put("B", "k", "2");
    // Returning to A after B must find the existing section A again, not append to B, the one
    // written last.
    store.Put("A", "j", "3");
    EXPECT_EQ(store.Get("A", "k", 8), "1");
    EXPECT_EQ(store.Get("B", "k", 8), "2");
    EXPECT_EQ(store.Get("A", "j", 8), "3");
    // Looking up an absent section comes before the Put that creates it, so a failed lookup must
    // not stand in the way of the later insertion.
    EXPECT_EQ(store.Get("C", "k", 8), std::nullopt);
    store.Put("C", "k", "4");
    EXPECT_EQ(store.Get("C", "k", 8), "4");
}

TEST(SectionStore, CharactersWindows1252CannotHoldAreKeptAsQuestionMarks)
{
    SectionStore store;
    store.Put("S", "k", "Ω€");
    // The replacement already shows through Get, before any bytes are produced, so memory and file
    // agree. The euro sign does exist in Windows-1252, as byte 0x80, and survives.
    EXPECT_EQ(Value(store, "S", "k"), "?€");
    EXPECT_EQ(store.ToBytes(), "[S]\r\nk=?\x80\r\n\r\n");
}

TEST(SectionStore, WritesInWindows1252ByteOrder)
{
    SectionStore store;
    // Put in no order; "€" sorts before the accented letters in Windows-1252 but after them in UTF-8.
    for (const char* key : {"2", "10", "1", "Zeta", "árbol", "€uro", "arco", "Última", "b"}) {
        store.Put("Configuración de obra\\Configuración general\\Cabina\\0", key, "v");
    }
    store.Put("Configuración de obra", "Versión", "1.1");
    store.Put("Configuración de obra", "Producto", "VTX73");
    store.Put("Configuración de obra\\Configuración general", "Cantidad de paradas", "16");
    store.Put("Configuración de obra\\Configuración general", "Cantidad de cabinas", "3");
    store.Put("Configuración de obra\\Configuración particular de un controlador de cabina\\2\\Puerta",
              "Preapertura", "NO");

    // Keys compare byte by byte, not as numbers or by alphabet: "10" precedes "2" because '1' is
    // below '2', and "Zeta" precedes "arco" because capitals have lower codes. Then come b (0x62),
    // € (0x80), Ú (0xDA) and á (0xE1).
    EXPECT_EQ(store.Keys("Configuración de obra\\Configuración general\\Cabina\\0"),
              (std::vector<std::string>{"1", "10", "2", "Zeta", "arco", "b", "€uro", "Última", "árbol"}));
    // A section whose name begins another's sorts before it, so parents precede their subsections
    // even though the Cabina section was put first.
    EXPECT_EQ(store.SectionNames(),
              (std::vector<std::string>{
                  "Configuración de obra", "Configuración de obra\\Configuración general",
                  "Configuración de obra\\Configuración general\\Cabina\\0",
                  "Configuración de obra\\Configuración particular de un controlador de cabina\\2\\Puerta"}));

    const std::string bytes = store.ToBytes();
    const std::string start =
        "[Configuraci\xF3n de obra]\r\n"
        "Producto=VTX73\r\n"
        "Versi\xF3n=1.1\r\n"
        "\r\n"
        "[Configuraci\xF3n de obra\\Configuraci\xF3n general]\r\n"
        "Cantidad de cabinas=3\r\n"
        "Cantidad de paradas=16\r\n"
        "\r\n"
        "[Configuraci\xF3n de obra\\Configuraci\xF3n general\\Cabina\\0]\r\n"
        "1=v\r\n10=v\r\n2=v\r\nZeta=v\r\narco=v\r\nb=v\r\n\x80uro=v\r\n\xDAltima=v\r\n\xE1rbol=v\r\n"
        "\r\n";
    // Compares the first three sections exactly; for the last one, just the blank line that closes
    // the file is checked below.
    EXPECT_EQ(bytes.substr(0, start.size()), start);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    EXPECT_EQ(bytes.find('\n', 0), bytes.find("\r\n", 0) + 1);
}

TEST(SectionStore, WhatItWritesReadsBackTheSame)
{
    SectionStore store;
    store.Put("Configuración de obra", "Nombre", "Torre Ñandú = norte");
    store.Put("Configuración de obra", "Vacío", "");
    store.Put("Otra\\sección", "0", " con espacios ");
    SectionStore again = SectionStore::Parse(store.ToBytes());
    // Comparing the bytes also covers the empty value of Vacío, which has no lookup of its own
    // here.
    EXPECT_EQ(again.ToBytes(), store.ToBytes());
    EXPECT_EQ(Value(again, "Configuración de obra", "Nombre"), "Torre Ñandú = norte");
    // Leading blanks are stripped from a line, but here they follow the equals sign and so belong
    // to the value.
    EXPECT_EQ(Value(again, "Otra\\sección", "0"), " con espacios ");
}

TEST(SectionStore, AFileThatCannotBeOpenedReadsAsEmpty)
{
    // Starts as true so that the check for false proves ReadFile wrote to the flag.
    bool opened = true;
    SectionStore store = SectionStore::ReadFile("/nonexistent-folder-vtx73/obra.e73", &opened);
    EXPECT_FALSE(opened);
    EXPECT_TRUE(store.IsEmpty());
}

} // namespace
