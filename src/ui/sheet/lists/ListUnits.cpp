/*
 * Converts widths by the font's digit width: 9-pixel digits give scale 1.5, so 29 units become 44
 * pixels, and 44 pixels 29 units.
 */
#include "ui/sheet/lists/ListUnits.h"

#include <algorithm>
#include <cmath>

double ListUnitScale(int digitWidth)
{
    return std::max(1.0, static_cast<double>(digitWidth) / kListUnitDigitWidth);
}

int ListUnitsToPixels(int units, double scale)
{
    return static_cast<int>(std::lround(units * scale));
}

int PixelsToListUnits(int pixels, double scale)
{
    return static_cast<int>(std::lround(pixels / scale));
}
