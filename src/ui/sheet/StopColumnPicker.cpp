/*
 * Draws a building's stops as a column of rows and turns mouse and key input into steps on a
 * StopRangeSelection, which decides what is selected. RowRect maps a stop to pixels for painting
 * and StopAt maps a pixel to a stop for the mouse; both count rows from the top while stops count
 * from the bottom. Each step's result goes through Changed, which repaints and emits the signal. A
 * selection set from outside repaints without emitting.
 */
#include "ui/sheet/StopColumnPicker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace {

/// The frame around the rows: two pixels on each side.
constexpr int kFrame = 2;
/// The fewest pixels a row is given, so that 40 stops still fit a page.
constexpr int kMinimumRowHeight = 10;
/// The stops whose rows are given the font's full height.
constexpr int kComfortableStops = 16;

} // namespace

// Holds an empty selection until SetSelection supplies the real one, so the geometry methods must
// cope with a count of zero.
StopColumnPicker::StopColumnPicker(QWidget* parent)
    : QWidget(parent), m_selection(StopRangeSelection::Range(0, {}, {}, 0, 0))
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Tells Qt not to clear the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StopColumnPicker::SetSelection(const StopRangeSelection& selection)
{
    m_selection = selection;
    // Both size hints depend on the stop count, so the layout has to ask for them again.
    updateGeometry();
    update();
}

int StopColumnPicker::RowHeight() const
{
    const int count = m_selection.StopCount();
    // Rounded down: 100 pixels over 3 stops give 33, although one of the rows drawn is 34 high.
    // Zero means there are no stops.
    return count > 0 ? std::max(RowsHeight() / count, 1) : 0;
}

int StopColumnPicker::RowsHeight() const
{
    return std::max(height() - 2 * kFrame, 0);
}

QRect StopColumnPicker::RowRect(int stop) const
{
    const int count = m_selection.StopCount();
    if (stop < 1 || stop > count) {
        return {};
    }
    // The rows share the height between them, so that they fill the column whatever its height.
    const int fromTop = count - stop;
    // Multiplying before dividing spreads the leftover pixels, and each row's bottom is the next
    // one's top, so no gap appears. With 3 stops and a height of 104, 100 pixels are shared: stop
    // 3 spans 2 to 35, stop 2 spans 35 to 68 and stop 1 spans 68 to 102.
    const int top = kFrame + fromTop * RowsHeight() / count;
    const int bottom = kFrame + (fromTop + 1) * RowsHeight() / count;
    // At least one pixel high, even when there are more stops than pixels.
    return {kFrame, top, width() - 2 * kFrame, std::max(bottom - top, 1)};
}

int StopColumnPicker::StopAt(int y) const
{
    const int count = m_selection.StopCount();
    if (count <= 0 || RowsHeight() <= 0) {
        // Zero stands for no stop, as real stops start at 1.
        return 0;
    }
    if (y < kFrame) {
        return count;
    }
    // With 3 stops sharing 100 pixels, y = 50 gives 48 * 3 / 100 = 1 row from the top, which is
    // stop 2. A pointer dragged below the widget to y = 200 gives 5, and the clamp turns 3 - 5
    // into stop 1.
    const int fromTop = (y - kFrame) * count / RowsHeight();
    return std::clamp(count - fromTop, 1, count);
}

QSize StopColumnPicker::sizeHint() const
{
    // Room for the numbers at the font's size in a building of up to kComfortableStops stops; a taller
    // one gets smaller rows rather than a taller page.
    const int comfortable = kComfortableStops * (fontMetrics().height() + 2);
    // For a font 16 pixels high the comfortable height is 16 * 18 = 288. 40 stops need 400, so the
    // larger figure wins and the hint is 404 with the frame.
    const int smallest = std::max(m_selection.StopCount(), 1) * kMinimumRowHeight;
    return {fontMetrics().horizontalAdvance(QStringLiteral("000")) + 4 * kFrame,
            std::max(comfortable, smallest) + 2 * kFrame};
}

QSize StopColumnPicker::minimumSizeHint() const
{
    return {fontMetrics().horizontalAdvance(QStringLiteral("00")) + 4 * kFrame,
            std::max(m_selection.StopCount(), 1) * kMinimumRowHeight + 2 * kFrame};
}

void StopColumnPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    const bool enabled = isEnabled();
    painter.fillRect(rect(), colours.color(QPalette::Base));

    const int count = m_selection.StopCount();
    const int rowHeight = RowHeight();
    QFont font = painter.font();
    // The numbers shrink with the rows of a tall building so that they stay readable inside them.
    if (rowHeight > 0 && QFontMetrics(font).height() > rowHeight) {
        // One pixel less than the row, so a 12-pixel row gets an 11-pixel font, but never below 6.
        font.setPixelSize(std::max(rowHeight - 1, 6));
        painter.setFont(font);
    }
    const QColor gridColour = colours.color(QPalette::Mid);
    for (int stop = 1; stop <= count; ++stop) {
        const QRect row = RowRect(stop);
        const bool selected = m_selection.Contains(stop);
        if (selected) {
            painter.fillRect(
                row, colours.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Highlight));
        }
        painter.setPen(gridColour);
        // Drawn after the highlight and inside the row's last pixel line, so the separators stay
        // visible within a selected block.
        painter.drawLine(row.bottomLeft(), row.bottomRight());
        painter.setPen(colours.color(enabled ? QPalette::Active : QPalette::Disabled,
                                     selected ? QPalette::HighlightedText : QPalette::Text));
        painter.drawText(row, Qt::AlignCenter, QString::number(stop));
    }

    painter.setPen(gridColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // The focus frame comes last and one pixel in, so neither the rows nor the outer border cover
    // it.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        option.backgroundColor = colours.color(QPalette::Base);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void StopColumnPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    Changed(m_selection.Press(StopAt(event->position().toPoint().y())));
}

void StopColumnPicker::mouseMoveEvent(QMouseEvent* event)
{
    // The button test alone is not enough: a drag counts only if the selection has one in progress
    // from an earlier press.
    if (!(event->buttons() & Qt::LeftButton) || !m_selection.IsDragging()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    Changed(m_selection.DragTo(StopAt(event->position().toPoint().y())));
}

void StopColumnPicker::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // Applies the release position too, as the pointer may have moved since the last move event.
    // This has to come before Release ends the drag.
    if (m_selection.IsDragging()) {
        Changed(m_selection.DragTo(StopAt(event->position().toPoint().y())));
    }
    m_selection.Release();
}

void StopColumnPicker::keyPressEvent(QKeyEvent* event)
{
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Up:
        // Stops are numbered upwards, so a step of +1 goes up the screen.
        Changed(shift ? m_selection.Extend(1) : m_selection.Move(1));
        break;
    case Qt::Key_Down:
        Changed(shift ? m_selection.Extend(-1) : m_selection.Move(-1));
        break;
    case Qt::Key_Home:
        Changed(shift ? m_selection.ExtendToEnd(true) : m_selection.MoveToEnd(true));
        break;
    case Qt::Key_End:
        Changed(shift ? m_selection.ExtendToEnd(false) : m_selection.MoveToEnd(false));
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // Where the selection may not be emptied, the key is passed to the base class, so a parent
        // widget can still use it.
        if (!m_selection.CanClear()) {
            QWidget::keyPressEvent(event);
            return;
        }
        Changed(m_selection.Clear());
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void StopColumnPicker::Changed(bool changed)
{
    // A step that reports no change costs no repaint and sends no signal, so listeners hear only
    // of real changes.
    if (changed) {
        update();
        emit SelectionChanged();
    }
}
