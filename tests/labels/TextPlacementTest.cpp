#include "labels/TextPlacement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct Point
{
    double x, y;
};

// Where a point of a placement's unturned layout lands on the label.
Point Turned(const TextPlacement& p, double x, double y)
{
    const double a = p.angle * std::numbers::pi / 180.0;
    const double dx = x - p.pivotX;
    const double dy = y - p.pivotY;
    // Counter-clockwise as seen with y downwards.
    return {p.pivotX + dx * std::cos(a) + dy * std::sin(a), p.pivotY - dx * std::sin(a) + dy * std::cos(a)};
}

double Width(std::string_view text)
{
    return 10.0 * text.size();
}

LabelFont Upwards(int height)
{
    LabelFont font = LabelFont::Make("Arial", height);
    font.escapement = 900;
    font.orientation = 900;
    return font;
}

TEST(TextPlacementTest, Metrics)
{
    const LabelFont font = LabelFont::Make("Arial", 2288);
    EXPECT_DOUBLE_EQ(TextMetrics::CellHeight(font), 2288);
    EXPECT_DOUBLE_EQ(TextMetrics::EmSize(font), 2048);
    EXPECT_DOUBLE_EQ(TextMetrics::Ascent(font), 1854);
    EXPECT_DOUBLE_EQ(TextMetrics::Descent(font), 434);
    EXPECT_DOUBLE_EQ(TextMetrics::EmSize(LabelFont::Make("Arial", -20)), 20);
    EXPECT_DOUBLE_EQ(TextMetrics::CellHeight(LabelFont::Make("Arial", 0)), TextMetrics::kDefaultCellHeight);
    // Accented letters measure as their base letters.
    const LabelFont em = LabelFont::Make("Arial", -1000);
    EXPECT_DOUBLE_EQ(TextMetrics::ApproximateWidth(em, "Aé"), 667 + 556);
    EXPECT_DOUBLE_EQ(TextMetrics::ApproximateWidth(em, "Ñ"), 722);
}

TEST(TextPlacementTest, UnturnedBoxLayout)
{
    struct Case
    {
        TextLayout layout;
        double x;
        HAlign anchor;
        double top; // of the line's cell
    };
    // Box (100, 50, 300, 150), cell 20.
    const Case cases[] = {
        {TextLayout::SingleLine, 100, HAlign::Left, 50},
        {TextLayout::SingleLine | TextLayout::Right | TextLayout::Bottom, 300, HAlign::Right, 130},
        {TextLayout::SingleLine | TextLayout::Centre | TextLayout::VCentre, 200, HAlign::Centre, 90},
        {TextLayout::Bottom, 100, HAlign::Left, 50}, // vertical placement needs a single line
    };
    const LabelFont font = LabelFont::Make("Arial", 20);
    for (const Case& c : cases) {
        const TextPlacement p = PlaceBoxText({100, 50, 300, 150}, "ABC", c.layout, font, Width);
        ASSERT_EQ(p.lines.size(), 1u);
        EXPECT_EQ(p.angle, 0);
        EXPECT_DOUBLE_EQ(p.lines[0].x, c.x);
        EXPECT_EQ(p.lines[0].anchor, c.anchor);
        EXPECT_DOUBLE_EQ(p.lines[0].y, c.top + TextMetrics::Ascent(font));
        EXPECT_TRUE(p.clip);
    }
    EXPECT_FALSE(PlaceBoxText({0, 0, 1, 1}, "x", TextLayout::NoClip, font, Width).clip);
}

TEST(TextPlacementTest, LinesAndBreaks)
{
    const LabelFont font = LabelFont::Make("Arial", 20);
    const TextPlacement lines = PlaceBoxText({0, 0, 100, 100}, "uno\r\ndos", TextLayout::None, font, Width);
    ASSERT_EQ(lines.lines.size(), 2u);
    EXPECT_EQ(lines.lines[1].text, "dos");
    EXPECT_DOUBLE_EQ(lines.lines[1].y - lines.lines[0].y, 20);

    const TextPlacement single =
        PlaceBoxText({0, 0, 100, 100}, "uno\r\ndos", TextLayout::SingleLine, font, Width);
    ASSERT_EQ(single.lines.size(), 1u);
    EXPECT_EQ(single.lines[0].text, "unodos");

    const TextPlacement wrapped =
        PlaceBoxText({0, 0, 75, 100}, "aaa bbb cccc", TextLayout::WordBreak, font, Width);
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.lines[0].text, "aaa bbb");
    EXPECT_EQ(wrapped.lines[1].text, "cccc");
}

TEST(TextPlacementTest, TurnedTextReadsTheBoxInItsDirection)
{
    // A vertical caption in the column (38, 20, 74, 170), bottom-aligned: it starts at the column's
    // bottom and its cell fills the column's width.
    const LabelFont font = Upwards(36);
    const TextPlacement p =
        PlaceBoxText({38, 20, 74, 170}, "CA2", TextLayout::SingleLine | TextLayout::Bottom, font, Width);
    ASSERT_EQ(p.lines.size(), 1u);
    EXPECT_EQ(p.angle, 90);
    const Point start = Turned(p, p.lines[0].x, p.lines[0].y);
    EXPECT_NEAR(start.y, 170, 1e-9);
    EXPECT_NEAR(start.x, 74 - TextMetrics::Descent(font), 1e-9); // the base line, near the right edge
    const Point end = Turned(p, p.lines[0].x + 30, p.lines[0].y);
    EXPECT_NEAR(end.y, 140, 1e-9); // reading upwards

    // Right-aligned in the 100 units below y = 500: the text ends at y.
    const TextPlacement below = PlaceBoxText({10, 500, 31, 600}, "SF1",
                                             TextLayout::SingleLine | TextLayout::Right, Upwards(21), Width);
    ASSERT_EQ(below.lines.size(), 1u);
    EXPECT_EQ(below.lines[0].anchor, HAlign::Right);
    EXPECT_NEAR(Turned(below, below.lines[0].x, below.lines[0].y).y, 500, 1e-9);
    // Left-aligned in the 100 units above y = 500: it starts at y.
    const TextPlacement above = PlaceBoxText({10, 400, 31, 500}, "SF1",
                                             TextLayout::SingleLine | TextLayout::NoClip, Upwards(21), Width);
    EXPECT_NEAR(Turned(above, above.lines[0].x, above.lines[0].y).y, 500, 1e-9);
}

TEST(TextPlacementTest, PointTextTurnsAroundItsPoint)
{
    const LabelFont font = Upwards(20);
    const TextPlacement p = PlacePointText({100, 200}, "x", {HAlign::Left, VAlign::Top}, font);
    EXPECT_EQ(p.pivotX, 100);
    EXPECT_EQ(p.pivotY, 200);
    // The top of the cell stands on the point, so the base line lies an ascent to its right.
    const Point baseline = Turned(p, p.lines[0].x, p.lines[0].y);
    EXPECT_NEAR(baseline.x, 100 + TextMetrics::Ascent(font), 1e-9);
    EXPECT_NEAR(baseline.y, 200, 1e-9);
}

} // namespace
