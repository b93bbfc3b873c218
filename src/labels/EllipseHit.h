#pragma once

#include "labels/LabelGeometry.h"

/// Whether the point lies inside or on the ellipse inscribed in the rectangle. A rectangle without area
/// holds no point.
bool IsInsideInscribedEllipse(const LabelRect& rect, LabelPoint point);
