#pragma once

class ConfigInt;

/// The inclusive limits of one parameter of a stop column.
struct StopLimits
{
    int minimum = 0;
    int maximum = 0;

    bool Contains(int value) const { return value >= minimum && value <= maximum; }
};

/// What a stop column of the configuration sheet has selected: a block of consecutive stops (numbered from
/// 1, stop 1 at the bottom of the building) stored in one of three ways, and the mouse and keyboard steps
/// that change it. Every step keeps the selection within the limits of the parameters it is stored in;
/// a step that cannot be taken leaves it as it was.
///
/// The selection has an anchor end (where a press or the keyboard started) and a free end: dragging and
/// extending move the free end, so that a block shrinks again when the free end comes back, and grows on
/// the other side of the anchor once it passes it.
class StopRangeSelection
{
public:
    enum class Shape
    {
        /// A hoistway: stored as its first and last stop.
        Range,
        /// A station zone: stored as its first stop and its width; first stop and width 0 mean no zone.
        Zone,
        /// One stop, stored as its number; 0 means none.
        Single,
    };

    /// A hoistway over a column of `stopCount` stops, starting at the stored values (clamped).
    static StopRangeSelection Range(int stopCount, StopLimits first, StopLimits last, int firstValue,
                                    int lastValue);
    static StopRangeSelection Zone(int stopCount, StopLimits first, StopLimits width, int firstValue,
                                   int widthValue);
    static StopRangeSelection Single(int stopCount, StopLimits stop, int value);

    /// The same, with the current values and the effective (linked) limits of the parameters.
    static StopRangeSelection RangeOf(int stopCount, const ConfigInt& first, const ConfigInt& last);
    static StopRangeSelection ZoneOf(int stopCount, const ConfigInt& first, const ConfigInt& width);
    static StopRangeSelection SingleOf(int stopCount, const ConfigInt& stop);

    Shape GetShape() const { return m_shape; }
    int StopCount() const { return m_stopCount; }
    bool IsEmpty() const { return m_low == 0; }
    /// The lowest and the highest selected stop; 0 when nothing is selected.
    int Low() const { return m_low; }
    int High() const { return m_high; }
    bool Contains(int stop) const { return !IsEmpty() && stop >= m_low && stop <= m_high; }

    /// The values to store: the first and last stop of a range, the first stop and width of a zone, the
    /// stop of a single pick (second value 0); 0 and 0 when nothing is selected.
    int FirstValue() const;
    int SecondValue() const;

    /// Whether "nothing selected" is a value the parameters accept.
    bool CanClear() const;

    /// The mouse: a press selects the stop (or the nearest block the limits allow), a drag selects from
    /// the pressed stop to the stop under the pointer. Each returns true when the selection changed.
    bool Press(int stop);
    bool DragTo(int stop);
    void Release() { m_pressed = 0; }
    bool IsDragging() const { return m_pressed != 0; }

    /// The arrows: move the whole block `delta` stops (up is positive); from nothing selected, select at
    /// the bottom (moving up) or the top (moving down).
    bool Move(int delta);
    /// Shift and the arrows: move the free end `delta` stops.
    bool Extend(int delta);
    /// Home and End: the whole block to the top or the bottom of the column.
    bool MoveToEnd(bool top);
    /// Shift with Home and End: the free end to the top or the bottom.
    bool ExtendToEnd(bool top);
    /// Selects nothing when the parameters accept it.
    bool Clear();

private:
    StopRangeSelection(Shape shape, int stopCount, StopLimits first, StopLimits second);

    bool IsAllowed(int low, int high) const;
    /// Selects the allowed block nearest to anchor..free (a move of the anchor end counting double);
    /// false, and nothing changed, when no block is allowed or the nearest is the current one.
    bool SelectNearest(int anchor, int free);
    /// Selects exactly low..high with the given anchor end when it is allowed.
    bool SelectExactly(int anchor, int free);
    void Assign(int low, int high, bool anchorLow);
    int Anchor() const { return m_anchorLow ? m_low : m_high; }
    int Free() const { return m_anchorLow ? m_high : m_low; }

    Shape m_shape;
    int m_stopCount;
    StopLimits m_first;
    StopLimits m_second;
    int m_low = 0;
    int m_high = 0;
    bool m_anchorLow = true;
    /// The stop a drag started at, 0 outside a drag.
    int m_pressed = 0;
};
