/*
 * Tests the texts shown for relay functions. Coordinator functions are sentences built from a
 * code, a car and a station, whereas car relay texts are looked up in the program definition.
 * Codes outside the known range give an empty text in both cases. The list of defined functions is
 * checked against the definition's short names.
 */
#include "sheet/RelayDescriptions.h"
#include "SheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

TEST(RelayDescriptions, CoordinatorFunctionsNameTheirCarAndStation)
{
    struct Case
    {
        int code, car, station;
        std::string expected;
    };
    // The code picks the sentence and with it the numbers that are used: code 0 ignores both, and
    // codes 4 to 6 name the car only, so station 7 does not appear in the text for code 4. The
    // last case shows that zeros are printed as they are and not refused.
    const Case cases[] = {
        {0, 3, 5, "No actua"},
        {1, 2, 4, "Cabina 2 sale subiendo, desde la estación 4."},
        {2, 6, 1, "Cabina 6 sale, bajando desde la estación 1."},
        {3, 1, 8, "La cabina 1 que va a salir de la estación 8."},
        {4, 5, 7, "Cabina 5 fuera de servicio."},
        {5, 4, 2, "Cabina 4 en servicio independiente."},
        {6, 3, 9, "Cabina 3 en servicio preferencial."},
        {7, 2, 3, "Zumbador, cabina 2, estación 3."},
        {7, 0, 0, "Zumbador, cabina 0, estación 0."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoordinatorRelayDescription(c.code, c.car, c.station), c.expected) << c.code;
    }
}

TEST(RelayDescriptions, CoordinatorCodeOutOfRangeHasNoDescription)
{
    EXPECT_EQ(CoordinatorRelayDescription(-1, 1, 1), "");
    EXPECT_EQ(CoordinatorRelayDescription(8, 1, 1), "");
    EXPECT_EQ(CoordinatorRelayDescription(255, 1, 1), "");
}

TEST(RelayDescriptions, CarRelayTextsComeFromTheDefinition)
{
    const ProgramDefinition& definition = SheetDefinition(Edition::BAS);
    EXPECT_EQ(CarRelayMnemonic(definition, 1), "SUB");
    EXPECT_EQ(CarRelayDescription(definition, 1), definition.RelayDescription(1));
    // Without this check the comparison above would also hold if both texts were empty.
    EXPECT_FALSE(CarRelayDescription(definition, 1).empty());
    // A code the file does not list has no mnemonic and the definition's default description.
    EXPECT_EQ(CarRelayMnemonic(definition, 200), "");
    EXPECT_EQ(CarRelayDescription(definition, 200), definition.RelayDescription(200));
    EXPECT_EQ(CarRelayMnemonic(definition, 256), "");
    EXPECT_EQ(CarRelayDescription(definition, -1), "");
}

TEST(RelayDescriptions, DefinedFunctionsAreThoseWithAMnemonicInCodeOrder)
{
    const ProgramDefinition& definition = SheetDefinition(Edition::BAS);
    const std::vector<int> codes = DefinedRelayFunctions(definition);
    // Stops here if the list is empty, since front() needs an element.
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), 0);
    // Strictly rising codes also mean that none is listed twice.
    for (size_t i = 1; i < codes.size(); ++i) {
        EXPECT_LT(codes[i - 1], codes[i]);
    }
    // Compares in both directions: a listed code must have a short name, and a code with a short
    // name must be listed.
    for (int code = 0; code < ProgramDefinition::kRelayCount; ++code) {
        const bool listed = std::find(codes.begin(), codes.end(), code) != codes.end();
        EXPECT_EQ(listed, !definition.RelayShortName(code).empty()) << code;
    }
    // A definition into which nothing was loaded has no mnemonics and so yields no functions.
    EXPECT_TRUE(DefinedRelayFunctions(ProgramDefinition(Edition::BAS)).empty());
}
