/*
 * Builds a title as one text child per line and later rewrites those texts by position. The given
 * lines are children 0 to m_lines - 1 and the two logo lines are children m_lines and m_lines + 1.
 * The setters and getters rely on this order, so the constructor must add nothing before or
 * between them.
 */
#include "labels/CBloqueTitulo.h"

#include "labels/CTexto.h"
#include "labels/LabelStyle.h"

namespace {

// What the logo lines read before the first refresh.
constexpr const char* kLogoPlaceholder1 = "Texto1";
constexpr const char* kLogoPlaceholder2 = "Texto2";

} // namespace

CBloqueTitulo::CBloqueTitulo(int x, int y, int width, const std::vector<std::string>& lines, int lineHeight)
    : m_lines(static_cast<int>(lines.size()))
{
    SetFont(LabelStyle::Font(lineHeight));
    const auto lineBox = [&](int i) {
        // Two lines of height 30 from y = 383 have tops 383 and 421, since each step is 30 + 8.
        const int top = y + i * (lineHeight + kLineGap);
        return LabelRect{x, top, x + width, top + lineHeight};
    };
    const TextLayout layout = TextLayout::Centre | TextLayout::VCentre | TextLayout::SingleLine;
    for (int i = 0; i < m_lines; ++i) {
        Emplace<CTexto>(lineBox(i), lines[static_cast<size_t>(i)], layout);
    }
    // The free line is only a skipped position and has no child. With two lines, the box positions
    // are 3 and 4 while the child indices are 2 and 3.
    Emplace<CTexto>(lineBox(m_lines + 1), kLogoPlaceholder1, layout);
    Emplace<CTexto>(lineBox(m_lines + 2), kLogoPlaceholder2, layout);
}

std::unique_ptr<CFigura> CBloqueTitulo::Clone() const
{
    return std::unique_ptr<CFigura>(new CBloqueTitulo(*this));
}

void CBloqueTitulo::SetLine(int i, std::string_view text)
{
    if (i >= 0 && i < m_lines) {
        static_cast<CTexto&>(GetChild(static_cast<size_t>(i))).SetText(text);
    }
}

std::string CBloqueTitulo::GetLine(int i) const
{
    if (i < 0 || i >= m_lines) {
        return std::string();
    }
    return static_cast<const CTexto&>(GetChild(static_cast<size_t>(i))).GetText();
}

void CBloqueTitulo::SetLogoLines(std::string_view first, std::string_view second)
{
    static_cast<CTexto&>(GetChild(static_cast<size_t>(m_lines))).SetText(first);
    static_cast<CTexto&>(GetChild(static_cast<size_t>(m_lines) + 1)).SetText(second);
}

std::string CBloqueTitulo::GetLogoLine(int i) const
{
    if (i < 0 || i > 1) {
        return std::string();
    }
    return static_cast<const CTexto&>(GetChild(static_cast<size_t>(m_lines) + static_cast<size_t>(i)))
        .GetText();
}
