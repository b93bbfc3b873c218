#pragma once

#include "labels/CFigura.h"

/// A straight line drawn with the current pen. The bounds rectangle holds the two end points, (left,
/// top) and (right, bottom), as given: it is not normalised.
class CLinea : public CFigura
{
public:
    CLinea(LabelPoint from, LabelPoint to) : CFigura({from.x, from.y, to.x, to.y}) {}

    std::unique_ptr<CFigura> Clone() const override;
    int GetType() const override { return kTipoLinea; }
    std::string GetTypeName() const override;
    /// Within (pen width / 2 + 2) units of the segment: measured perpendicular to it, and inside the
    /// segment's box widened by the same amount. A zero-length line hits within that distance of its
    /// point in x and in y.
    bool HitTest(LabelPoint point) const override;
    void DrawShape(Painter& painter) const override;

    LabelPoint GetFrom() const { return {m_rect.left, m_rect.top}; }
    LabelPoint GetTo() const { return {m_rect.right, m_rect.bottom}; }
    void SetPoints(LabelPoint from, LabelPoint to) { m_rect = {from.x, from.y, to.x, to.y}; }

protected:
    CLinea(const CLinea&) = default;
};
