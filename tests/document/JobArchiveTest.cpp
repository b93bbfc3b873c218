/*
 * Checks how JobArchive turns the texts kept in a SectionStore into numbers, flags and strings and
 * back, and what it reports when it cannot. The reading tests are tables: each case puts one text
 * into a Reader, reads it through the archive and compares the result, the value and the report's
 * lines. The writing tests go the other way and look at the store's bytes or at the lines of
 * refused writes. Both directions need a current section, chosen with SetSection before the first
 * value.
 */
#include "document/JobArchive.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The doubled backslash is one character, which separates a section from the one it lies under.
// The name is UTF-8 here and becomes one byte per accented letter in the stored bytes.
const char* const kSection = "Configuración de obra\\Configuración general";

// An archive reading `value` under key "k" of kSection.
struct Reader
{
    explicit Reader(const std::string& value) : archive(ConfigArchive::Mode::Reading, store)
    {
        store.Put(kSection, "k", value);
        // Reads look only in the current section, so without this call the key would not be found.
        archive.SetSection(kSection);
    }
    std::vector<std::string> Lines() const { return archive.Report().Lines(); }

    // Members are constructed in the order of their declaration, and the archive's constructor is
    // given the store, so the store has to come first.
    SectionStore store;
    JobArchive archive;
};

struct IntCase
{
    std::string text;
    // Both limits belong to the range: in 2..40 the texts "2" and "40" are read and "1" and "41"
    // are refused.
    int32_t minimum, maximum;
    std::optional<int32_t> value; // nullopt: the read fails with `line`
    std::string line;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside its
// type; the same holds for the other PrintTo functions.
void PrintTo(const IntCase& c, std::ostream* os)
{
    *os << "'" << c.text << "' in " << c.minimum << ".." << c.maximum;
}

class JobArchiveReadInt : public testing::TestWithParam<IntCase>
{
};

TEST_P(JobArchiveReadInt, ReadsTheLeadingNumberWithinTheLimits)
{
    const IntCase& c = GetParam();
    Reader reader(c.text);
    // No case expects 12345, so a read that reports success without setting the value is noticed.
    int32_t value = 12345;
    bool ok = reader.archive.ReadInt("k", value, c.minimum, c.maximum);
    EXPECT_EQ(ok, c.value.has_value()) << "'" << c.text << "'";
    if (c.value) {
        EXPECT_EQ(value, *c.value) << "'" << c.text << "'";
        EXPECT_TRUE(reader.Lines().empty());
        EXPECT_EQ(reader.archive.Report().Count(), 0);
    } else {
        // A refused value gives exactly one line and counts once.
        EXPECT_EQ(reader.Lines(), std::vector<std::string>{c.line}) << "'" << c.text << "'";
        EXPECT_EQ(reader.archive.Report().Count(), 1);
    }
}

// Cutting at 19 characters decides the long cases. Twenty characters ending in "12" lose the 2 and
// read as 1, while "-18446744073709551617", which would wrap to -1 in 64 bits, becomes
// "-184467440737095516" and stays far below the range. Trailing letters are ignored, so "12abc" is
// 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobArchiveReadInt,
    testing::Values(
        IntCase{"16", 2, 40, 16, ""}, IntCase{"40", 2, 40, 40, ""}, IntCase{"2", 2, 40, 2, ""},
        IntCase{"41", 2, 40, std::nullopt, "k - Valor '41' fuera de rango."},
        IntCase{"1", 2, 40, std::nullopt, "k - Valor '1' fuera de rango."},
        IntCase{"-1", 0, 255, std::nullopt, "k - Valor '-1' fuera de rango."}, IntCase{"-5", -10, 10, -5, ""},
        IntCase{"+7", 0, 10, 7, ""}, IntCase{"12abc", 0, 40, 12, ""}, IntCase{" \t5", 0, 40, 5, ""},
        IntCase{"0", 0, 40, 0, ""}, IntCase{"0abc", 0, 40, 0, ""}, IntCase{"007", 0, 40, 7, ""},
        IntCase{"abc", 0, 40, std::nullopt, "k - Formato entero incorrecto: abc"},
        IntCase{"", 0, 40, std::nullopt, "k - Formato entero incorrecto: "},
        // Zero is only taken when the text starts with the digit itself.
        IntCase{" 0", 0, 40, std::nullopt, "k - Formato entero incorrecto:  0"},
        IntCase{"-0", 0, 40, std::nullopt, "k - Formato entero incorrecto: -0"},
        IntCase{"2147483647", INT32_MIN, INT32_MAX, INT32_MAX, ""},
        IntCase{"-2147483648", INT32_MIN, INT32_MAX, INT32_MIN, ""},
        IntCase{"2147483648", INT32_MIN, INT32_MAX, std::nullopt, "k - Valor '2147483648' fuera de rango."},
        IntCase{"-2147483649", INT32_MIN, INT32_MAX, std::nullopt, "k - Valor '-2147483649' fuera de rango."},
        // Only 19 characters are read: so many digits never wrap into the range.
        IntCase{"99999999999999999999999", INT32_MIN, INT32_MAX, std::nullopt,
                "k - Valor '9999999999999999999' fuera de rango."},
        IntCase{"-18446744073709551617", INT32_MIN, INT32_MAX, std::nullopt,
                "k - Valor '-184467440737095516' fuera de rango."},
        IntCase{"00000000000000000012", 0, 40, 1, ""}));

struct BoolCase
{
    std::string text;
    std::optional<bool> value;
    std::string line;
};

void PrintTo(const BoolCase& c, std::ostream* os)
{
    *os << "'" << c.text << "'";
}

class JobArchiveReadBool : public testing::TestWithParam<BoolCase>
{
};

// The whole text has to match, in capitals: "si" and "SI " with its blank are as wrong as "1".
TEST_P(JobArchiveReadBool, TakesExactlySiAndNo)
{
    const BoolCase& c = GetParam();
    Reader reader(c.text);
    bool value = false;
    bool ok = reader.archive.ReadBool("k", value);
    EXPECT_EQ(ok, c.value.has_value()) << "'" << c.text << "'";
    if (c.value) {
        EXPECT_EQ(value, *c.value);
        EXPECT_TRUE(reader.Lines().empty());
    } else {
        EXPECT_EQ(reader.Lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(reader.archive.Report().Count(), 1);
    }
}

// The long case starts with "NO" but is compared as the nine characters "NOPQRSTUV", so a mere
// beginning does not count as an answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobArchiveReadBool,
    testing::Values(BoolCase{"SI", true, ""}, BoolCase{"NO", false, ""},
                    BoolCase{"si", std::nullopt, "k - Formato booleano incorrecto: si"},
                    BoolCase{"No", std::nullopt, "k - Formato booleano incorrecto: No"},
                    BoolCase{"SI ", std::nullopt, "k - Formato booleano incorrecto: SI "},
                    BoolCase{"1", std::nullopt, "k - Formato booleano incorrecto: 1"},
                    BoolCase{"", std::nullopt, "k - Formato booleano incorrecto: "},
                    // At most 9 characters are considered, and shown.
                    BoolCase{"NOPQRSTUVWXYZ", std::nullopt, "k - Formato booleano incorrecto: NOPQRSTUV"}));

struct TextCase
{
    std::string text;
    // Counts characters. With 0 only the empty text fits, and -1 means no limit set by the caller.
    int32_t maxLength;
    std::optional<std::string> value;
    std::string line;
};

// The text is cut so that the case of 400 characters does not flood the test's output.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << "'" << c.text.substr(0, 40) << "' up to " << c.maxLength;
}

class JobArchiveReadText : public testing::TestWithParam<TextCase>
{
};

TEST_P(JobArchiveReadText, ReadsTextsUpToTheirLength)
{
    const TextCase& c = GetParam();
    Reader reader(c.text);
    std::string value;
    bool ok = reader.archive.ReadText("k", value, c.maxLength);
    EXPECT_EQ(ok, c.value.has_value()) << "'" << c.text << "'";
    if (c.value) {
        EXPECT_EQ(value, *c.value);
        EXPECT_TRUE(reader.Lines().empty());
    } else {
        EXPECT_EQ(reader.Lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(reader.archive.Report().Count(), 1);
    }
}

// The texts with percent signs must come through, and into the report, as plain data: used as a
// format, "%n" would write to memory. For "ñáéíóú" with a limit of 2 the report shows three
// letters, which take six bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, JobArchiveReadText,
    testing::Values(TextCase{"PB", 2, "PB", ""}, TextCase{"", 2, "", ""},
                    TextCase{"PBA", 2, std::nullopt, "k - Texto 'PBA' demasiado largo."},
                    // Characters, not UTF-8 bytes, are counted, and the report shows one more than fits.
                    TextCase{"ñá", 2, "ñá", ""},
                    TextCase{"ñáéíóú", 2, std::nullopt, "k - Texto 'ñáé' demasiado largo."},
                    TextCase{"", 0, "", ""}, TextCase{"a", 0, std::nullopt, "k - Texto 'a' demasiado largo."},
                    TextCase{"Torre Ñandú", 40, "Torre Ñandú", ""}, TextCase{"100%s", 40, "100%s", ""},
                    TextCase{"%s%d%n", 2, std::nullopt, "k - Texto '%s%' demasiado largo."},
                    // Unlimited texts are read up to 299 characters and never reported.
                    TextCase{std::string(400, 'x'), -1, std::string(299, 'x'), ""},
                    TextCase{"VTX73", -1, "VTX73", ""}));

// A key that is absent is told from one that is malformed: both reads return false, but only the
// malformed one leaves a line.
TEST(JobArchive, AnAbsentKeyFailsWithoutReport)
{
    Reader reader("1");
    bool flag = true;
    int32_t number = 0;
    std::string text;
    EXPECT_FALSE(reader.archive.ReadBool("absent", flag));
    EXPECT_FALSE(reader.archive.ReadInt("absent", number, 0, 10));
    EXPECT_FALSE(reader.archive.ReadText("absent", text, 10));
    // This is the parent of the section that holds "k"; a key is not looked up in the sections
    // below.
    reader.archive.SetSection("Configuración de obra");
    EXPECT_FALSE(reader.archive.ReadInt("k", number, 0, 10)); // the key of another section
    EXPECT_TRUE(reader.Lines().empty());
    EXPECT_EQ(reader.archive.Report().Count(), 0);
}

TEST(JobArchive, WritesTheValueTexts)
{
    SectionStore store;
    JobArchive archive(ConfigArchive::Mode::Writing, store);
    archive.SetSection(kSection);
    EXPECT_TRUE(archive.WriteBool("yes", true));
    EXPECT_TRUE(archive.WriteBool("no", false));
    EXPECT_TRUE(archive.WriteInt("min", INT32_MIN));
    EXPECT_TRUE(archive.WriteInt("max", INT32_MAX));
    EXPECT_TRUE(archive.WriteInt("zero", 0));
    EXPECT_TRUE(archive.WriteText("text", "Ñandú = 100%"));
    EXPECT_TRUE(archive.WriteText("empty", ""));
    EXPECT_EQ(archive.Report().Count(), 0);
    // The keys come out in alphabetical order, not in the order written, and an empty line closes
    // the section. The literal is split after \xD1 because a hexadecimal escape would also take
    // the "a" that follows.
    EXPECT_EQ(store.ToBytes(), "[Configuraci\xF3n de obra\\Configuraci\xF3n general]\r\n"
                               "empty=\r\n"
                               "max=2147483647\r\n"
                               "min=-2147483648\r\n"
                               "no=NO\r\n"
                               "text=\xD1"
                               "and\xFA = 100%\r\n"
                               "yes=SI\r\n"
                               "zero=0\r\n"
                               "\r\n");
}

TEST(JobArchive, WritingWithoutASectionIsReported)
{
    SectionStore store;
    JobArchive archive(ConfigArchive::Mode::Writing, store);
    // One level of depth puts two blanks before each of the lines expected below.
    archive.Report().Indent();
    EXPECT_FALSE(archive.WriteBool("Con Coordinador", true));
    EXPECT_FALSE(archive.WriteInt("Idioma", 1));
    EXPECT_FALSE(archive.WriteText("Versión", "1.1"));
    EXPECT_EQ(archive.Report().Lines(), (std::vector<std::string>{
                                            "  Con Coordinador - No se pudo guardar en el archivo",
                                            "  Idioma - No se pudo guardar en el archivo",
                                            "  Versión - No se pudo guardar en el archivo",
                                        }));
    EXPECT_EQ(archive.Report().Count(), 3);
    // A refused write must not create a section or a key on its way.
    EXPECT_TRUE(store.IsEmpty());
}

TEST(JobArchive, ReportLinesAreIndentedAtTheCurrentDepth)
{
    Reader reader("x");
    // Two levels make the four blanks of the expected line.
    reader.archive.Report().Indent();
    reader.archive.Report().Indent();
    int32_t number = 0;
    EXPECT_FALSE(reader.archive.ReadInt("k", number, 0, 9));
    EXPECT_EQ(reader.Lines(), std::vector<std::string>{"    k - Formato entero incorrecto: x"});
}

} // namespace
