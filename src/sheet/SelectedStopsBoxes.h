#pragma once

#include <vector>

class StopFlagTable;

/// The boxes of the "Paradas seleccionadas" dialog over the selected rows of a stop table, one box per
/// column. A box starts checked when its flag is set in every selected row, unchecked when in none and
/// indeterminate when mixed. Applying sets a column in every selected row only when its box is no longer
/// indeterminate and differs from how it started; an indeterminate box keeps each row's own value.
class SelectedStopsBoxes
{
public:
    enum class State
    {
        Unchecked,
        Checked,
        Indeterminate,
    };

    SelectedStopsBoxes(const StopFlagTable& table, std::vector<int> rows);

    int SelectedCount() const { return static_cast<int>(m_rows.size()); }
    int BoxCount() const { return static_cast<int>(m_start.size()); }
    State Start(int column) const { return m_start.at(column); }
    State Current(int column) const { return m_current.at(column); }

    /// A click: indeterminate or checked becomes unchecked, unchecked becomes checked.
    void Click(int column);
    static State AfterClick(State state);

    void Apply(StopFlagTable& table) const;

private:
    std::vector<int> m_rows;
    std::vector<State> m_start;
    std::vector<State> m_current;
};
