#pragma once

#include "labels/CFigura.h"

/// The ellipse inscribed in the bounds.
class CElipse : public CFigura
{
public:
    explicit CElipse(const LabelRect& rect) : CFigura(rect) {}

    std::unique_ptr<CFigura> Clone() const override;
    int GetType() const override { return kTipoElipse; }
    std::string GetTypeName() const override;
    /// Inside the ellipse inscribed in GetBounds.
    bool HitTest(LabelPoint point) const override;
    void DrawShape(Painter& painter) const override;

protected:
    CElipse(const CElipse&) = default;
};
