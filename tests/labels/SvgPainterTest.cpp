/*
 * Renders shapes and direct painter calls to SVG and compares the resulting text, either whole or
 * by searching for fragments. Attributes are set on the painter first, the draw calls turn them
 * into element attributes, and Document returns the finished markup. Render does the same for a
 * complete shape tree. Expected coordinates are written with at most two decimals, so changes to
 * font metrics, rounding or attribute order will break these strings.
 */
#include "labels/SvgPainter.h"
#include "labels/CCirculo.h"
#include "labels/CGrupo.h"
#include "labels/CLinea.h"
#include "labels/CRectangulo.h"
#include "labels/CTexto.h"
#include "labels/CTextoVertical.h"
#include "labels/LabelViewModel.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Advances by one character after each match, so overlapping matches count: "aa" is found twice in
// "aaa".
size_t Occurrences(const std::string& text, const std::string& what)
{
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// A small label: outline, a centred title, a vertical caption, a hidden box, a line and a screw.
std::unique_ptr<CGrupo> SmallLabel()
{
    auto root = std::make_unique<CGrupo>();
    // The line and the screw have no pen of their own, so this one must show up on them as width
    // 3, while the outline overrides it with 6.
    root->SetPen(LabelPen::Solid(3, Colour::FromValue(7)));
    root->SetBrush(LabelBrush::Stock(StockBrush::White));
    auto* outline = root->Emplace<CRectangulo>(LabelRect{0, 0, 400, 200});
    outline->SetPen(LabelPen::Solid(6, Colour::FromValue(7)));
    // Holds the characters that XML needs escaped, so the expected output also covers that.
    auto* title = root->Emplace<CTexto>(LabelRect{0, 0, 400, 40}, "Cab. <1> & \"A\"",
                                        TextLayout::Centre | TextLayout::VCentre | TextLayout::SingleLine);
    title->SetFont(LabelFont::Make("Arial", 25));
    root->Emplace<CTextoVertical>(38, 20, 74, 170, "CA2");
    // Nothing in the expected document corresponds to this box, as it is hidden.
    root->Emplace<CRectangulo>(LabelRect{300, 100, 350, 150})->SetVisible(false);
    root->Emplace<CLinea>(LabelPoint{100, 190}, LabelPoint{300, 190});
    auto* screw = root->Emplace<CCirculo>(200, 120, 7);
    screw->SetBrush(LabelBrush::Stock(StockBrush::LightGray));
    return root;
}

TEST(SvgPainterTest, SmallLabel)
{
    // The temporary label lives until the end of this full expression, long enough for Render to
    // walk it.
    const std::string svg = SvgPainter::Render(*SmallLabel(), 400, 200);
    // Ten units make a millimetre. The title has a cell of 25, so its size is 25 * 2048 / 2288 =
    // 22.38 and its ascent 20.26; centred in a height of 40 its base line is 7.5 + 20.26 = 27.76.
    // The caption is laid out unturned around the box centre (56, 95), as 150 wide and 36 high: x
    // is 56 - 75 = -19 and y is 95 - 18 + 29.17 = 106.17. The rotation then stands it upright.
    const std::string expected =
        R"~(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="40mm" height="20mm" viewBox="0 0 400 200" stroke-linecap="round" stroke-linejoin="round" xml:space="preserve">
  <rect x="0" y="0" width="400" height="200" fill="#ffffff" stroke="#070000" stroke-width="6"/>
  <text x="200" y="27.76" text-anchor="middle" font-family="Arial, sans-serif" font-size="22.38" fill="#000000">Cab. &lt;1&gt; &amp; &quot;A&quot;</text>
  <text x="-19" y="106.17" font-family="Arial, sans-serif" font-size="32.22" fill="#000000" transform="rotate(-90 56 95)">CA2</text>
  <line x1="100" y1="190" x2="300" y2="190" stroke="#070000" stroke-width="3"/>
  <circle cx="200" cy="120" r="7" fill="#c0c0c0" stroke="#070000" stroke-width="3"/>
</svg>
)~";
    EXPECT_EQ(svg, expected);
}

TEST(SvgPainterTest, TrueSizeInMillimetres)
{
    // Chosen so that one side gives whole millimetres and the other a fraction: 85 is written
    // without decimals, 157.2 with one.
    SvgPainter painter(850, 1572);
    const std::string svg = painter.Document();
    EXPECT_NE(svg.find(R"~(width="85mm" height="157.2mm" viewBox="0 0 850 1572")~"), std::string::npos)
        << svg;
}

TEST(SvgPainterTest, InvisibleShapesAreNotEmitted)
{
    auto label = SmallLabel();
    // Hiding the root alone must be enough to suppress all its children.
    label->SetVisible(false);
    const std::string svg = SvgPainter::Render(*label, 400, 200);
    EXPECT_EQ(Occurrences(svg, "<rect"), 0u);
    EXPECT_EQ(Occurrences(svg, "<text"), 0u);
    EXPECT_EQ(Occurrences(svg, "\n"), 3u); // declaration, svg and its end
}

TEST(SvgPainterTest, TextIsUtf8AndEscaped)
{
    SvgPainter painter(100, 100);
    // The control character is not allowed in XML 1.0 and the byte 0xFF never occurs in UTF-8;
    // each becomes a question mark. The space after \xff is needed, as the hex escape would
    // otherwise swallow the f of "fin".
    painter.DrawText({10, 10}, "Línea 'ñ' \x01 \xff fin");
    const std::string svg = painter.Document();
    EXPECT_NE(svg.find(">Línea &apos;ñ&apos; ? ? fin</text>"), std::string::npos) << svg;
}

TEST(SvgPainterTest, AlignmentAtAPoint)
{
    struct Case
    {
        TextAlign align;
        // The y values follow from the point at 50: top gives 50 + 20.26 = 70.26, baseline stays
        // at 50 and bottom gives 50 - 4.74 = 45.26. Left alignment writes no text-anchor, so
        // font-family comes straight after y.
        const char* fragment;
    };
    // Font cell 25: ascent 20.26, descent 4.74.
    const Case cases[] = {
        {{HAlign::Left, VAlign::Top}, R"~(<text x="100" y="70.26" font-family)~"},
        {{HAlign::Centre, VAlign::Baseline}, R"~(<text x="100" y="50" text-anchor="middle")~"},
        {{HAlign::Right, VAlign::Bottom}, R"~(<text x="100" y="45.26" text-anchor="end")~"},
    };
    for (const Case& c : cases) {
        SvgPainter painter(200, 100);
        painter.SetFont(LabelFont::Make("Arial", 25));
        painter.SetTextAlign(c.align);
        painter.DrawText({100, 50}, "x");
        const std::string svg = painter.Document();
        EXPECT_NE(svg.find(c.fragment), std::string::npos) << svg;
    }
}

TEST(SvgPainterTest, FontStyleAndColour)
{
    SvgPainter painter(200, 100);
    LabelFont font = LabelFont::Make("Times New Roman", 30);
    font.weight = LabelFont::kBold;
    font.italic = true;
    font.underline = true;
    font.strikeOut = true;
    // Positive escapement turns counter-clockwise, while positive SVG angles turn clockwise, hence
    // the -90 below. The pivot is the drawing point itself.
    font.escapement = 900;
    painter.SetFont(font);
    painter.SetTextColour(Colour::Rgb(255, 0, 16));
    painter.DrawText({20, 30}, "a");
    const std::string svg = painter.Document();
    // The family name contains spaces and is therefore quoted, with the quotes escaped inside the
    // attribute. The size is 30 * 2048 / 2288 = 26.85.
    EXPECT_NE(
        svg.find(
            R"~(font-family="&apos;Times New Roman&apos;, sans-serif" font-size="26.85" font-weight="bold" )~"
            R"~(font-style="italic" text-decoration="underline line-through" fill="#ff0010" )~"
            R"~(transform="rotate(-90 20 30)")~"),
        std::string::npos)
        << svg;
}

TEST(SvgPainterTest, PensAndBrushes)
{
    SvgPainter painter(100, 100);
    painter.SetPen(LabelPen::Null());
    painter.SetBrush(LabelBrush::Null());
    painter.DrawRectangle({0, 0, 10, 10});
    // A pen of width 0 comes out one pixel wide at any zoom: stroke-width 1 with
    // non-scaling-stroke.
    painter.SetPen({true, PenStyle::Dot, 0, Colour::Black()});
    painter.SetBrush(LabelBrush::Hatched(HatchStyle::Cross, Colour::Gray()));
    painter.DrawEllipse({20, 0, 40, 10});
    painter.SetPen({true, PenStyle::Dash, 4, Colour::Black()}); // wide pens are solid
    const LabelPoint triangle[] = {{0, 50}, {10, 60}, {0, 60}};
    painter.DrawPolygon(triangle);
    // The hatched brush is still in force, but an open polyline must come out with no fill.
    painter.DrawPolyline(triangle);
    painter.SetPen({true, PenStyle::InsideFrame, 4, Colour::Black()});
    painter.DrawRectangle({50, 50, 60, 40}); // given upside down
    const std::string svg = painter.Document();

    EXPECT_NE(svg.find(R"~(<rect x="0" y="0" width="10" height="10" fill="none" stroke="none"/>)~"),
              std::string::npos)
        << svg;
    EXPECT_NE(
        svg.find(
            R"~(<ellipse cx="30" cy="5" rx="10" ry="5" fill="url(#hatch-cross-808080)" stroke="#000000" )~"
            R"~(stroke-width="1" vector-effect="non-scaling-stroke" stroke-dasharray="2 2"/>)~"),
        std::string::npos)
        << svg;
    EXPECT_NE(
        svg.find(
            R"~(<pattern id="hatch-cross-808080" width="10" height="10" patternUnits="userSpaceOnUse">)~"),
        std::string::npos)
        << svg;
    EXPECT_NE(
        svg.find(R"~(<polygon points="0,50 10,60 0,60" fill="url(#hatch-cross-808080)" stroke="#000000" )~"
                 R"~(stroke-width="4"/>)~"),
        std::string::npos)
        << svg;
    EXPECT_NE(
        svg.find(R"~(<polyline points="0,50 10,60 0,60" fill="none" stroke="#000000" stroke-width="4"/>)~"),
        std::string::npos)
        << svg;
    // The corners are put in order first, giving (50, 40, 60, 50). An inside-frame pen of width 4
    // then moves the outline in by half its width on each side, leaving 6 by 6 at (52, 42).
    EXPECT_NE(svg.find(R"~(<rect x="52" y="42" width="6" height="6" )~"), std::string::npos) << svg;
    // The ellipse and the polygon use the same hatch style and colour, so they share one
    // definition.
    EXPECT_EQ(Occurrences(svg, "<pattern"), 1u);
    // The definitions come before the drawing that uses them.
    EXPECT_LT(svg.find("<defs>"), svg.find("<rect"));
}

TEST(SvgPainterTest, WordBreaksStackLines)
{
    SvgPainter painter(200, 200);
    painter.SetFont(LabelFont::Make("Arial", 20));
    // The break is made only at spaces, so LLAMADAS stays whole although it is wider than 80.
    painter.DrawTextInBox({0, 0, 80, 100}, "LLAMADAS DE CABINA", TextLayout::WordBreak);
    const std::string svg = painter.Document();
    // "DE CABINA" needs about 97 units: three lines, the first word wider than the box on its own.
    EXPECT_EQ(Occurrences(svg, "<text"), 3u) << svg;
    EXPECT_NE(svg.find(">LLAMADAS</text>"), std::string::npos);
    EXPECT_NE(svg.find(">DE</text>"), std::string::npos);
    // The ascent for a cell of 20 is 16.21, and the second line adds one cell: 20 + 16.21 = 36.21.
    EXPECT_NE(svg.find(R"~(<text x="0" y="36.21")~"), std::string::npos) << svg; // second line, 20 lower
}

TEST(SvgPainterTest, SheetUnderALabel)
{
    LabelViewModel view;
    view.SetClientSize(400, 400);
    view.Initialise(100, 50, 1.0f);
    SvgPainter painter(100, 50);
    view.DrawSheet(painter);
    const std::string svg = painter.Document();
    // The white area runs from -200 to 330 across and to 280 down, that is 200 before the label's
    // origin and 230 past its far edges at 100 and 50.
    EXPECT_NE(
        svg.find(R"~(<rect x="-200" y="-200" width="530" height="480" fill="#ffffff" stroke="none"/>)~"),
        std::string::npos)
        << svg;
    // The shadow is the label's rectangle moved by 30 both ways, (30, 30, 130, 80), less the part
    // under the label. That leaves an L of six corners, so the label's own area is not painted
    // grey.
    EXPECT_NE(
        svg.find(
            R"~(<polygon points="100,30 130,30 130,80 30,80 30,50 100,50" fill="#808080" stroke="none"/>)~"),
        std::string::npos)
        << svg;
}

} // namespace
