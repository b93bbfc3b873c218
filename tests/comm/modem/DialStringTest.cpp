/*
 * Checks the steps that take a telephone number to the commands that dial it. DialStringProblem
 * returns a Spanish text for a number it refuses and an empty optional for one it accepts,
 * DialableString drops the separators, SplitDialString cuts at the modifiers the line lacks, and
 * DialCommands turns the parts into ATD commands. Each step is called by itself with literal
 * input.
 */
#include "comm/modem/DialString.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(DialString, AcceptsTheCharactersOfATelephoneNumber)
{
    // Besides digits the list covers separators, modifiers and the tone and pulse letters, with W,
    // T and P in different cases.
    for (const char* number : {"0123456789", "*#,", "(011) 4555-1234", "9W0114555", "9w0114555", "T0114@$!",
                               "P123", "p123", "t 1 2 3", "1"}) {
        EXPECT_FALSE(DialStringProblem(number).has_value()) << number;
    }
}

TEST(DialString, RefusesAnythingThatCouldCarryAModemCommand)
{
    struct Case
    {
        std::string number;
        const char* named;
    };
    // A CR ends a command line, so "123\rATH" would send ATH as a command of its own. The literal
    // with the escape character is split in two because "\x1b3" would be read as one longer hex
    // escape. Each row names the fragment by which the message must identify the offending
    // character.
    const Case cases[] = {
        {"123\rATH", "un retorno de carro"},
        {"123\nATZ", "un salto de línea"},
        {"123;", "el punto y coma"},
        {"123\t4", "un tabulador"},
        {std::string("12\x1b"
                     "3"),
         "el carácter de control 27"},
        {"+34 91 555", "el carácter '+'"},
        {"123A", "el carácter 'A'"},
        {"12?3", "el carácter '?'"},
        {"9\xc3\xb1", "un carácter no ASCII"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> problem = DialStringProblem(c.number);
        // Stops the test here, since the lines below dereference the optional.
        ASSERT_TRUE(problem.has_value()) << c.number;
        // A result of 0 from rfind with start 0 means that the text begins with this prefix.
        EXPECT_EQ(problem->rfind("No se pudo traducir la dirección: ", 0), 0u) << *problem;
        EXPECT_NE(problem->find(c.named), std::string::npos) << *problem;
    }
}

TEST(DialString, RefusesANumberWithoutDigits)
{
    // Characters that are accepted within a number do not make one: "W,," and "()-" hold no digit
    // and are refused like the empty string.
    for (const char* number : {"", "   ", "W,,", "()-"}) {
        const std::optional<std::string> problem = DialStringProblem(number);
        ASSERT_TRUE(problem.has_value()) << '"' << number << '"';
        EXPECT_NE(problem->find("falta el número"), std::string::npos);
    }
}

TEST(DialString, RefusesANumberLongerThanTheModemTakes)
{
    // Refused whole, before any byte reaches the modem, instead of dialled cut short.
    EXPECT_FALSE(DialStringProblem(std::string(kMaxDialStringLength, '5')).has_value());
    // The limit itself passes, and one character more is refused with a text that states the
    // limit.
    const std::optional<std::string> problem = DialStringProblem(std::string(kMaxDialStringLength + 1, '5'));
    ASSERT_TRUE(problem.has_value());
    EXPECT_NE(problem->find("más de 255 caracteres"), std::string::npos) << *problem;
}

TEST(DialString, DropsTheSeparators)
{
    EXPECT_EQ(DialableString("(011) 4555-1234"), "01145551234");
    // Blanks go but the W stays, because it is a modifier that SplitDialString still has to see.
    EXPECT_EQ(DialableString("9 W 123"), "9W123");
}

TEST(DialString, SplitsAtTheModifiersTheLineLacks)
{
    ModemCapabilities hayes;
    ModemCapabilities noDialTone;
    noDialTone.dialDialTone = false;
    // The first three flags off make the number split at $, @ and W; the last one on still allows
    // dialing in parts.
    ModemCapabilities noneAtAll{false, false, false, true};
    // With the last flag off too, a number that needs a split has no result, while one without
    // modifiers still passes whole.
    ModemCapabilities noPartial{false, false, false, false};
    using Parts = std::vector<std::string>;
    struct Case
    {
        const char* dialable;
        ModemCapabilities capabilities;
        std::optional<Parts> parts;
    };
    // A modifier the line lacks is removed and becomes a cut: "9W0114555" gives "9" and "0114555".
    // The "?" cuts even with the default capabilities. A modifier at the end leaves an empty last
    // part, and an empty string gives one empty part, so there is at least one part whenever there
    // is a result.
    const Case cases[] = {
        {"9W0114555", hayes, Parts{"9W0114555"}}, {"9W0114555", noDialTone, Parts{"9", "0114555"}},
        {"9w01", noDialTone, Parts{"9", "01"}},   {"9$1@2W3", noneAtAll, Parts{"9", "1", "2", "3"}},
        {"9$1@2", noDialTone, Parts{"9$1@2"}},    {"12?34", hayes, Parts{"12", "34"}},
        {"123W", noDialTone, Parts{"123", ""}},   {"9W0114555", noPartial, std::nullopt},
        {"0114555", noPartial, Parts{"0114555"}}, {"", hayes, Parts{""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitDialString(c.dialable, c.capabilities), c.parts) << c.dialable;
    }
}

// The semicolon makes the modem return to command mode after dialing a part, so the next part can
// follow. The last part goes without it and starts the wait for the carrier; an empty last part
// therefore still becomes a bare "ATD".
TEST(DialString, DialsEveryPartButTheLastWithASemicolon)
{
    EXPECT_EQ(DialCommands({"0114555"}), std::vector<std::string>{"ATD0114555"});
    EXPECT_EQ(DialCommands({"9", "0114555"}), (std::vector<std::string>{"ATD9;", "ATD0114555"}));
    EXPECT_EQ(DialCommands({"1", "2", ""}), (std::vector<std::string>{"ATD1;", "ATD2;", "ATD"}));
}

} // namespace
