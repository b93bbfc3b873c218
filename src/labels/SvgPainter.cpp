/*
 * Turns drawing calls into SVG markup. Each shape call reads the pen, brush or font kept by
 * StatefulPainter and writes it into the element appended to m_body, so a later attribute change
 * leaves earlier elements alone. Hatched fills also register a pattern in m_patterns, which
 * Document writes ahead of the body that refers to it. Texts first go through the placement
 * functions, which settle baselines, anchors and the turning point, and WriteText then emits one
 * element per placed line. Document only assembles what has been gathered and changes nothing.
 */
#include "labels/SvgPainter.h"

#include "labels/CFigura.h"
#include "labels/TextPlacement.h"
#include "support/TextFormat.h"
#include "support/TextRules.h"

#include <cmath>

namespace {

// The size of one hatch tile, in label units.
constexpr int kHatchTile = 10;

// A number as short as it can be written: whole numbers without decimals, others with up to two.
std::string Num(double value)
{
    // Rounding comes first so that a value such as 2.999 becomes 3 and takes the whole-number
    // branch, printing "3" and not "3.00".
    const double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == std::floor(rounded)) {
        return StrPrintf("%lld", static_cast<long long>(rounded));
    }
    // 2.5 is printed as "2.50" and trimmed to "2.5". The loop stops before the decimal point,
    // because a value with nothing but zeros after it has already returned above.
    std::string text = StrPrintf("%.2f", rounded);
    while (text.back() == '0') {
        text.pop_back();
    }
    return text;
}

std::string Hex(Colour c)
{
    return StrPrintf("#%02x%02x%02x", c.red, c.green, c.blue);
}

std::string Points(std::span<const LabelPoint> points)
{
    std::string out;
    for (const LabelPoint& p : points) {
        // An empty result marks the first point, so (0,0) and (10,5) give "0,0 10,5" with no
        // leading space.
        if (!out.empty()) {
            out += ' ';
        }
        out += Num(p.x) + "," + Num(p.y);
    }
    return out;
}

// Dashes of thin styled pens; a wide pen is always drawn solid.
const char* DashArray(const LabelPen& pen)
{
    if (pen.width > 1) {
        return nullptr;
    }
    switch (pen.style) {
    case PenStyle::Dash:
        return "12 4";
    case PenStyle::Dot:
        return "2 2";
    case PenStyle::DashDot:
        return "8 3 2 3";
    case PenStyle::DashDotDot:
        return "8 3 2 3 2 3";
    // A null result makes StrokeAttributes leave out the dash attribute, and SVG then draws a
    // solid line.
    default:
        return nullptr;
    }
}

// The hatch tile's lines for a style, in a kHatchTile square.
const char* HatchPath(HatchStyle hatch)
{
    switch (hatch) {
    case HatchStyle::Horizontal:
        return "M0,5 H10";
    case HatchStyle::Vertical:
        return "M5,0 V10";
    case HatchStyle::ForwardDiagonal:
        return "M0,0 L10,10";
    case HatchStyle::BackwardDiagonal:
        return "M0,10 L10,0";
    case HatchStyle::Cross:
        return "M0,5 H10 M5,0 V10";
    case HatchStyle::DiagonalCross:
        return "M0,0 L10,10 M0,10 L10,0";
    }
    return "";
}

const char* HatchName(HatchStyle hatch)
{
    switch (hatch) {
    case HatchStyle::Horizontal:
        return "horizontal";
    case HatchStyle::Vertical:
        return "vertical";
    case HatchStyle::ForwardDiagonal:
        return "fdiagonal";
    case HatchStyle::BackwardDiagonal:
        return "bdiagonal";
    case HatchStyle::Cross:
        return "cross";
    case HatchStyle::DiagonalCross:
        return "diagcross";
    }
    return "";
}

std::string FontFamily(const std::string& face)
{
    std::string family;
    // A name with a space is quoted, giving 'Arial Narrow', sans-serif, and an empty name leaves
    // just the generic family. The result is not yet escaped; WriteText does that.
    if (face.find(' ') != std::string::npos) {
        family = "'" + face + "'";
    } else {
        family = face;
    }
    return family.empty() ? "sans-serif" : family + ", sans-serif";
}

} // namespace

SvgPainter::SvgPainter(int width, int height) : m_width(width), m_height(height) {}

std::string SvgPainter::StrokeAttributes() const
{
    const LabelPen& pen = State().pen;
    if (pen.style == PenStyle::Null) {
        return " stroke=\"none\"";
    }
    std::string out = " stroke=\"" + Hex(pen.colour) + "\"";
    if (pen.width <= 0) {
        // The thinnest line the device draws, however far it is zoomed.
        out += " stroke-width=\"1\" vector-effect=\"non-scaling-stroke\"";
    } else {
        out += " stroke-width=\"" + Num(pen.width) + "\"";
    }
    if (const char* dashes = DashArray(pen)) {
        out += " stroke-dasharray=\"" + std::string(dashes) + "\"";
    }
    return out;
}

std::string SvgPainter::HatchPattern(const LabelBrush& brush)
{
    // The id is built from style and colour, for example hatch-cross-ff0000, so equal brushes
    // share one definition. substr(1) drops the "#" of the colour, because the url(#...) reference
    // adds its own in front of the id.
    std::string id = std::string("hatch-") + HatchName(brush.hatch) + "-" + Hex(brush.colour).substr(1);
    if (m_patterns.find(id) == m_patterns.end()) {
        m_patterns[id] =
            StrPrintf("    <pattern id=\"%s\" width=\"%d\" height=\"%d\" patternUnits=\"userSpaceOnUse\">\n"
                      "      <path d=\"%s\" stroke=\"%s\" stroke-width=\"1\"/>\n"
                      "    </pattern>\n",
                      id.c_str(), kHatchTile, kHatchTile, HatchPath(brush.hatch), Hex(brush.colour).c_str());
    }
    return id;
}

// Not const, unlike StrokeAttributes, because a hatched brush adds its pattern to m_patterns on
// first use.
std::string SvgPainter::FillAttributes()
{
    const LabelBrush& brush = State().brush;
    switch (brush.style) {
    case BrushStyle::Null:
        return " fill=\"none\"";
    case BrushStyle::Hatched:
        return " fill=\"url(#" + HatchPattern(brush) + ")\"";
    case BrushStyle::Solid:
        break;
    }
    return " fill=\"" + Hex(brush.colour) + "\"";
}

void SvgPainter::DrawRectangle(const LabelRect& rect)
{
    LabelRect r = rect.Normalised();
    double inset = 0;
    if (State().pen.style == PenStyle::InsideFrame) {
        // SVG centres a stroke on the outline, so the outline moves in by half the pen width to
        // keep the line inside the rectangle. A side from 0 to 100 with a pen of 10 becomes x 5
        // and width 90, and the stroke reaches exactly 0 and 100.
        inset = State().pen.width / 2.0;
    }
    // A pen wider than the rectangle would give a negative size, which SVG does not allow, so the
    // size stops at 0.
    m_body += "  <rect x=\"" + Num(r.left + inset) + "\" y=\"" + Num(r.top + inset) + "\" width=\"" +
              Num(std::max(0.0, r.Width() - 2 * inset)) + "\" height=\"" +
              Num(std::max(0.0, r.Height() - 2 * inset)) + "\"" + FillAttributes() + StrokeAttributes() +
              "/>\n";
}

void SvgPainter::DrawEllipse(const LabelRect& rect)
{
    LabelRect r = rect.Normalised();
    double inset = 0;
    if (State().pen.style == PenStyle::InsideFrame) {
        inset = State().pen.width / 2.0;
    }
    const double cx = (r.left + r.right) / 2.0;
    const double cy = (r.top + r.bottom) / 2.0;
    // A 100 by 60 box with an inside-frame pen of 10 gives rx 45 and ry 25; the centre does not
    // move.
    const double rx = std::max(0.0, r.Width() / 2.0 - inset);
    const double ry = std::max(0.0, r.Height() / 2.0 - inset);
    if (rx == ry) {
        m_body += "  <circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(rx) + "\"";
    } else {
        m_body += "  <ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" +
                  Num(ry) + "\"";
    }
    m_body += FillAttributes() + StrokeAttributes() + "/>\n";
}

void SvgPainter::DrawPolyline(std::span<const LabelPoint> points)
{
    // An open line has no fill, so with a null pen nothing would show and the element is left out.
    if (points.size() < 2 || State().pen.style == PenStyle::Null) {
        return;
    }
    if (points.size() == 2) {
        m_body += "  <line x1=\"" + Num(points[0].x) + "\" y1=\"" + Num(points[0].y) + "\" x2=\"" +
                  Num(points[1].x) + "\" y2=\"" + Num(points[1].y) + "\"" + StrokeAttributes() + "/>\n";
        return;
    }
    // SVG fills a polyline by default, even an open one, so the fill has to be switched off
    // explicitly.
    m_body += "  <polyline points=\"" + Points(points) + "\" fill=\"none\"" + StrokeAttributes() + "/>\n";
}

void SvgPainter::DrawPolygon(std::span<const LabelPoint> points)
{
    if (points.size() < 2) {
        return;
    }
    // The polygon element closes itself, so callers need not repeat the first point at the end.
    m_body += "  <polygon points=\"" + Points(points) + "\"" + FillAttributes() + StrokeAttributes() + "/>\n";
}

void SvgPainter::DrawText(LabelPoint point, std::string_view text)
{
    WriteText(PlacePointText(point, text, State().textAlign, State().font));
}

void SvgPainter::DrawTextInBox(const LabelRect& box, std::string_view text, TextLayout layout)
{
    // The width estimate matters only for word breaking. WriteText reads the same current font
    // again, so lines are broken and drawn with one font.
    const LabelFont font = State().font;
    WriteText(PlaceBoxText(box, text, layout, font, [&font](std::string_view line) {
        return TextMetrics::ApproximateWidth(font, line);
    }));
}

void SvgPainter::WriteText(const TextPlacement& placement)
{
    const LabelFont& font = State().font;
    std::string attributes = " font-family=\"" + EscapeMarkup(FontFamily(font.faceName), Markup::Xml) +
                             "\" font-size=\"" + Num(TextMetrics::EmSize(font)) + "\"";
    if (font.IsBold()) {
        attributes += " font-weight=\"bold\"";
    }
    if (font.italic) {
        attributes += " font-style=\"italic\"";
    }
    if (font.underline || font.strikeOut) {
        std::string decoration;
        if (font.underline) {
            decoration = "underline";
        }
        if (font.strikeOut) {
            decoration += decoration.empty() ? "line-through" : " line-through";
        }
        attributes += " text-decoration=\"" + decoration + "\"";
    }
    attributes += " fill=\"" + Hex(State().textColour) + "\"";
    // Line positions are those of the unturned text. Each element gets the same rotation around
    // the shared pivot, which keeps the lines of a block together: an escapement of 900 arrives as
    // angle 90 and is written as rotate(-90 ...).
    if (placement.angle != 0) {
        // Counter-clockwise on the label is a negative angle with y downwards.
        attributes += " transform=\"rotate(" + Num(-placement.angle) + " " + Num(placement.pivotX) + " " +
                      Num(placement.pivotY) + ")\"";
    }
    // A placed line's y is its baseline, which is also what y means in an SVG text, so no shift is
    // needed here. Left is SVG's default anchor and gets no attribute.
    for (const PlacedLine& line : placement.lines) {
        std::string anchor;
        if (line.anchor == HAlign::Centre) {
            anchor = " text-anchor=\"middle\"";
        } else if (line.anchor == HAlign::Right) {
            anchor = " text-anchor=\"end\"";
        }
        m_body += "  <text x=\"" + Num(line.x) + "\" y=\"" + Num(line.y) + "\"" + anchor + attributes + ">" +
                  EscapeMarkup(line.text, Markup::Xml) + "</text>\n";
    }
}

std::string SvgPainter::Document() const
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // A drawing of 1000 by 500 units becomes 100mm by 50mm with viewBox "0 0 1000 500". Without
    // xml:space, runs of spaces inside texts would collapse.
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Num(m_width / 10.0) +
           "mm\" height=\"" + Num(m_height / 10.0) + "mm\" viewBox=\"0 0 " + Num(m_width) + " " +
           Num(m_height) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\" xml:space=\"preserve\">\n";
    if (!m_patterns.empty()) {
        out += "  <defs>\n";
        // The map is sorted by id, so the definitions come out in the same order whichever hatch
        // was drawn first.
        for (const auto& [id, definition] : m_patterns) {
            out += definition;
        }
        out += "  </defs>\n";
    }
    out += m_body;
    out += "</svg>\n";
    return out;
}

std::string SvgPainter::Render(const CFigura& shape, int width, int height)
{
    SvgPainter painter(width, height);
    shape.Draw(painter);
    return painter.Document();
}
