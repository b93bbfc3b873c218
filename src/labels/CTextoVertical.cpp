/*
 * Sets up a single-line text with its own upward-reading font.
 */
#include "labels/CTextoVertical.h"

namespace {

constexpr int kUpwards = 900;

} // namespace

CTextoVertical::CTextoVertical(int left, int top, int right, int bottom, std::string_view text)
    : CTexto({left, top, right, bottom}, text, TextLayout::SingleLine | TextLayout::Bottom)
{
    // The right edge must exceed the left: a height of 0 selects the default size and a negative
    // one means em size.
    LabelFont font = LabelFont::Make("Arial", right - left);
    font.escapement = kUpwards;
    font.orientation = kUpwards;
    font.textColour = Colour::Black();
    SetFont(font);
}

std::unique_ptr<CFigura> CTextoVertical::Clone() const
{
    return std::unique_ptr<CFigura>(new CTextoVertical(*this));
}
