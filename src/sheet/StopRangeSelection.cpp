/*
 * Keeps a block of stops as its lowest and highest stop plus the side its anchor is on, and
 * converts it from and to the stored pair of values. Stored values, presses, drags and jumps to an
 * end go through SelectNearest, which searches for the closest allowed block, while moving or
 * extending an existing block by a delta goes through SelectExactly, which refuses a block outside
 * the limits. Both accept only what IsAllowed passes and store it with Assign.
 */
#include "sheet/StopRangeSelection.h"

#include "model/ConfigInt.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace {

StopLimits LimitsOf(const ConfigInt& item)
{
    return {item.EffectiveMinimum(), item.EffectiveMaximum()};
}

} // namespace

StopRangeSelection::StopRangeSelection(Shape shape, int stopCount, StopLimits first, StopLimits second)
    : m_shape(shape), m_stopCount(std::max(stopCount, 0)), m_first(first), m_second(second)
{
}

StopRangeSelection StopRangeSelection::Range(int stopCount, StopLimits first, StopLimits last, int firstValue,
                                             int lastValue)
{
    StopRangeSelection selection(Shape::Range, stopCount, first, last);
    // Stored values in the wrong order are sorted first: 9 and 4 ask for stops 4 to 9, anchored at
    // 4.
    selection.SelectNearest(std::min(firstValue, lastValue), std::max(firstValue, lastValue));
    return selection;
}

StopRangeSelection StopRangeSelection::Zone(int stopCount, StopLimits first, StopLimits width, int firstValue,
                                            int widthValue)
{
    StopRangeSelection selection(Shape::Zone, stopCount, first, width);
    if (firstValue <= 0 || widthValue <= 0) {
        // A zone without its first stop or its width is no zone; where the limits do not allow that,
        // the nearest zone of one stop takes its place.
        if (!selection.CanClear()) {
            const int low = std::max(firstValue, 1);
            // Whichever value is positive is kept as the wish: first 0 with width 3 asks for stops
            // 1 to 3, first 5 with width 0 for stop 5 alone.
            selection.SelectNearest(low, low + std::max(widthValue, 1) - 1);
        }
        return selection;
    }
    // The width counts both ends, hence the minus 1: first stop 4 with width 3 is the block 4 to
    // 6.
    selection.SelectNearest(firstValue, firstValue + widthValue - 1);
    return selection;
}

StopRangeSelection StopRangeSelection::Single(int stopCount, StopLimits stop, int value)
{
    StopRangeSelection selection(Shape::Single, stopCount, stop, {0, 0});
    if (value <= 0 && selection.CanClear()) {
        return selection;
    }
    const int wanted = std::max(value, 1);
    selection.SelectNearest(wanted, wanted);
    return selection;
}

StopRangeSelection StopRangeSelection::RangeOf(int stopCount, const ConfigInt& first, const ConfigInt& last)
{
    return Range(stopCount, LimitsOf(first), LimitsOf(last), first.Value(), last.Value());
}

StopRangeSelection StopRangeSelection::ZoneOf(int stopCount, const ConfigInt& first, const ConfigInt& width)
{
    return Zone(stopCount, LimitsOf(first), LimitsOf(width), first.Value(), width.Value());
}

StopRangeSelection StopRangeSelection::SingleOf(int stopCount, const ConfigInt& stop)
{
    return Single(stopCount, LimitsOf(stop), stop.Value());
}

int StopRangeSelection::FirstValue() const
{
    return m_low;
}

int StopRangeSelection::SecondValue() const
{
    // Without this test an empty zone would report a width of 0 - 0 + 1 = 1.
    if (IsEmpty()) {
        return 0;
    }
    switch (m_shape) {
    case Shape::Range:
        return m_high;
    case Shape::Zone:
        return m_high - m_low + 1;
    case Shape::Single:
        break;
    }
    return 0;
}

bool StopRangeSelection::CanClear() const
{
    switch (m_shape) {
    case Shape::Range:
        return false;
    case Shape::Zone:
        // An empty zone stores 0 in both parameters, so both must accept it.
        return m_first.Contains(0) && m_second.Contains(0);
    case Shape::Single:
        return m_first.Contains(0);
    }
    return false;
}

bool StopRangeSelection::Press(int stop)
{
    // Remembers the stop under the pointer, not the block the limits made of it, so that a drag is
    // measured from where the press was. The inner max keeps the clamp bounds in order for a
    // column of no stops, where SelectNearest then finds nothing.
    m_pressed = std::clamp(stop, 1, std::max(m_stopCount, 1));
    return SelectNearest(m_pressed, m_pressed);
}

bool StopRangeSelection::DragTo(int stop)
{
    if (m_pressed == 0) {
        return false;
    }
    const int under = std::clamp(stop, 1, std::max(m_stopCount, 1));
    if (m_shape == Shape::Single) {
        return SelectNearest(under, under);
    }
    // The pressed stop stays the anchor on both sides: limits permitting, a press on 5 dragged to
    // 8 selects 5 to 8, and dragged on to 3 selects 3 to 5.
    return SelectNearest(m_pressed, under);
}

bool StopRangeSelection::Move(int delta)
{
    if (IsEmpty()) {
        const int start = delta >= 0 ? 1 : m_stopCount;
        return SelectNearest(start, start);
    }
    // Both ends shift alike, so the size is kept or nothing happens: in a column of 6 stops, 3 to
    // 5 moved by 2 would be 5 to 7 and is refused, not shortened.
    return SelectExactly(Anchor() + delta, Free() + delta);
}

bool StopRangeSelection::Extend(int delta)
{
    if (IsEmpty() || m_shape == Shape::Single) {
        return Move(delta);
    }
    // The free end may pass the anchor: with anchor 4 and free end 5, a delta of -2 gives the
    // block 3 to 4, now anchored at its high end.
    return SelectExactly(Anchor(), Free() + delta);
}

bool StopRangeSelection::MoveToEnd(bool top)
{
    // The distance between the ends, one less than the number of stops: 3 to 5 gives 2, so the top
    // of a 10-stop column is 8 to 10. From an empty selection this asks for one stop.
    const int size = IsEmpty() ? 0 : m_high - m_low;
    const int low = top ? m_stopCount - size : 1;
    const int high = low + size;
    // SelectNearest reads the anchor side from the argument order, so the anchor end must be
    // passed first to keep its side.
    return m_anchorLow ? SelectNearest(low, high) : SelectNearest(high, low);
}

bool StopRangeSelection::ExtendToEnd(bool top)
{
    if (IsEmpty() || m_shape == Shape::Single) {
        return MoveToEnd(top);
    }
    return SelectNearest(Anchor(), top ? m_stopCount : 1);
}

bool StopRangeSelection::Clear()
{
    if (!CanClear() || IsEmpty()) {
        return false;
    }
    m_low = 0;
    m_high = 0;
    m_anchorLow = true;
    return true;
}

bool StopRangeSelection::IsAllowed(int low, int high) const
{
    if (low < 1 || low > high || high > m_stopCount) {
        return false;
    }
    switch (m_shape) {
    case Shape::Range:
        return m_first.Contains(low) && m_second.Contains(high);
    case Shape::Zone:
        return m_first.Contains(low) && m_second.Contains(high - low + 1);
    case Shape::Single:
        return low == high && m_first.Contains(low);
    }
    return false;
}

bool StopRangeSelection::SelectNearest(int anchor, int free)
{
    const bool anchorLow = anchor <= free;
    const int wantedLow = std::min(anchor, free);
    const int wantedHigh = std::max(anchor, free);
    // A column has at most a few dozen stops: trying every block is cheap and leaves no case unhandled.
    int bestCost = std::numeric_limits<int>::max();
    int bestLow = 0;
    int bestHigh = 0;
    for (int low = 1; low <= m_stopCount; ++low) {
        for (int high = low; high <= m_stopCount; ++high) {
            if (!IsAllowed(low, high)) {
                continue;
            }
            const int lowMove = std::abs(low - wantedLow);
            const int highMove = std::abs(high - wantedHigh);
            // A zone at most 2 wide, dragged from 3 to 6, shows the weighting: stops 3 and 4 cost
            // 2, stops 5 and 6 cost 4, so the block stays at the pressed end.
            const int cost = anchorLow ? 2 * lowMove + highMove : lowMove + 2 * highMove;
            // The strict comparison lets the first block found win a tie, which is the one with
            // the lower low stop, then the lower high stop.
            if (cost < bestCost) {
                bestCost = cost;
                bestLow = low;
                bestHigh = high;
            }
        }
    }
    // Candidates start at stop 1, so 0 means that no block was allowed.
    if (bestLow == 0) {
        return false;
    }
    const bool changed = bestLow != m_low || bestHigh != m_high;
    // The anchor side is stored even when the block stays the same, because the next Extend starts
    // from it; such a change alone is not reported.
    Assign(bestLow, bestHigh, anchorLow);
    return changed;
}

bool StopRangeSelection::SelectExactly(int anchor, int free)
{
    const int low = std::min(anchor, free);
    const int high = std::max(anchor, free);
    if (!IsAllowed(low, high)) {
        return false;
    }
    const bool changed = low != m_low || high != m_high;
    Assign(low, high, anchor <= free);
    return changed;
}

void StopRangeSelection::Assign(int low, int high, bool anchorLow)
{
    m_low = low;
    m_high = high;
    m_anchorLow = anchorLow;
}
