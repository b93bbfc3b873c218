#pragma once

#include "labels/CFigura.h"

#include <string>
#include <string_view>

/// A text laid out in the bounds by its layout flags. When its own brush is set, a rectangle over the
/// bounds is drawn first (outlined with the current pen).
class CTexto : public CFigura
{
public:
    CTexto(const LabelRect& rect, std::string_view text, TextLayout layout = TextLayout::None)
        : CFigura(rect), m_text(text), m_layout(layout)
    {
    }

    std::unique_ptr<CFigura> Clone() const override;
    int GetType() const override { return kTipoTexto; }
    std::string GetTypeName() const override;
    /// Inside GetBounds.
    bool HitTest(LabelPoint point) const override;
    void DrawShape(Painter& painter) const override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }
    TextLayout GetLayout() const { return m_layout; }
    void SetLayout(TextLayout layout) { m_layout = layout; }

protected:
    CTexto(const CTexto&) = default;

private:
    std::string m_text;
    TextLayout m_layout;
};
