/*
 * Builds one relay row from five children placed relative to its corner (x, y), with the sizes
 * taken from one of two geometry tables. The controller's model selects the table, and the static
 * helpers read the same tables, so their results agree with what the constructor draws. The text
 * methods reach the function and caption by child position.
 */
#include "labels/CFilaRele.h"

#include "labels/CBloqueBornes.h"
#include "labels/CCirculo.h"
#include "labels/CRectangulo.h"
#include "labels/CTexto.h"
#include "labels/LabelStyle.h"
#include "support/TextFormat.h"

namespace {

// Children, in order.
constexpr size_t kBody = 0;
// These positions follow the order of the Emplace calls in the constructor; 2 is the light and 4
// the contact block.
constexpr size_t kFunction = 1;
constexpr size_t kCaption = 3;

// Tops, bottoms and lightY are measured from the row's y, and firstScrew from the top of the
// contact block. The tables below fill the fields by position, so the order matters.
struct RowGeometry
{
    int bodyTop, bodyBottom;
    int lightY, lightRadius;
    int captionTop, captionHeight;
    int blockHeight3, firstScrew;
    int fontHeight;
};

// Small label (models 3 to 5) and large label. The large contact block keeps the screws 22 apart,
// centred on the block.
constexpr RowGeometry kSmall = {23, 74, 9, 8, 1, 18, 74, 15, 26};
constexpr RowGeometry kLarge = {31, 86, 13, 12, 2, 22, 86, 21, 30};

constexpr int kBodyLeft = 34;
constexpr int kBodyRight = 162;
constexpr int kLightX = 145;
constexpr int kCaptionBottom = 32;
constexpr int kBlockWidth = 25;
constexpr int kScrewPitch = 22;

const RowGeometry& GeometryOf(LabelSize size)
{
    return size == LabelSize::Small ? kSmall : kLarge;
}

} // namespace

LabelRect CFilaRele::BodyRect(int x, int y, LabelSize size)
{
    const RowGeometry& g = GeometryOf(size);
    return {x + kBodyLeft, y + g.bodyTop, x + kBodyRight, y + g.bodyBottom};
}

int CFilaRele::BlockHeight(LabelSize size, int contacts)
{
    const RowGeometry& g = GeometryOf(size);
    // Each contact fewer than three takes one screw pitch off the height: with two contacts, 86 -
    // 22 = 64 on the large label and 74 - 22 = 52 on the small.
    return g.blockHeight3 - kScrewPitch * (kChangeOverContacts - contacts);
}

CFilaRele::CFilaRele(int x, int y, int number, int model, int contacts) : m_number(number)
{
    const LabelSize size = CarLabelSize(model);
    const RowGeometry& g = GeometryOf(size);
    SetFont(LabelStyle::Font(g.fontHeight));

    const LabelRect body = BodyRect(x, y, size);
    Emplace<CRectangulo>(body);
    Emplace<CTexto>(body, "", TextLayout::Centre | TextLayout::VCentre | TextLayout::SingleLine);
    CCirculo* light = Emplace<CCirculo>(x + kLightX, y + g.lightY, g.lightRadius);
    light->SetBrush(LabelBrush::Stock(StockBrush::LightGray));
    CTexto* caption =
        Emplace<CTexto>(LabelRect{x + kBodyLeft, y + g.captionTop, x + kBodyRight, y + kCaptionBottom},
                        StrPrintf("R%02d", number), TextLayout::Centre | TextLayout::SingleLine);
    // The caption's own font overrides the row's font, which the function text uses.
    caption->SetFont(LabelStyle::Font(g.captionHeight));
    Emplace<CBloqueBornes>(LabelRect{x, y, x + kBlockWidth, y + BlockHeight(size, contacts)}, contacts,
                           CBloqueBornes::Direction::Down, g.firstScrew, kScrewPitch);
}

std::unique_ptr<CFigura> CFilaRele::Clone() const
{
    return std::unique_ptr<CFigura>(new CFilaRele(*this));
}

void CFilaRele::SetFunctionText(std::string_view text)
{
    static_cast<CTexto&>(GetChild(kFunction)).SetText(text);
}

std::string CFilaRele::GetFunctionText() const
{
    return static_cast<const CTexto&>(GetChild(kFunction)).GetText();
}

std::string CFilaRele::GetCaption() const
{
    return static_cast<const CTexto&>(GetChild(kCaption)).GetText();
}
