/*
 * Builds a bracket as a group of four children, three lines and a text, and lays them out from one
 * line position, a start and an end. The constructor creates the children once; Place then finds
 * them by index and rewrites their coordinates, so it can be called again to move the bracket. The
 * caption is stored in the text child, from which GetCaption reads it back.
 */
#include "labels/CLlave.h"

#include "labels/CLinea.h"
#include "labels/CTexto.h"
#include "labels/LabelStyle.h"

namespace {

// Children, in order.
constexpr size_t kLine = 0;
constexpr size_t kStartTick = 1;
constexpr size_t kEndTick = 2;
constexpr size_t kCaption = 3;

} // namespace

CLlave::CLlave(int orientation) : m_orientation(orientation)
{
    const bool vertical = orientation == 0 || orientation == 1;
    // The font goes on the group; the caption child is given none here, so it inherits this one.
    SetFont(vertical ? LabelStyle::UpwardsFont(kCaptionHeight) : LabelStyle::Font(kCaptionHeight));
    // The order must match kLine to kCaption: Place and GetCaption cast the children by index with
    // static_cast, which checks nothing at run time.
    Emplace<CLinea>(LabelPoint{}, LabelPoint{});
    Emplace<CLinea>(LabelPoint{}, LabelPoint{});
    Emplace<CLinea>(LabelPoint{}, LabelPoint{});
    Emplace<CTexto>(LabelRect{}, "", TextLayout::Centre | TextLayout::VCentre | TextLayout::SingleLine);
    Place(0, 0, 0, "");
}

std::unique_ptr<CFigura> CLlave::Clone() const
{
    return std::unique_ptr<CFigura>(new CLlave(*this));
}

void CLlave::Place(int linePosition, int start, int end, std::string_view caption)
{
    m_line = linePosition;
    m_start = start;
    m_end = end;
    auto& line = static_cast<CLinea&>(GetChild(kLine));
    auto& startTick = static_cast<CLinea&>(GetChild(kStartTick));
    auto& endTick = static_cast<CLinea&>(GetChild(kEndTick));
    auto& text = static_cast<CTexto&>(GetChild(kCaption));
    const int p = linePosition;
    switch (m_orientation) {
    case 0:
    case 1: {
        // The ticks point towards what the bracket spans, the caption stands on the other side.
        const int tick = m_orientation == 0 ? kTick : -kTick;
        line.SetPoints({p, start}, {p, end});
        startTick.SetPoints({p, start}, {p + tick, start});
        endTick.SetPoints({p, end}, {p + tick, end});
        // With p = 100, orientation 0 puts the tick ends at x = 110 and the caption box from x =
        // 79 to 96.
        text.SetRect(m_orientation == 0
                         ? LabelRect{p - kCaptionGap - kCaptionHeight, start, p - kCaptionGap, end}
                         : LabelRect{p + kCaptionGap, start, p + kCaptionGap + kCaptionHeight, end});
        break;
    }
    // Any orientation other than 0, 1 and 2 is laid out as 3.
    default: {
        const int tick = m_orientation == 2 ? -kTick : kTick;
        line.SetPoints({start, p}, {end, p});
        startTick.SetPoints({start, p}, {start, p + tick});
        endTick.SetPoints({end, p}, {end, p + tick});
        text.SetRect(m_orientation == 2
                         ? LabelRect{start, p + kCaptionGap, end, p + kCaptionGap + kCaptionHeight}
                         : LabelRect{start, p - kCaptionGap - kCaptionHeight, end, p - kCaptionGap});
        break;
    }
    }
    text.SetText(caption);
}

std::string CLlave::GetCaption() const
{
    return static_cast<const CTexto&>(GetChild(kCaption)).GetText();
}
