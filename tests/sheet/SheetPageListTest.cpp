/*
 * Checks which pages the sheet's tree shows for a given installation, and how they are nested and
 * titled. Pages keep fixed indexes whether shown or not; UpdateStates reads the job and sets their
 * disabled flags, and VisibleTree then yields the remaining ones with their parents. The tests
 * therefore set the job first, update the states, and look at the tree or the flags last.
 */
#include "SheetFixture.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "sheet/SheetPageList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// The visible tree as "title>parent title" lines, for comparing whole trees.
std::vector<std::string> Outline(const SheetPageList& list)
{
    std::vector<std::string> lines;
    const auto items = list.VisibleTree();
    for (const auto& item : items) {
        std::string line = list.Page(item.page).title;
        // A parent is a position in the visible items, not a page index, so it is looked up
        // through items first. The root has a negative parent and gets no suffix.
        if (item.parent >= 0) {
            line += ">" + list.Page(items[static_cast<size_t>(item.parent)].page).title;
        }
        // The car number tells apart pages with equal titles, such as "Paradas" of the general
        // part and of a car.
        if (list.Page(item.page).car > 0) {
            line += "#" + std::to_string(list.Page(item.page).car);
        }
        lines.push_back(line);
    }
    return lines;
}

// Writes the three values as given and runs no rules, so a test can also set up combinations that
// the rules would correct.
void SetInstallation(JobConfig& job, int cars, bool coordinator, bool externalCalls)
{
    job.General().CarCount().SetValue(cars);
    job.General().WithCoordinator().SetValue(coordinator);
    job.General().WithExternalCallController().SetValue(externalCalls);
}

} // namespace

TEST(SheetPageList, HoldsTheGeneralCoordinatorAndEightPagesPerCar)
{
    SheetPageList list(12);
    ASSERT_EQ(static_cast<int>(list.Pages().size()), SheetPageList::kPageCount);
    // The job number is padded to five digits: 12 becomes 00012.
    EXPECT_EQ(list.Page(0).title, "Obra 00012");
    EXPECT_TRUE(list.Page(0).expanded);
    EXPECT_EQ(list.Page(SheetPageList::kCoordinatorPage).kind, SheetPageKind::CooGeneral);
    EXPECT_EQ(list.Page(SheetPageList::CarPage(2)).title, "Cabina 2");
    EXPECT_EQ(list.Page(SheetPageList::CarPage(2) + 4).kind, SheetPageKind::CntPuerta);
    EXPECT_EQ(list.Page(SheetPageList::CarPage(6) + 7).kind, SheetPageKind::CntParamAux);
}

TEST(SheetPageList, OneCarHasNoGeneralStationsNorOtherCars)
{
    auto job = SheetJob();
    SetInstallation(*job, 1, false, false);
    SheetPageList list(1);
    list.UpdateStates(*job);
    // The order counts too: a parent comes directly before its subtree, and the job's own branches
    // follow each other.
    const std::vector<std::string> expected = {
        "Obra 00001",
        "Configuración general>Obra 00001",
        "Paradas>Configuración general",
        "Cabinas>Configuración general",
        "Cabina 1>Obra 00001#1",
        "Relés>Cabina 1#1",
        "Paradas>Cabina 1#1",
        "Tiempos>Cabina 1#1",
        "Puerta>Cabina 1#1",
        "Estaciones>Cabina 1#1",
        "Avanzada>Cabina 1#1",
        "Parámetros auxiliares>Cabina 1#1",
    };
    EXPECT_EQ(Outline(list), expected);
}

TEST(SheetPageList, CoordinatorPagesFollowTheCoordinatorAndTheExternalCalls)
{
    struct Case
    {
        bool coordinator;
        bool externalCalls;
        bool general;
        bool perStop;
    };
    // External calls alone show nothing; the pages at 6 and 7 need both flags, those at 5 and 8
    // just the coordinator.
    const Case cases[] = {
        {false, false, false, false},
        {false, true, false, false},
        {true, false, true, false},
        {true, true, true, true},
    };
    for (const Case& c : cases) {
        auto job = SheetJob();
        SetInstallation(*job, 3, c.coordinator, c.externalCalls);
        SheetPageList list(5);
        list.UpdateStates(*job);
        EXPECT_EQ(!list.Page(5).disabled, c.general) << c.coordinator << c.externalCalls;
        EXPECT_EQ(!list.Page(8).disabled, c.general) << c.coordinator << c.externalCalls;
        EXPECT_EQ(!list.Page(6).disabled, c.perStop) << c.coordinator << c.externalCalls;
        EXPECT_EQ(!list.Page(7).disabled, c.perStop) << c.coordinator << c.externalCalls;
        // Hidden coordinator pages take their children along; the cars stay under the job.
        for (const auto& item : list.VisibleTree()) {
            if (list.Page(item.page).kind == SheetPageKind::CntGeneral) {
                // Position 0 is the job itself, which stays first however many coordinator pages
                // are left out before the cars.
                EXPECT_EQ(item.parent, 0);
            }
        }
    }
}

TEST(SheetPageList, CaptionJoinsTheTitlesFromTheRoot)
{
    // No UpdateStates is needed here: the caption follows the parents of the page. The leading
    // space is part of the expected text.
    SheetPageList list(12);
    EXPECT_EQ(list.Caption(SheetPageList::CarPage(2) + 4), " Obra 00012 - Cabina 2 - Puerta");
    EXPECT_EQ(list.Caption(0), " Obra 00012");
    EXPECT_EQ(list.Caption(2), " Obra 00012 - Configuración general - Paradas");
}
