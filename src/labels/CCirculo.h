#pragma once

#include "labels/CFigura.h"

/// A circle: the ellipse inscribed in the bounds (x - r, y - r, x + r, y + r).
class CCirculo : public CFigura
{
public:
    CCirculo(int centreX, int centreY, int radius)
        : CFigura({centreX - radius, centreY - radius, centreX + radius, centreY + radius})
    {
    }

    std::unique_ptr<CFigura> Clone() const override;
    int GetType() const override { return kTipoElipse; }
    std::string GetTypeName() const override;
    /// Inside the ellipse inscribed in GetBounds.
    bool HitTest(LabelPoint point) const override;
    void DrawShape(Painter& painter) const override;

protected:
    CCirculo(const CCirculo&) = default;
};
