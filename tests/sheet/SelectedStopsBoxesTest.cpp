/*
 * Tests editing per-stop flags for several selected stops at once. StopFlagTable shows the flags
 * of a car or the coordinator as rows of stops and columns of flags, and writes through to the
 * job. SelectedStopsBoxes takes a table and the selected rows and works out one three-state box
 * per column. Clicks change only the boxes until Apply writes back those that ended in a state
 * other than their start. The tests follow that order and then read the columns or the job's
 * changed flag.
 */
#include "SheetFixture.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/DoorAccessGroup.h"
#include "model/GeneralConfig.h"
#include "sheet/SelectedStopsBoxes.h"
#include "sheet/StopFlagTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using State = SelectedStopsBoxes::State;

// These serve both as column numbers in a car's table and as child indexes in a stop's access
// group; the two coincide because the doors come first in the table.
constexpr int kPrimary = 0;
constexpr int kSecondary = 1;

class SelectedStopsBoxesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a fresh job with six stops, which fixes the tables at six rows; the lists
        // of values and expected columns below count on that.
        m_job = SheetJob();
        m_job->General().StopCount().SetValue(6);
    }

    // Car 1's table with the given column of every stop set as listed, changed flags cleared.
    StopFlagTable CarTable(int column, const std::vector<bool>& values)
    {
        // The table works on m_job, so returning it by value still leaves the flags set in the
        // job. The changed mark is cleared last, or the preparation itself would make IsChanged
        // true. There must be no more values than stops.
        StopFlagTable table = StopFlagTable::Car(*m_job, 1);
        for (int row = 0; row < static_cast<int>(values.size()); ++row) {
            table.SetFlag(row, column, values[row]);
        }
        m_job->SetChanged(false);
        return table;
    }

    // Reads every row, selected or not, so a comparison also reveals writes outside the selection.
    std::vector<bool> Column(const StopFlagTable& table, int column) const
    {
        std::vector<bool> values;
        for (int row = 0; row < table.RowCount(); ++row) {
            values.push_back(table.Flag(row, column));
        }
        return values;
    }

    // The tables work on this job's flags, so it has to live as long as they are in use.
    std::unique_ptr<JobConfig> m_job;
};

TEST_F(SelectedStopsBoxesTest, TablesHaveOneRowPerStopAndTheirColumnsInOrder)
{
    const StopFlagTable car = StopFlagTable::Car(*m_job, 2);
    EXPECT_EQ(car.RowCount(), 6);
    EXPECT_EQ(car.ColumnCount(), 8);
    const StopFlagTable coordinator = StopFlagTable::Coordinator(*m_job);
    EXPECT_EQ(coordinator.RowCount(), 6);
    EXPECT_EQ(coordinator.ColumnCount(), 2);

    // Column 1 is the secondary door, 5 the car call in group service, 7 the car call alone.
    StopFlagTable table = StopFlagTable::Car(*m_job, 2);
    const CarControllerConfig& controller = m_job->CarController(2);
    // Reads straight from car 2's configuration, past the table, so that a column tied to the
    // wrong flag is noticed.
    auto flag = [&](int list, int stop, int child) -> bool {
        return controller.ChildRef<ConfigGroup>(list)
            .ChildRef<ConfigGroup>(stop)
            .ChildRef<ConfigBool>(child)
            .Value();
    };
    // Flips one column from each of the three lists, so the comparison does not rest on the
    // defaults.
    for (int column : {1, 4, 7}) {
        table.SetFlag(3, column, !table.Flag(3, column));
    }
    // Column 4 lands on child 2 of the group list, and columns 6 and 7 on children 1 and 2 of the
    // list for the car alone.
    EXPECT_EQ(flag(CarControllerConfig::kEnabledAccesses, 3, kSecondary), table.Flag(3, 1));
    EXPECT_EQ(flag(CarControllerConfig::kCancelledCallsGroup, 3, 2), table.Flag(3, 4));
    EXPECT_EQ(flag(CarControllerConfig::kCancelledCallsAlone, 3, 2), table.Flag(3, 7));
    EXPECT_EQ(flag(CarControllerConfig::kCancelledCallsAlone, 3, 1), table.Flag(3, 6));
}

TEST_F(SelectedStopsBoxesTest, BoxesStartFromTheSelectedRows)
{
    struct Case
    {
        std::vector<bool> values;
        std::vector<int> rows;
        State start;
    };
    // Only the selected rows count. With the first set of values, rows 0, 1 and 2 hold true,
    // false, false and give a mixed box; rows 0, 3 and 5 are all true, and rows 1 and 2 all false.
    // A single row can never be mixed.
    const Case cases[] = {
        {{true, false, false, true, true, true}, {0, 1, 2}, State::Indeterminate},
        {{true, false, false, true, true, true}, {0, 3, 5}, State::Checked},
        {{true, false, false, true, true, true}, {1, 2}, State::Unchecked},
        {{false, false, false, false, false, true}, {5}, State::Checked},
        {{false, false, false, false, false, true}, {4}, State::Unchecked},
    };
    for (const Case& c : cases) {
        const StopFlagTable table = CarTable(kPrimary, c.values);
        const SelectedStopsBoxes boxes(table, c.rows);
        EXPECT_EQ(boxes.SelectedCount(), static_cast<int>(c.rows.size()));
        EXPECT_EQ(boxes.BoxCount(), 8);
        EXPECT_EQ(boxes.Start(kPrimary), c.start) << "rows from " << c.rows.front();
        // Before any click, the current state equals the start.
        EXPECT_EQ(boxes.Current(kPrimary), c.start);
    }
}

TEST_F(SelectedStopsBoxesTest, AClickUnchecksCheckedAndIndeterminateAndChecksUnchecked)
{
    EXPECT_EQ(SelectedStopsBoxes::AfterClick(State::Indeterminate), State::Unchecked);
    EXPECT_EQ(SelectedStopsBoxes::AfterClick(State::Checked), State::Unchecked);
    EXPECT_EQ(SelectedStopsBoxes::AfterClick(State::Unchecked), State::Checked);

    // An indeterminate box never comes back to indeterminate.
    StopFlagTable table = CarTable(kPrimary, {true, false, false, false, false, false});
    // Rows 0 to 2 hold one true and two false, so the box starts indeterminate and the first click
    // has to uncheck it.
    SelectedStopsBoxes boxes(table, {0, 1, 2});
    boxes.Click(kPrimary);
    EXPECT_EQ(boxes.Current(kPrimary), State::Unchecked);
    boxes.Click(kPrimary);
    EXPECT_EQ(boxes.Current(kPrimary), State::Checked);
    boxes.Click(kPrimary);
    EXPECT_EQ(boxes.Current(kPrimary), State::Unchecked);
}

// Three selected stops of which one has the primary door: the box is indeterminate, and leaving it so
// keeps each row's own value while another box that was changed is applied to all three.
TEST_F(SelectedStopsBoxesTest, AnIndeterminateBoxLeftAloneKeepsEachRow)
{
    StopFlagTable table = CarTable(kPrimary, {false, true, false, true, true, false});
    for (int row = 0; row < table.RowCount(); ++row) {
        // Clears the second door on every row, so that its box starts unchecked whatever the job's
        // defaults are.
        table.SetFlag(row, kSecondary, false);
    }
    m_job->SetChanged(false);
    SelectedStopsBoxes boxes(table, {0, 1, 2});
    ASSERT_EQ(boxes.Start(kPrimary), State::Indeterminate);
    ASSERT_EQ(boxes.Start(kSecondary), State::Unchecked);
    // One click turns unchecked into checked, so applying sets the second door on rows 0 to 2 and
    // leaves rows 3 to 5 off.
    boxes.Click(kSecondary);
    boxes.Apply(table);

    EXPECT_EQ(Column(table, kPrimary), (std::vector<bool>{false, true, false, true, true, false}));
    EXPECT_EQ(Column(table, kSecondary), (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(SelectedStopsBoxesTest, OnlyBoxesThatEndDifferentFromTheirStartAreApplied)
{
    // Checked, clicked twice: back to its start after passing unchecked, so nothing is written.
    StopFlagTable table = CarTable(kPrimary, {true, true, false, false, false, false});
    SelectedStopsBoxes twice(table, {0, 1});
    twice.Click(kPrimary);
    twice.Click(kPrimary);
    twice.Apply(table);
    EXPECT_FALSE(m_job->IsChanged());

    // Indeterminate made unchecked: every selected row cleared, the others untouched.
    StopFlagTable mixed = CarTable(kPrimary, {true, false, true, true, false, false});
    // The selection holds true, false, true: rows 0 and 2 are cleared and row 1 was clear already.
    // Row 3 is also true but not selected, so it must stay set.
    SelectedStopsBoxes once(mixed, {0, 1, 2});
    once.Click(kPrimary);
    once.Apply(mixed);
    EXPECT_EQ(Column(mixed, kPrimary), (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_TRUE(m_job->IsChanged());
}

TEST_F(SelectedStopsBoxesTest, InvertingAColumnFlipsEachSelectedRowsOwnValue)
{
    StopFlagTable table = CarTable(kPrimary, {true, false, true, false, true, false});
    // Rows 0, 1 and 3 go from true, false, false to false, true, true. Unlike a box, which gives
    // all selected rows one value, inverting keeps their differences.
    table.InvertColumn({0, 1, 3}, kPrimary);
    EXPECT_EQ(Column(table, kPrimary), (std::vector<bool>{false, true, true, true, true, false}));

    StopFlagTable coordinator = StopFlagTable::Coordinator(*m_job);
    // The starting value is read instead of assumed, so the check does not depend on the
    // coordinator's defaults. The result is then confirmed in the configuration itself, where
    // column 0 is child 0 of the stop.
    const bool up = coordinator.Flag(2, 0);
    coordinator.InvertColumn({2}, 0);
    EXPECT_NE(coordinator.Flag(2, 0), up);
    EXPECT_EQ(m_job->Coordinator()
                  .ChildRef<ConfigGroup>(CoordinatorConfig::kCancelledCalls)
                  .ChildRef<ConfigGroup>(2)
                  .ChildRef<ConfigBool>(0)
                  .Value(),
              !up);
}

} // namespace
