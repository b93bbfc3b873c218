#include "labels/CTexto.h"

#include "labels/Painter.h"

std::unique_ptr<CFigura> CTexto::Clone() const
{
    return std::unique_ptr<CFigura>(new CTexto(*this));
}

std::string CTexto::GetTypeName() const
{
    return "Texto";
}

bool CTexto::HitTest(LabelPoint point) const
{
    return GetBounds().Contains(point);
}

void CTexto::DrawShape(Painter& painter) const
{
    // A text with its own brush stands on a filled box.
    if (m_brush.set) {
        painter.DrawRectangle(m_rect);
    }
    painter.DrawTextInBox(m_rect, m_text, m_layout);
}
