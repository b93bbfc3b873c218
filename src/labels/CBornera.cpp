/*
 * Keeps a strip as a group whose children are exactly its terminal texts, so the child index is
 * the terminal index and the child count is the strip length. Names are added one at a time, each
 * boxed by TerminalBox from its index and aligned for the orientation. Adding another kind of
 * child would break the count and the casts in the text accessors.
 */
#include "labels/CBornera.h"

#include "labels/CTexto.h"
#include "labels/LabelStyle.h"

CBornera::CBornera(LabelPoint start, const std::vector<std::string>& names, int orientation, int pitch,
                   int textHeight)
    : m_start(start), m_orientation(orientation), m_pitch(pitch), m_textHeight(textHeight)
{
    SetFont(orientation >= 2 ? LabelStyle::UpwardsFont(textHeight) : LabelStyle::Font(textHeight));
    for (const std::string& name : names) {
        AppendTerminal(name);
    }
}

std::unique_ptr<CFigura> CBornera::Clone() const
{
    return std::unique_ptr<CFigura>(new CBornera(*this));
}

LabelRect CBornera::TerminalBox(int index) const
{
    const int x = m_start.x;
    const int y = m_start.y;
    // With pitch 22, terminal 3 lies 66 units along the strip, down it for orientations 0 and 1
    // and across it for the others.
    const int step = index * m_pitch;
    switch (m_orientation) {
    case 0:
        return {x - kNameLength, y + step, x, y + step + m_textHeight};
    case 1:
        return {x, y + step, x + kNameLength, y + step + m_textHeight};
    case 2:
        return {x + step, y, x + step + m_textHeight, y + kNameLength};
    default:
        return {x + step, y - kNameLength, x + step + m_textHeight, y};
    }
}

void CBornera::AppendTerminal(std::string_view name)
{
    // The count before the append is the new terminal's index, so the last one accepted is 253.
    const int index = GetTerminalCount();
    if (index >= kMaxTerminals) {
        return;
    }
    TextLayout layout = TextLayout::SingleLine | TextLayout::VCentre;
    switch (m_orientation) {
    case 0:
        layout = layout | TextLayout::Right;
        break;
    case 1:
        // This case replaces the flags instead of adding to them, because a single-line text could
        // not wrap.
        layout = TextLayout::Left | TextLayout::WordBreak;
        break;
    case 2:
        // Turned upwards: "right" is the top end of the column, at the strip's line.
        layout = layout | TextLayout::Right;
        break;
    default:
        layout = layout | TextLayout::Left | TextLayout::NoClip;
        break;
    }
    Emplace<CTexto>(TerminalBox(index), name, layout);
}

void CBornera::SetTerminalText(int index, std::string_view text)
{
    if (index < 0 || index >= GetTerminalCount()) {
        return;
    }
    static_cast<CTexto&>(GetChild(static_cast<size_t>(index))).SetText(text);
}

std::string CBornera::GetTerminalText(int index) const
{
    if (index < 0 || index >= GetTerminalCount()) {
        return std::string();
    }
    return static_cast<const CTexto&>(GetChild(static_cast<size_t>(index))).GetText();
}
