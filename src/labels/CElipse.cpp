/*
 * Draws the stored rectangle's inscribed ellipse and hit-tests with the same helper as CCirculo,
 * so points in the box's corners miss.
 */
#include "labels/CElipse.h"

#include "labels/EllipseHit.h"
#include "labels/Painter.h"

std::unique_ptr<CFigura> CElipse::Clone() const
{
    return std::unique_ptr<CFigura>(new CElipse(*this));
}

std::string CElipse::GetTypeName() const
{
    return "Elipse";
}

bool CElipse::HitTest(LabelPoint point) const
{
    return IsInsideInscribedEllipse(GetBounds(), point);
}

void CElipse::DrawShape(Painter& painter) const
{
    painter.DrawEllipse(m_rect);
}
