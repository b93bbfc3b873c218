/*
 * Supplies the default drawing, hit and bounds behaviour of a shape; Draw wraps the subclass's
 * DrawShape in a saved painter state.
 */
#include "labels/CFigura.h"

#include "labels/Painter.h"
#include "labels/ZoomModel.h"

bool CFigura::HitTestDevice(LabelPoint devicePoint, const ZoomModel& view) const
{
    return HitTest(view.DeviceToLogical(devicePoint));
}

void CFigura::ApplyAttributes(Painter& painter) const
{
    if (m_pen.set) {
        painter.SetPen(m_pen);
    }
    if (m_brush.set) {
        painter.SetBrush(m_brush);
    }
    if (m_font.set) {
        painter.SetFont(m_font);
        painter.SetTextColour(m_font.textColour);
    }
}

void CFigura::Draw(Painter& painter) const
{
    if (!m_visible || !painter.IsRectVisible(GetBounds())) {
        return;
    }
    PainterSave save(painter);
    ApplyAttributes(painter);
    painter.SetTextAlign(m_textAlign);
    DrawShape(painter);
}

bool CFigura::IntersectsRegion(const LabelRegion& region) const
{
    return region.Intersects(GetBounds());
}

LabelRect CFigura::GetBounds() const
{
    // Normalising comes first, since a line may run right to left. A line from (50, 20) to (10,
    // 20) gives 7, 17, 53, 23.
    return m_rect.Normalised().Inflated(kBoundsMargin);
}
