/*
 * Builds a terminal block once, in the constructor: the body becomes the first child and each
 * screw a further one, so the screw count is the child count less one.
 */
#include "labels/CBloqueBornes.h"

#include "labels/CCirculo.h"
#include "labels/CRectangulo.h"
#include "labels/LabelStyle.h"

CBloqueBornes::CBloqueBornes(const LabelRect& body, int screws, Direction direction, int firstScrew,
                             int pitch)
{
    SetBrush(LabelBrush::Stock(StockBrush::Black));
    CRectangulo* outline = Emplace<CRectangulo>(body);
    outline->SetBrush(LabelBrush::Null());
    for (int i = 0; i < screws; ++i) {
        // With the defaults 21 and 22, the third screw lies 21 + 22 * 2 = 65 units along.
        const int along = firstScrew + pitch * i;
        if (direction == Direction::Down) {
            Emplace<CCirculo>(body.left + body.Width() / 2, body.top + along, LabelStyle::kScrewRadius);
        } else {
            Emplace<CCirculo>(body.left + along, body.top + body.Height() / 2, LabelStyle::kScrewRadius);
        }
    }
}

std::unique_ptr<CFigura> CBloqueBornes::Clone() const
{
    return std::unique_ptr<CFigura>(new CBloqueBornes(*this));
}
