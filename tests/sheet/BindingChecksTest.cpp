/*
 * Pins down the checks that decide whether a typed value may enter a configuration field. The
 * range, length and text checks return std::nullopt for accepted input and otherwise the Spanish
 * sentence to show; ParseIntegerText() works the other way round, with std::nullopt for text that
 * is no integer. The fields come from a job tree built by SheetJob() or from ConfigInt objects
 * made in the test.
 */
#include "SheetFixture.h"

#include "model/CarShaftGroup.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "sheet/BindingChecks.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

TEST(BindingChecks, RangeMessageTakesTheLinkedBoundsAndTheUnit)
{
    // "Última parada del pasadizo": fixed minimum 2, maximum linked to "Cantidad de paradas".
    auto job = SheetJob();
    // The linked maximum is read from this value: 12 stops let 12 pass and refuse 13.
    job->General().StopCount().SetValue(12);
    const ConfigInt& last = job->General().Shaft(0).LastStop();
    EXPECT_EQ(EffectiveBounds(last).lower, 2);
    EXPECT_EQ(EffectiveBounds(last).upper, 12);
    EXPECT_EQ(RangeMessage(last, 12), std::nullopt);
    EXPECT_EQ(RangeMessage(last, 2), std::nullopt);
    EXPECT_EQ(RangeMessage(last, 13),
              "El valor de 'Última parada del pasadizo' debe ser un entero entre 2 y 12.");
    // The sentence names both bounds, not the one that was crossed, so 1 and 13 give the same
    // text.
    EXPECT_EQ(RangeMessage(last, 1), RangeMessage(last, 13));

    // The range holds 60 on purpose: 4294967356 is 2^32 + 60 and would pass as 60 if it were cut
    // to 32 bits.
    ConfigInt speed("Velocidad de la cabina", 60, 10, 200, "m/min");
    ConfigInt minimum("Mínimo", 20, 0, 100);
    speed.SetMinimumLink(&minimum);
    EXPECT_EQ(RangeMessage(speed, 15),
              "El valor de 'Velocidad de la cabina' debe ser un entero entre 20 y 200 m/min.");
    EXPECT_EQ(RangeMessage(speed, 20), std::nullopt);
    // A value beyond 32 bits is out of range, not wrapped into it.
    EXPECT_NE(RangeMessage(speed, 4294967356LL), std::nullopt);
}

TEST(BindingChecks, IntegerTextIsADecimalIntegerWithinItsFirst31Characters)
{
    struct Case
    {
        std::string text;
        std::optional<long long> value;
    };
    // The last two rows sit on either side of the cut: after 30 blanks the "5" is character 31 and
    // the "x" is not read; after 31 blanks the "5" is character 32, so blanks alone remain.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"  -7 ", -7},
        {"+15", 15},
        {"007", 7},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"12a", std::nullopt},
        {"1 2", std::nullopt},
        {"0x10", std::nullopt},
        {"3.5", std::nullopt},
        {"9223372036854775807", 9223372036854775807LL},
        {"-9223372036854775808", std::numeric_limits<long long>::min()},
        {"9223372036854775808", std::nullopt},
        // Only the first 31 characters are read: the digits after them do not count, the letter neither.
        {std::string(30, ' ') + "5" + "x", 5},
        {std::string(31, ' ') + "5", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseIntegerText(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(BindingChecks, TextLengthAndTheStandardMessages)
{
    auto job = SheetJob();
    const ConfigText& name = job->General().JobName(); // 40 characters at most
    EXPECT_EQ(TextLengthMessage(name, std::string(40, 'n')), std::nullopt);
    // This text takes 42 bytes in UTF-8 but has 40 characters, so the limit must count characters.
    EXPECT_EQ(TextLengthMessage(name, std::string(38, 'n') + "ññ"), std::nullopt);
    EXPECT_EQ(TextLengthMessage(name, std::string(41, 'n')), "Escriba como máximo 40 caracteres.");
    EXPECT_EQ(NotAnIntegerMessage(), "Escriba un número entero.");
}

TEST(BindingChecks, AControlCharacterIsRefusedBeforeTheLength)
{
    auto job = SheetJob();
    const ConfigText& name = job->General().JobName(); // 40 characters at most
    const std::string refused =
        "El texto no puede contener saltos de línea, tabuladores ni otros caracteres de control.";
    struct Case
    {
        std::string text;
        std::optional<std::string> message;
    };
    // The explicit length 3 keeps the embedded NUL in the string. The row of 41 letters plus a
    // line break violates both rules and must get the control-character message.
    const Case cases[] = {
        {"Obra [Producto]", std::nullopt},
        {"Obra ñ €", std::nullopt},
        {"Obra\n[Producto]", refused},
        {"Obra\r", refused},
        {"a\tb", refused},
        {std::string("a\0b", 3), refused},
        {"a\x1b[2J", refused},
        {"a\x7f", refused},
        {std::string(41, 'n') + "\n", refused},
        {std::string(41, 'n'), "Escriba como máximo 40 caracteres."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextValueMessage(name, c.text), c.message) << c.text;
    }
}
