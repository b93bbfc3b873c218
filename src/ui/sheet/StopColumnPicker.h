#pragma once

#include "sheet/StopRangeSelection.h"

#include <QRect>
#include <QWidget>

/// One column of the stops of a building, highest stop at the top, in which a block of stops is picked:
/// a hoistway, a station zone or a single stop, as its StopRangeSelection says. A press on a stop and a
/// drag over the column select from the pressed stop to the one under the pointer; Up and Down move the
/// block, Shift with them moves its free end, Home and End take it to the top and the bottom, Delete
/// clears it where nothing selected is allowed. The selection never leaves the limits of its parameters.
class StopColumnPicker : public QWidget
{
    Q_OBJECT

public:
    explicit StopColumnPicker(QWidget* parent = nullptr);

    void SetSelection(const StopRangeSelection& selection);
    const StopRangeSelection& Selection() const { return m_selection; }

    /// The row of `stop` (1 to the stop count) in widget coordinates; empty outside the column.
    QRect RowRect(int stop) const;
    /// The stop whose row holds `y`, the nearest end stop above or below the rows.
    int StopAt(int y) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    /// The user changed the selection (not emitted by SetSelection).
    void SelectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// The height of the smallest row.
    int RowHeight() const;
    /// The height the rows share.
    int RowsHeight() const;
    /// Repaints and tells the page when a step changed the selection.
    void Changed(bool changed);

    StopRangeSelection m_selection;
};
