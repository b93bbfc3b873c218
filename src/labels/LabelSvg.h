#pragma once

#include "labels/LabelGeometry.h"

#include <string>

class CEtiqueta;
class CFigura;

/// The smallest rectangle holding the lines, rectangles and circles of `shape` that would draw
/// (invisible shapes and what lies below them do not count, nor do the boxes of texts); empty when
/// nothing would.
LabelRect VisibleExtent(const CFigura& shape);

/// The area a label's drawing takes from its origin: the label's own size, widened where a visible part
/// stands beyond it (the small car label's expansion board stands to the right of its outline).
LabelRect LabelDrawingArea(const CEtiqueta& label);

/// The label as an SVG document at true size, over its drawing area.
std::string RenderLabelSvg(const CEtiqueta& label);
