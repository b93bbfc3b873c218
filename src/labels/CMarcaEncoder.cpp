/*
 * Groups a filled circle with a caption loaded from the string table.
 */
#include "labels/CMarcaEncoder.h"

#include "labels/CCirculo.h"
#include "labels/CTexto.h"
#include "labels/LabelStyle.h"
#include "labels/LabelTexts.h"
#include "support/StringTable.h"

namespace {

constexpr int kNameHeight = 21;

} // namespace

// The default text box is centred on x = 180 and starts 3 units below the circle, whose lowest
// point is y = 72.
CMarcaEncoder::CMarcaEncoder() : CMarcaEncoder({180, 60}, {155, 75, 205, 100}) {}

CMarcaEncoder::CMarcaEncoder(LabelPoint centre, const LabelRect& textBox)
{
    CCirculo* circle = Emplace<CCirculo>(centre.x, centre.y, kRadius);
    // Only the circle gets a brush; a brush on the text would make CTexto draw a box behind it.
    circle->SetBrush(LabelBrush::Stock(StockBrush::LightGray));
    CTexto* text = Emplace<CTexto>(textBox, LoadText(LabelText::kEncoder),
                                   TextLayout::Centre | TextLayout::VCentre | TextLayout::SingleLine);
    text->SetFont(LabelStyle::Font(kNameHeight));
}

std::unique_ptr<CFigura> CMarcaEncoder::Clone() const
{
    return std::unique_ptr<CFigura>(new CMarcaEncoder(*this));
}
