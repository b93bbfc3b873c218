#pragma once

#include "labels/LabelAttributes.h"
#include "labels/LabelGeometry.h"

#include <span>
#include <string_view>

/// What a label shape draws itself on: the screen, a printer, a PDF or an SVG file. Every coordinate
/// and size is in label units (tenths of a millimetre); the painter maps them to its device.
///
/// The painter holds a current pen, brush, font, text colour and text alignment. Closed shapes are
/// outlined with the pen and filled with the brush; lines use the pen; texts use the font, the text
/// colour and (at a point) the alignment, and are always drawn on a transparent background. A font's
/// escapement turns its text: 900 reads upwards.
///
/// Before anything is set a painter draws with a black pen of width 0, a white solid brush, the
/// default font (see TextPlacement.h), black text and left/top alignment.
class Painter
{
public:
    Painter() = default;
    virtual ~Painter() = default;
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    /// Pushes the current pen, brush, font, text colour and alignment; Restore pops them again.
    virtual void Save() = 0;
    virtual void Restore() = 0;

    /// Only the attribute itself is taken; the record's flag is not looked at.
    virtual void SetPen(const LabelPen& pen) = 0;
    virtual void SetBrush(const LabelBrush& brush) = 0;
    /// Selects the font; the text colour is set separately.
    virtual void SetFont(const LabelFont& font) = 0;
    virtual void SetTextColour(Colour colour) = 0;
    virtual void SetTextAlign(TextAlign align) = 0;

    /// Whether any part of the rectangle may show (it meets the area being painted). Shapes outside it
    /// are skipped. A painter that does not know returns true.
    virtual bool IsRectVisible(const LabelRect& rect) const
    {
        (void)rect;
        return true;
    }

    virtual void DrawRectangle(const LabelRect& rect) = 0;
    /// The ellipse inscribed in the rectangle.
    virtual void DrawEllipse(const LabelRect& rect) = 0;
    /// Connected line segments through the points (at least two).
    virtual void DrawPolyline(std::span<const LabelPoint> points) = 0;
    /// The closed polygon through the points.
    virtual void DrawPolygon(std::span<const LabelPoint> points) = 0;
    /// One line of text standing on the point by the current alignment, turned by the font's
    /// escapement around the point.
    virtual void DrawText(LabelPoint point, std::string_view text) = 0;
    /// A text laid out in the rectangle by the layout flags (see TextLayout). With a turned font the
    /// rectangle is read in the text's own direction: for 900 the lines run from the rectangle's bottom
    /// edge ("left") to its top edge ("right"), and the rectangle's left edge is the lines' top.
    virtual void DrawTextInBox(const LabelRect& box, std::string_view text, TextLayout layout) = 0;

    void DrawLine(LabelPoint from, LabelPoint to)
    {
        const LabelPoint points[] = {from, to};
        DrawPolyline(points);
    }
};

/// Saves the painter's state for a scope and restores it at the end, exceptions included.
class PainterSave
{
public:
    explicit PainterSave(Painter& painter) : m_painter(painter) { m_painter.Save(); }
    ~PainterSave() { m_painter.Restore(); }
    PainterSave(const PainterSave&) = delete;
    PainterSave& operator=(const PainterSave&) = delete;

private:
    Painter& m_painter;
};
