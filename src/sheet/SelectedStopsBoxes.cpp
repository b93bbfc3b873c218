/*
 * Turns the flags of several table rows into one three-state box per column and writes the user's
 * choices back. The constructor records the starting states, Click alters only the current ones,
 * and Apply compares the two. The table is not kept, so Apply must get one with the same rows and
 * columns.
 */
#include "sheet/SelectedStopsBoxes.h"

#include "sheet/StopFlagTable.h"

SelectedStopsBoxes::SelectedStopsBoxes(const StopFlagTable& table, std::vector<int> rows)
    : m_rows(std::move(rows))
{
    for (int column = 0; column < table.ColumnCount(); ++column) {
        int set = 0;
        for (int row : m_rows) {
            set += table.Flag(row, column) ? 1 : 0;
        }
        // With three rows, two set flags give Indeterminate. An empty selection gives Unchecked,
        // as the zero test comes first.
        const State state = set == 0                                 ? State::Unchecked
                            : set == static_cast<int>(m_rows.size()) ? State::Checked
                                                                     : State::Indeterminate;
        m_start.push_back(state);
    }
    m_current = m_start;
}

SelectedStopsBoxes::State SelectedStopsBoxes::AfterClick(State state)
{
    return state == State::Unchecked ? State::Checked : State::Unchecked;
}

void SelectedStopsBoxes::Click(int column)
{
    m_current.at(column) = AfterClick(m_current.at(column));
}

void SelectedStopsBoxes::Apply(StopFlagTable& table) const
{
    for (int column = 0; column < BoxCount(); ++column) {
        const State state = m_current[column];
        if (state == State::Indeterminate || state == m_start[column]) {
            continue;
        }
        for (int row : m_rows) {
            table.SetFlag(row, column, state == State::Checked);
        }
    }
}
