#pragma once

#include "labels/CFigura.h"

/// A rectangle over the bounds, outlined with the current pen and filled with the current brush.
class CRectangulo : public CFigura
{
public:
    explicit CRectangulo(const LabelRect& rect) : CFigura(rect) {}

    std::unique_ptr<CFigura> Clone() const override;
    int GetType() const override { return kTipoRectangulo; }
    std::string GetTypeName() const override;
    /// Inside GetBounds.
    bool HitTest(LabelPoint point) const override;
    void DrawShape(Painter& painter) const override;

protected:
    CRectangulo(const CRectangulo&) = default;
};
