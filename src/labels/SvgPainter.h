#pragma once

#include "labels/StatefulPainter.h"

#include <map>
#include <string>

class CFigura;

/// A painter that writes an SVG document at true size: the svg element is the drawing's size in
/// millimetres wide and high, with a viewBox in label units, so one unit is a tenth of a millimetre.
/// Every element carries its own pen, brush and font attributes. Texts are placed as on the other
/// devices (TextPlacement.h), measured with Arial's standard widths where words must break, and are
/// not clipped to their boxes. The output is UTF-8; texts are XML-escaped and characters XML cannot
/// hold become "?".
class SvgPainter : public StatefulPainter
{
public:
    /// A drawing of width × height label units.
    SvgPainter(int width, int height);

    void DrawRectangle(const LabelRect& rect) override;
    void DrawEllipse(const LabelRect& rect) override;
    void DrawPolyline(std::span<const LabelPoint> points) override;
    void DrawPolygon(std::span<const LabelPoint> points) override;
    void DrawText(LabelPoint point, std::string_view text) override;
    void DrawTextInBox(const LabelRect& box, std::string_view text, TextLayout layout) override;

    /// The document drawn so far, closed.
    std::string Document() const;

    /// The SVG of a shape (a label root) drawn on a width × height drawing.
    static std::string Render(const CFigura& shape, int width, int height);

private:
    std::string StrokeAttributes() const;
    std::string FillAttributes();
    std::string HatchPattern(const LabelBrush& brush);
    void WriteText(const struct TextPlacement& placement);

    int m_width;
    int m_height;
    std::string m_body;
    /// Hatch patterns in use, by id, with their definitions.
    std::map<std::string, std::string> m_patterns;
};
