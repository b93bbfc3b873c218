/*
 * Computes the mapping from label units to the page, then lets the label draw itself through a
 * QtPainter that applies it.
 */
#include "ui/LabelPrinting.h"

#include "labels/CFigura.h"
#include "labels/PrintMapping.h"
#include "render/QtPainter.h"

void PaintLabelOnPage(const CFigura& label, int width, int height, QPainter& painter, int dotsPerInchX,
                      int dotsPerInchY)
{
    const PrintMapping mapping = PrintMapping::Compute(width, height, dotsPerInchX, dotsPerInchY);
    QtPainter labelPainter(painter, mapping.ToTransform());
    label.Draw(labelPainter);
}
