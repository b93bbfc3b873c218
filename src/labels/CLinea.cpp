/*
 * Copies, hit-tests and draws a straight segment whose end points come from the bounds rectangle
 * as given, so its slope and direction are kept.
 */
#include "labels/CLinea.h"

#include "labels/Painter.h"

#include <cmath>
#include <cstdlib>

std::unique_ptr<CFigura> CLinea::Clone() const
{
    return std::unique_ptr<CFigura>(new CLinea(*this));
}

std::string CLinea::GetTypeName() const
{
    return "Línea";
}

bool CLinea::HitTest(LabelPoint point) const
{
    // A pen of width 0 still leaves 2 units to hit.
    const int tolerance = m_pen.width / 2 + 2;
    const LabelPoint a = GetFrom();
    const LabelPoint b = GetTo();
    const int64_t dx = int64_t(b.x) - a.x;
    const int64_t dy = int64_t(b.y) - a.y;
    // Without this case a zero-length line would divide by a length of 0 below.
    if (dx == 0 && dy == 0) {
        return std::abs(int64_t(point.x) - a.x) <= tolerance && std::abs(int64_t(point.y) - a.y) <= tolerance;
    }
    // Inside the segment's box widened by the tolerance...
    const LabelRect box = m_rect.Normalised();
    // The perpendicular test alone would also accept points on the line's extension beyond its
    // ends.
    if (point.x < box.left - tolerance || point.x > box.right + tolerance || point.y < box.top - tolerance ||
        point.y > box.bottom + tolerance) {
        return false;
    }
    // ...and no farther than the tolerance from the line, measured perpendicular to it.
    const double cross = double(dx) * (double(point.y) - a.y) - double(dy) * (double(point.x) - a.x);
    // From (0,0) to (10,0), the point (5,3) gives 30 / 10 = 3, a hit with a pen of width 2.
    const double distance = std::abs(cross) / std::hypot(double(dx), double(dy));
    return distance <= tolerance;
}

void CLinea::DrawShape(Painter& painter) const
{
    painter.DrawLine(GetFrom(), GetTo());
}
