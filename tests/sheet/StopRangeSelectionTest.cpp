/*
 * Checks how mouse and keyboard steps turn into a selection of stops and into the two values a
 * setting stores. The selection is a block of stops counted from the bottom, and its shape decides
 * what the values mean: first and last stop for a range, first stop and width for a zone, the stop
 * and 0 for a single one. A table of cases builds a selection, replays its steps and compares the
 * result; the tests after it cover the return values and the selections built from a job's
 * settings.
 */
#include "SheetFixture.h"

#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/StationGroup.h"
#include "model/StationsGroup.h"
#include "sheet/StopRangeSelection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Shape = StopRangeSelection::Shape;

// The steps a case can replay; Apply maps each one to a call on the selection.
enum class Op
{
    Press,
    Drag,
    Release,
    Up,
    Down,
    ShiftUp,
    ShiftDown,
    Top,
    Bottom,
    ShiftTop,
    ShiftBottom,
    Clear,
};

struct Step
{
    Op op;
    // Read by Press and Drag; the other steps leave it at 0.
    int stop = 0;
};

// One row of the table: the stored values and limits to start from, the steps, and the values
// expected afterwards.
struct Case
{
    const char* name;
    Shape shape;
    int stopCount;
    StopLimits first;
    // Limits the second value, so it means the last stop for a range and the width for a zone.
    // Single rows leave it empty, as Make does not pass it on.
    StopLimits second;
    int firstValue;
    int secondValue;
    // May be empty; the row then checks what construction alone makes of the stored values.
    std::vector<Step> steps;
    int expectedFirst;
    int expectedSecond;
};

// GoogleTest prints the parameter through this operator, so a failing row shows its name rather
// than raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.name;
}

// Builds the selection through the factory of its shape. Single leaves the switch for the last
// return, and its second limit and value are ignored.
StopRangeSelection Make(const Case& c)
{
    switch (c.shape) {
    case Shape::Range:
        return StopRangeSelection::Range(c.stopCount, c.first, c.second, c.firstValue, c.secondValue);
    case Shape::Zone:
        return StopRangeSelection::Zone(c.stopCount, c.first, c.second, c.firstValue, c.secondValue);
    case Shape::Single:
        break;
    }
    return StopRangeSelection::Single(c.stopCount, c.first, c.firstValue);
}

// Replays one step and drops the result of the call, because the table judges the final values.
// Positive steps and true mean upwards, towards the highest stop.
void Apply(StopRangeSelection& selection, const Step& step)
{
    switch (step.op) {
    case Op::Press:
        selection.Press(step.stop);
        break;
    case Op::Drag:
        selection.DragTo(step.stop);
        break;
    case Op::Release:
        selection.Release();
        break;
    case Op::Up:
        selection.Move(1);
        break;
    case Op::Down:
        selection.Move(-1);
        break;
    case Op::ShiftUp:
        selection.Extend(1);
        break;
    case Op::ShiftDown:
        selection.Extend(-1);
        break;
    case Op::Top:
        selection.MoveToEnd(true);
        break;
    case Op::Bottom:
        selection.MoveToEnd(false);
        break;
    case Op::ShiftTop:
        selection.ExtendToEnd(true);
        break;
    case Op::ShiftBottom:
        selection.ExtendToEnd(false);
        break;
    case Op::Clear:
        selection.Clear();
        break;
    }
}

// The hoistway of a 16-stop building: first 1..16, last 2..16.
constexpr StopLimits kFirst16{1, 16};
// The minimum of 2 makes stop 1 special: a press on stop 8 can give 8 to 8, but a press on stop 1
// gives 1 to 2.
constexpr StopLimits kLast16{2, 16};
// A station of the general list: first stop and width 0..16.
constexpr StopLimits kZone16{0, 16};

// The pressed stop is the anchor and the other end is free. Press 6, drag to 10, then to 3 gives 3
// to 6, since 6 stays in the block. A limit cuts the free end: with a width of at most 3, press 10
// and drag to 2 covers 8 to 10, stored as 8 and 3. Arrows move the block without changing its size
// and are refused at the ends. Stored values are fitted first: a zone at 14 of width 5 would reach
// 18, so 16 stops leave it a width of 3.
const Case kCases[] = {
    {"drag up selects from the pressed stop",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     1,
     16,
     {{Op::Press, 4}, {Op::Drag, 7}, {Op::Drag, 9}, {Op::Release}},
     4,
     9},
    {"drag down selects the same block",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     1,
     16,
     {{Op::Press, 9}, {Op::Drag, 4}, {Op::Release}},
     4,
     9},
    {"drag back past the pressed stop",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     1,
     16,
     {{Op::Press, 6}, {Op::Drag, 10}, {Op::Drag, 3}},
     3,
     6},
    {"drag after the release does nothing",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     1,
     16,
     {{Op::Press, 6}, {Op::Drag, 8}, {Op::Release}, {Op::Drag, 12}},
     6,
     8},
    {"press on stop 1 keeps the last stop at its minimum 2",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     3,
     9,
     {{Op::Press, 1}},
     1,
     2},
    {"drag past a lowered maximum stops at it",
     Shape::Range,
     16,
     {1, 12},
     {2, 12},
     1,
     12,
     {{Op::Press, 5}, {Op::Drag, 16}},
     5,
     12},
    {"press outside the column takes its top stop",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     1,
     16,
     {{Op::Press, 30}, {Op::Drag, 14}},
     14,
     16},
    {"stored range beyond the stop count is clamped", Shape::Range, 10, {1, 10}, {2, 10}, 12, 14, {}, 10, 10},
    {"stored range upside down is put in order", Shape::Range, 16, kFirst16, kLast16, 9, 4, {}, 4, 9},
    {"arrows move the whole block",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     3,
     5,
     {{Op::Up}, {Op::Down}, {Op::Down}},
     2,
     4},
    {"arrow at the top is refused", Shape::Range, 16, kFirst16, kLast16, 14, 16, {{Op::Up}}, 14, 16},
    {"arrow at the bottom is refused", Shape::Range, 16, kFirst16, kLast16, 1, 4, {{Op::Down}}, 1, 4},
    {"shift and arrows grow and shrink the free end",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     3,
     5,
     {{Op::ShiftUp}, {Op::ShiftUp}, {Op::ShiftDown}},
     3,
     6},
    {"shift past the anchor grows on its other side",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     1,
     16,
     {{Op::Press, 6}, {Op::Release}, {Op::ShiftDown}, {Op::ShiftDown}},
     4,
     6},
    {"shift cannot take the last stop below its minimum",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     1,
     2,
     {{Op::ShiftDown}},
     1,
     2},
    {"home and end move the block to the top and bottom",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     3,
     5,
     {{Op::Top}},
     14,
     16},
    {"end moves the block to the bottom", Shape::Range, 16, kFirst16, kLast16, 7, 9, {{Op::Bottom}}, 1, 3},
    {"shift and home extend the free end to the top",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     3,
     5,
     {{Op::ShiftTop}},
     3,
     16},
    {"shift and end after a downward drag extend to the bottom",
     Shape::Range,
     16,
     kFirst16,
     kLast16,
     1,
     16,
     {{Op::Press, 9}, {Op::Drag, 7}, {Op::Release}, {Op::ShiftBottom}},
     1,
     9},
    {"a range cannot be cleared", Shape::Range, 16, kFirst16, kLast16, 3, 5, {{Op::Clear}}, 3, 5},

    {"zone: a drag gives first stop and width",
     Shape::Zone,
     16,
     kZone16,
     kZone16,
     0,
     0,
     {{Op::Press, 3}, {Op::Drag, 5}, {Op::Release}},
     3,
     3},
    {"zone: a press gives one stop", Shape::Zone, 16, kZone16, kZone16, 0, 0, {{Op::Press, 8}}, 8, 1},
    {"zone: an arrow from no zone starts at the bottom",
     Shape::Zone,
     16,
     kZone16,
     kZone16,
     0,
     0,
     {{Op::Up}},
     1,
     1},
    {"zone: a down arrow from no zone starts at the top",
     Shape::Zone,
     16,
     kZone16,
     kZone16,
     0,
     0,
     {{Op::Down}},
     16,
     1},
    {"zone: clearing gives no zone", Shape::Zone, 16, kZone16, kZone16, 4, 3, {{Op::Clear}}, 0, 0},
    {"zone: a stored zone without width is none", Shape::Zone, 16, kZone16, kZone16, 5, 0, {}, 0, 0},
    {"zone: a stored zone past the top is cut at the top",
     Shape::Zone,
     16,
     kZone16,
     kZone16,
     14,
     5,
     {},
     14,
     3},
    {"zone: a width limit keeps the pressed end (up)",
     Shape::Zone,
     16,
     kZone16,
     {0, 3},
     0,
     0,
     {{Op::Press, 5}, {Op::Drag, 10}},
     5,
     3},
    {"zone: a width limit keeps the pressed end (down)",
     Shape::Zone,
     16,
     kZone16,
     {0, 3},
     0,
     0,
     {{Op::Press, 10}, {Op::Drag, 2}},
     8,
     3},
    {"zone: shift cannot pass the width limit",
     Shape::Zone,
     16,
     kZone16,
     {0, 3},
     5,
     3,
     {{Op::ShiftUp}},
     5,
     3},
    {"zone: a minimum width of one cannot be cleared",
     Shape::Zone,
     16,
     kZone16,
     {1, 16},
     0,
     0,
     {{Op::Clear}},
     1,
     1},

    {"single: a press and a drag follow the pointer",
     Shape::Single,
     16,
     {1, 40},
     {},
     1,
     0,
     {{Op::Press, 7}, {Op::Drag, 9}},
     9,
     0},
    {"single: shift and an arrow move the stop", Shape::Single, 16, {1, 40}, {}, 4, 0, {{Op::ShiftUp}}, 5, 0},
    {"single: a stored 0 with minimum 1 becomes stop 1", Shape::Single, 16, {1, 40}, {}, 0, 0, {}, 1, 0},
    {"single: minimum 1 cannot be cleared", Shape::Single, 16, {1, 40}, {}, 6, 0, {{Op::Clear}}, 6, 0},
    {"single: a stored stop beyond the column is its top", Shape::Single, 16, {1, 40}, {}, 30, 0, {}, 16, 0},
    {"single: none allowed stays none", Shape::Single, 16, {0, 40}, {}, 0, 0, {}, 0, 0},
    {"single: home from none selects the top", Shape::Single, 16, {0, 40}, {}, 0, 0, {{Op::Top}}, 16, 0},
    {"single: cleared to none", Shape::Single, 16, {0, 40}, {}, 5, 0, {{Op::Clear}}, 0, 0},
};

// Needs no state of its own; it ties the table's rows to the test below.
class StopRangeSelectionCase : public ::testing::TestWithParam<Case>
{
};

TEST_P(StopRangeSelectionCase, EndsWithinTheLimits)
{
    const Case& c = GetParam();
    StopRangeSelection selection = Make(c);
    for (const Step& step : c.steps) {
        // The steps share one selection, so the anchor and the dragging state carry over from step
        // to step, as a release followed by shift needs.
        Apply(selection, step);
    }
    EXPECT_EQ(selection.FirstValue(), c.expectedFirst);
    EXPECT_EQ(selection.SecondValue(), c.expectedSecond);
    // An empty selection has the value 0 and no stops, so the bounds below do not apply to it.
    if (!selection.IsEmpty()) {
        EXPECT_GE(selection.Low(), 1);
        EXPECT_LE(selection.High(), c.stopCount);
        // The limits are checked against the stored values, not against the stops: for a zone the
        // second one is the width.
        EXPECT_TRUE(c.first.Contains(selection.FirstValue()));
        // A single selection has no second limit to compare with; its second value is covered by
        // the expected 0.
        if (c.shape != Shape::Single) {
            EXPECT_TRUE(c.second.Contains(selection.SecondValue()));
        }
    }
}

// Makes one test of each row, so a failure in one does not keep the others from running.
INSTANTIATE_TEST_SUITE_P(Steps, StopRangeSelectionCase, ::testing::ValuesIn(kCases));

// Follows one selection through its life and checks the result of each call, which tells a caller
// whether anything changed.
TEST(StopRangeSelection, StepsSayWhetherTheSelectionChanged)
{
    auto selection = StopRangeSelection::Range(16, kFirst16, kLast16, 14, 16);
    // The block 14 to 16 already touches the top of 16 stops, so moving up is refused; moving down
    // then gives 13 to 15.
    EXPECT_FALSE(selection.Move(1));
    EXPECT_TRUE(selection.Move(-1));
    EXPECT_TRUE(selection.Press(3));
    // The press has already selected stop 3, so dragging to the same stop changes nothing, while
    // the drag to 4 extends the block.
    EXPECT_FALSE(selection.DragTo(3));
    EXPECT_TRUE(selection.DragTo(4));
    EXPECT_TRUE(selection.IsDragging());
    selection.Release();
    EXPECT_FALSE(selection.IsDragging());
    // Without a button held, a drag is ignored and reports no change.
    EXPECT_FALSE(selection.DragTo(10));
    EXPECT_TRUE(selection.Contains(3));
    EXPECT_TRUE(selection.Contains(4));
    // Both ends belong to the block, and stop 5 lies outside, which also shows that the late drag
    // to 10 had no effect.
    EXPECT_FALSE(selection.Contains(5));
}

// Builds selections from the job's own settings instead of given limits. The limits follow the
// stop count, which is therefore set before the selections are made.
TEST(StopRangeSelection, FollowsTheLinkedStopCountOfTheJob)
{
    auto job = SheetJob();
    GeneralConfig& general = job->General();
    general.StopCount().SetValue(10);
    CarShaftGroup& shaft = general.Shaft(0);
    shaft.FirstStop().SetValue(4);
    // Deliberately above the 10 stops, to see the selection bring it down.
    shaft.LastStop().SetValue(16);

    auto hoistway =
        StopRangeSelection::RangeOf(general.StopCount().Value(), shaft.FirstStop(), shaft.LastStop());
    EXPECT_EQ(hoistway.FirstValue(), 4);
    EXPECT_EQ(hoistway.SecondValue(), 10);
    hoistway.Press(2);
    // A pointer far above the column counts as its top stop, so the block ends at 10.
    hoistway.DragTo(40);
    EXPECT_EQ(hoistway.SecondValue(), 10);

    StationGroup& station = general.Station(0);
    auto zone = StopRangeSelection::ZoneOf(10, station.FirstStop(), station.ZoneWidth());
    // A station of a new job has no zone, and its width may be 0, so the selection starts empty
    // and can be cleared.
    EXPECT_TRUE(zone.IsEmpty());
    EXPECT_TRUE(zone.CanClear());

    StationsGroup& stations = job->CarController(1).Stations();
    auto primary = StopRangeSelection::SingleOf(10, stations.PrimaryEmergency());
    auto secondary = StopRangeSelection::SingleOf(10, stations.SecondaryEmergency());
    // The two emergency stops differ in their minimum: the primary needs a stop, so it shows stop
    // 1 and cannot be cleared, while the secondary may have none.
    EXPECT_EQ(primary.FirstValue(), 1);
    EXPECT_FALSE(primary.CanClear());
    EXPECT_TRUE(secondary.IsEmpty());
    EXPECT_TRUE(secondary.CanClear());
}

} // namespace
