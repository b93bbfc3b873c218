/*
 * Checks the texts and data values of the sheet's combo lists. Each item pairs a text with an
 * integer, and the tests expect that integer to equal the item's position, so neither order nor
 * numbering can change alone.
 */
#include "sheet/SheetLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(SheetLists, AuxOutputModelsFollowTheStopCount)
{
    struct Case
    {
        int stops;
        std::string first;
        std::string second;
    };
    // The counts match the stops divided by 16 (4 bits) and by 32 (5 bits), rounded up: 17 stops
    // give 2 and 1, 33 give 3 and 2. The rows sit on both sides of each step.
    const Case cases[] = {
        {2, "4 bit de dirección y 1 de habilitación", "5 bit de dirección y 1 de habilitación"},
        {16, "4 bit de dirección y 1 de habilitación", "5 bit de dirección y 1 de habilitación"},
        {17, "4 bit de dirección y 2 de habilitación", "5 bit de dirección y 1 de habilitación"},
        {32, "4 bit de dirección y 2 de habilitación", "5 bit de dirección y 1 de habilitación"},
        {33, "4 bit de dirección y 3 de habilitación", "5 bit de dirección y 2 de habilitación"},
        {40, "4 bit de dirección y 3 de habilitación", "5 bit de dirección y 2 de habilitación"},
    };
    for (const Case& c : cases) {
        const std::vector<SheetListItem> expected = {{c.first, 0}, {c.second, 1}};
        EXPECT_EQ(AuxOutputModelItems(c.stops), expected) << c.stops;
    }
}

TEST(SheetLists, TerminalLayoutsAreNumberedWithTheirIndexAsData)
{
    const auto coordinator = CoordinatorTerminalLayoutItems();
    // Fatal on a wrong size, because the indexing below would otherwise read past the end.
    ASSERT_EQ(coordinator.size(), 4u);
    EXPECT_EQ(coordinator[0], (SheetListItem{"0 - 25 paradas, llamadas en subida y en bajada", 0}));
    EXPECT_EQ(coordinator[3], (SheetListItem{"3 - 40 paradas, no selectivo", 3}));

    const auto car = CarTerminalLayoutItems(Edition::BAS);
    ASSERT_EQ(car.size(), 7u);
    EXPECT_EQ(
        car[6],
        (SheetListItem{
            "6 - 40 paradas, llamadas de cabina, 39 llamadas descendentes, 17 llamadas ascendentes", 6}));
    EXPECT_EQ(CarTerminalLayoutItems(Edition::HV), car);

    const auto mdx = CarTerminalLayoutItems(Edition::MDX);
    ASSERT_EQ(mdx.size(), 2u);
    EXPECT_EQ(mdx[0].data, 0);
    EXPECT_EQ(mdx[1].data, 1);
    // Tests the prefix alone: rfind with position 0 can match nowhere but at the start.
    EXPECT_EQ(mdx[1].text.rfind("1 - ", 0), 0u);

    const std::vector<SheetListItem> services = {{"0 - Ascensorista", 0}, {"1 - Rescate", 1}};
    EXPECT_EQ(NumberedTextItems(307, 2), services);
}
