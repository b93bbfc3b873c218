/*
 * Tests a point by scaling the ellipse to a unit circle.
 */
#include "labels/EllipseHit.h"

bool IsInsideInscribedEllipse(const LabelRect& rect, LabelPoint point)
{
    const LabelRect r = rect.Normalised();
    // Also keeps the divisions by a and b from dividing by zero.
    if (r.IsEmpty()) {
        return false;
    }
    const double a = r.Width() / 2.0;
    const double b = r.Height() / 2.0;
    const double dx = (point.x - (r.left + a)) / a;
    const double dy = (point.y - (r.top + b)) / b;
    return dx * dx + dy * dy <= 1.0;
}
