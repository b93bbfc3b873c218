#pragma once

#include "labels/LabelGeometry.h"

/// Where a label lands on a printer page: at true size (one unit a tenth of a millimetre), 0.197 inch
/// in from the printable area's top-left corner in each direction, whatever the view's zoom.
struct PrintMapping
{
    /// Label units per inch.
    static constexpr int kUnitsPerInch = 254;
    /// The margin from the printable area, in thousandths of an inch.
    static constexpr int kMarginMilliInches = 197;

    /// The label's extent (label units).
    int windowWidth = 0;
    int windowHeight = 0;
    /// The label's extent on the page, in printer dots.
    int viewportWidth = 0;
    int viewportHeight = 0;
    /// The label's top-left corner, in printer dots from the printable area's corner.
    int originX = 0;
    int originY = 0;
    int dotsPerInchX = 0;
    int dotsPerInchY = 0;

    bool operator==(const PrintMapping&) const = default;

    /// For a label of the size on a printer of the resolutions (dots per inch); sizes are truncated.
    static PrintMapping Compute(int labelWidth, int labelHeight, int dotsPerInchX, int dotsPerInchY);

    /// The same mapping as a scale and an offset. The mapping is isotropic: both directions take the
    /// smaller of the two scales (in physical size), so a unit is as long across as down.
    LabelTransform ToTransform() const;
};
