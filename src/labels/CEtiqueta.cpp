/*
 * Sets up the pen, brush and outline common to all labels before a derived constructor adds its
 * own shapes.
 */
#include "labels/CEtiqueta.h"

#include "labels/CRectangulo.h"
#include "labels/LabelStyle.h"

CEtiqueta::CEtiqueta(int width, int height) : m_width(width), m_height(height)
{
    SetPen(LabelStyle::RootPen());
    SetBrush(LabelBrush::Stock(StockBrush::White));
    CRectangulo* outline = Emplace<CRectangulo>(LabelRect{0, 0, width, height});
    outline->SetPen(LabelStyle::OutlinePen());
}
