/*
 * Fills in ready-made brushes and basic fonts, with their flags set so that they override
 * inherited attributes.
 */
#include "labels/LabelAttributes.h"

#include "support/Cp1252.h"

LabelBrush LabelBrush::Stock(StockBrush stock)
{
    LabelBrush brush;
    brush.set = true;
    brush.stock = stock;
    switch (stock) {
    // None yields a set, solid white brush, not an unset one.
    case StockBrush::None:
    case StockBrush::White:
        brush.colour = Colour::White();
        break;
    case StockBrush::LightGray:
        brush.colour = Colour::LightGray();
        break;
    case StockBrush::Gray:
        brush.colour = Colour::Gray();
        break;
    case StockBrush::DarkGray:
        brush.colour = Colour::DarkGray();
        break;
    case StockBrush::Black:
        brush.colour = Colour::Black();
        break;
    case StockBrush::Hollow:
        // The null style fills nothing, so the black below is never painted.
        brush.style = BrushStyle::Null;
        brush.colour = Colour::Black();
        break;
    }
    return brush;
}

LabelFont LabelFont::Make(std::string_view face, int height)
{
    // Fields not assigned here keep their defaults, including weight 0 and black text.
    LabelFont font;
    font.set = true;
    font.height = height;
    font.SetFaceName(face);
    return font;
}

void LabelFont::SetFaceName(std::string_view face)
{
    faceName = Utf8Left(face, kMaxFaceName);
}
