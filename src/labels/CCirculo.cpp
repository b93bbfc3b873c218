/*
 * Draws the ellipse that fills the stored rectangle and hit-tests against the one inscribed in its
 * bounds, so the box's corners do not count.
 */
#include "labels/CCirculo.h"

#include "labels/EllipseHit.h"
#include "labels/Painter.h"

std::unique_ptr<CFigura> CCirculo::Clone() const
{
    return std::unique_ptr<CFigura>(new CCirculo(*this));
}

std::string CCirculo::GetTypeName() const
{
    return "Circulo";
}

bool CCirculo::HitTest(LabelPoint point) const
{
    return IsInsideInscribedEllipse(GetBounds(), point);
}

void CCirculo::DrawShape(Painter& painter) const
{
    painter.DrawEllipse(m_rect);
}
