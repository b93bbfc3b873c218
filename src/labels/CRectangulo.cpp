/*
 * Copies, hit-tests and draws a rectangle.
 */
#include "labels/CRectangulo.h"

#include "labels/Painter.h"

std::unique_ptr<CFigura> CRectangulo::Clone() const
{
    return std::unique_ptr<CFigura>(new CRectangulo(*this));
}

std::string CRectangulo::GetTypeName() const
{
    return "Rectángulo";
}

bool CRectangulo::HitTest(LabelPoint point) const
{
    // The whole area counts as a hit, not just the outline, even with a hollow brush.
    return GetBounds().Contains(point);
}

void CRectangulo::DrawShape(Painter& painter) const
{
    painter.DrawRectangle(m_rect);
}
