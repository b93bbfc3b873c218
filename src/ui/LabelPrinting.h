#pragma once

class CFigura;
class QPainter;

/// Paints a label of the size (label units) at true size on a printer page: one unit a tenth of a
/// millimetre at the printer's resolutions, 0.197 inch in from the corner of the printable area (the
/// painter's origin), whatever any view's zoom. No sheet, shadow or margin is drawn.
void PaintLabelOnPage(const CFigura& label, int width, int height, QPainter& painter, int dotsPerInchX,
                      int dotsPerInchY);
