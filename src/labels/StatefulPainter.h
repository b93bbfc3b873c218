#pragma once

#include "labels/Painter.h"

#include <vector>

/// The current attributes of a painter.
struct PainterState
{
    LabelPen pen = LabelPen::Solid(0, Colour::Black());
    LabelBrush brush = LabelBrush::Stock(StockBrush::White);
    LabelFont font = LabelFont::Make("Arial", 0);
    Colour textColour = Colour::Black();
    TextAlign textAlign;

    bool operator==(const PainterState&) const = default;
};

/// A painter that keeps its attributes and their saved copies itself, for devices that draw every
/// element with explicit attributes (SVG, test recorders). Restore without a matching Save does
/// nothing.
class StatefulPainter : public Painter
{
public:
    void Save() override { m_saved.push_back(m_state); }
    void Restore() override;
    void SetPen(const LabelPen& pen) override { m_state.pen = pen; }
    void SetBrush(const LabelBrush& brush) override { m_state.brush = brush; }
    void SetFont(const LabelFont& font) override { m_state.font = font; }
    void SetTextColour(Colour colour) override { m_state.textColour = colour; }
    void SetTextAlign(TextAlign align) override { m_state.textAlign = align; }

    const PainterState& State() const { return m_state; }
    /// How many saved states are waiting for their Restore.
    size_t SaveDepth() const { return m_saved.size(); }

private:
    PainterState m_state;
    std::vector<PainterState> m_saved;
};
