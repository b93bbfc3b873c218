#include "labels/PrintMapping.h"

#include <algorithm>
#include <cstdint>

PrintMapping PrintMapping::Compute(int labelWidth, int labelHeight, int dotsPerInchX, int dotsPerInchY)
{
    PrintMapping m;
    m.windowWidth = labelWidth;
    m.windowHeight = labelHeight;
    m.dotsPerInchX = dotsPerInchX;
    m.dotsPerInchY = dotsPerInchY;
    // Exact integer arithmetic, so that a whole number of dots is never lost to rounding.
    m.viewportWidth = static_cast<int>(int64_t(labelWidth) * dotsPerInchX / kUnitsPerInch);
    m.viewportHeight = static_cast<int>(int64_t(labelHeight) * dotsPerInchY / kUnitsPerInch);
    m.originX = static_cast<int>(int64_t(kMarginMilliInches) * dotsPerInchX / 1000);
    m.originY = static_cast<int>(int64_t(kMarginMilliInches) * dotsPerInchY / 1000);
    return m;
}

LabelTransform PrintMapping::ToTransform() const
{
    LabelTransform t;
    if (windowWidth != 0 && windowHeight != 0 && dotsPerInchX > 0 && dotsPerInchY > 0) {
        // Inches per unit across and down; the isotropic mapping keeps the smaller for both.
        const double across = double(viewportWidth) / windowWidth / dotsPerInchX;
        const double down = double(viewportHeight) / windowHeight / dotsPerInchY;
        const double inchesPerUnit = std::min(across, down);
        t.scaleX = inchesPerUnit * dotsPerInchX;
        t.scaleY = inchesPerUnit * dotsPerInchY;
    } else {
        t.scaleX = 0.0;
        t.scaleY = 0.0;
    }
    t.offsetX = originX;
    t.offsetY = originY;
    return t;
}
