/*
 * Builds a connector from a body and a latch rectangle for each jack, followed by one shared text.
 * The one-jack constructor works out a text box and delegates to the general one, which adds the
 * jacks first and then records where the text goes. Text access relies on that recorded index,
 * since the number of children before it depends on the number of jacks.
 */
#include "labels/CConector.h"

#include "labels/CRectangulo.h"
#include "labels/CTexto.h"
#include "labels/LabelStyle.h"

namespace {

// The jack's latch, standing out of its body further into the label.
constexpr int kLatchDepth = 8;
constexpr int kLatchHalfWidth = 6;
// The text beside a jack: across the edge it is this long, and this far from the latch.
constexpr int kCaptionGap = 8;
constexpr int kCaptionLength = 160;
constexpr int kCaptionSide = 150;

} // namespace

CConector::CConector(LabelPoint point, int side, std::string_view text)
    : CConector(std::vector<LabelPoint>{point}, side, TextBoxFor(point, side), text)
{
}

CConector::CConector(const std::vector<LabelPoint>& points, int side, const LabelRect& textBox,
                     std::string_view text)
{
    SetFont(LabelStyle::Font(kNameHeight));
    for (LabelPoint point : points) {
        AddJack(point, side);
    }
    TextLayout layout = TextLayout::SingleLine | TextLayout::VCentre;
    // The text is aligned towards the jack, so on the right edge it ends next to the latch. The
    // left edge adds no horizontal flag.
    if (side == kRight) {
        layout = layout | TextLayout::Right;
    } else if (side == kTop || side == kBottom) {
        layout = layout | TextLayout::Centre;
    }
    // The count is taken just before the text is added, so it is the text's index: 2 for one jack,
    // 4 for two.
    m_textIndex = GetCount();
    Emplace<CTexto>(textBox, text, layout);
}

std::unique_ptr<CFigura> CConector::Clone() const
{
    return std::unique_ptr<CFigura>(new CConector(*this));
}

LabelRect CConector::TextBoxFor(LabelPoint p, int side)
{
    // The distance is 36 + 8 + 8 = 52 and half the height is 15 + 3 = 18. A right-edge jack at
    // (1000, 500) gets the text box (798, 482, 948, 518).
    const int near = kDepth + kLatchDepth + kCaptionGap;
    const int half = kNameHeight / 2 + 3;
    switch (side) {
    case kRight:
        return {p.x - near - kCaptionSide, p.y - half, p.x - near, p.y + half};
    case kLeft:
        return {p.x + near, p.y - half, p.x + near + kCaptionSide, p.y + half};
    case kTop:
        return {p.x - kCaptionLength / 2, p.y + near, p.x + kCaptionLength / 2, p.y + near + 2 * half};
    default:
        return {p.x - kCaptionLength / 2, p.y - near - 2 * half, p.x + kCaptionLength / 2, p.y - near};
    }
}

void CConector::AddJack(LabelPoint p, int side)
{
    const int w = kWidth / 2;
    LabelRect body;
    LabelRect latch;
    // The body touches the edge point and extends inwards, and the latch starts at the body's
    // inner side. For the top edge at (100, 0) the body is (84, 0, 116, 36) and the latch (94, 36,
    // 106, 44).
    switch (side) {
    case kRight:
        body = {p.x - kDepth, p.y - w, p.x, p.y + w};
        latch = {body.left - kLatchDepth, p.y - kLatchHalfWidth, body.left, p.y + kLatchHalfWidth};
        break;
    case kLeft:
        body = {p.x, p.y - w, p.x + kDepth, p.y + w};
        latch = {body.right, p.y - kLatchHalfWidth, body.right + kLatchDepth, p.y + kLatchHalfWidth};
        break;
    case kTop:
        body = {p.x - w, p.y, p.x + w, p.y + kDepth};
        latch = {p.x - kLatchHalfWidth, body.bottom, p.x + kLatchHalfWidth, body.bottom + kLatchDepth};
        break;
    default:
        body = {p.x - w, p.y - kDepth, p.x + w, p.y};
        latch = {p.x - kLatchHalfWidth, body.top - kLatchDepth, p.x + kLatchHalfWidth, body.top};
        break;
    }
    Emplace<CRectangulo>(body);
    CRectangulo* key = Emplace<CRectangulo>(latch);
    key->SetBrush(LabelBrush::Stock(StockBrush::Black));
}

void CConector::SetText(std::string_view text)
{
    static_cast<CTexto&>(GetChild(m_textIndex)).SetText(text);
}

std::string CConector::GetText() const
{
    return static_cast<const CTexto&>(GetChild(m_textIndex)).GetText();
}
