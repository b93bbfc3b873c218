/*
 * Checks the label shapes by drawing them into a painter that logs calls and snapshots its state,
 * and by asking them directly for bounds, hits and copies. A drawing test builds a shape or a
 * group tree, calls Draw, then compares the logged kinds, the raw call list or the attributes
 * stored with each op. Attributes set on a group reach its children through the painter's state,
 * so a missing Restore or an extra setter shows up in these logs. Geometry tests need no painter
 * and compare exact integer rectangles, which makes them sensitive to the hit margins and to edge
 * inclusion.
 */
#include "RecordingPainter.h"

#include "labels/CCirculo.h"
#include "labels/CElipse.h"
#include "labels/CGrupo.h"
#include "labels/CLinea.h"
#include "labels/CRectangulo.h"
#include "labels/CTexto.h"
#include "labels/CTextoVertical.h"
#include "labels/ZoomModel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Returns int rather than the signed difference type of std::count, so that results compare
// directly with plain literals in the EXPECT_EQ calls.
int Count(const std::vector<std::string>& calls, const std::string& name)
{
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
}

TEST(ShapeTest, KindsAndNames)
{
    struct Case
    {
        std::unique_ptr<CFigura> shape;
        // Not unique per class: both text shapes report 0, and circle and ellipse share 1 while
        // their names differ. Code that switches on the type cannot tell those pairs apart.
        int type;
        const char* name;
    };
    // A plain array is initialised in place. A std::vector built from the same list would have to
    // copy each Case, which the unique_ptr member forbids.
    Case cases[] = {
        {std::make_unique<CTexto>(LabelRect{0, 0, 10, 10}, "a"), 0, "Texto"},
        {std::make_unique<CTextoVertical>(0, 0, 10, 10, "a"), 0, "Texto"},
        {std::make_unique<CCirculo>(5, 5, 5), 1, "Circulo"},
        {std::make_unique<CElipse>(LabelRect{0, 0, 10, 5}), 1, "Elipse"},
        {std::make_unique<CRectangulo>(LabelRect{0, 0, 10, 10}), 2, "Rectángulo"},
        {std::make_unique<CLinea>(LabelPoint{0, 0}, LabelPoint{10, 10}), 4, "Línea"},
        {std::make_unique<CGrupo>(), 10, "Grupo"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.shape->GetType(), c.type) << c.name;
        EXPECT_EQ(c.shape->GetTypeName(), c.name);
        EXPECT_TRUE(c.shape->IsVisible()) << c.name;
        // A new shape has its pen and brush unset, which is what lets it take over those of the
        // group around it.
        EXPECT_FALSE(c.shape->GetPen().set) << c.name;
        EXPECT_FALSE(c.shape->GetBrush().set) << c.name;
        EXPECT_EQ(c.shape->GetTextAlign(), TextAlign{}) << c.name;
    }
}

TEST(ShapeTest, InvisibleGroupDrawsNothingWhateverItsChildren)
{
    CGrupo root;
    auto* group = root.Emplace<CGrupo>();
    // The pen is there to be noticed: if the hidden group applied its attributes before testing
    // visibility, a SetPen call would be logged even with no op drawn.
    group->SetPen(LabelPen::Solid(3, Colour::FromValue(7)));
    group->Emplace<CRectangulo>(LabelRect{0, 0, 100, 100});
    auto* inner = group->Emplace<CGrupo>();
    inner->Emplace<CTexto>(LabelRect{10, 10, 90, 40}, "TX");
    group->SetVisible(false);

    RecordingPainter painter;
    root.Draw(painter);
    EXPECT_TRUE(painter.ops.empty());
    // The root has no pen of its own, so a single SetPen here could only come from the hidden
    // group.
    EXPECT_EQ(Count(painter.calls, "SetPen"), 0);

    // The same painter is reused without clearing, which works because the first draw left ops
    // empty. Now the outer rectangle appears, while the text stays away because its parent is
    // hidden, although the text itself is visible.
    group->SetVisible(true);
    inner->SetVisible(false);
    root.Draw(painter);
    EXPECT_EQ(painter.Kinds(), std::vector<std::string>{"rectangle"});
}

TEST(ShapeTest, UnsetAttributesLeaveTheGroupsInForce)
{
    const LabelPen groupPen = LabelPen::Solid(3, Colour::FromValue(7));
    const LabelBrush groupBrush = LabelBrush::Stock(StockBrush::White);
    const LabelFont groupFont = LabelFont::Make("Arial", 25);
    const LabelPen ownPen = LabelPen::Solid(6, Colour::FromValue(7));
    LabelFont ownFont = LabelFont::Make("Arial", 35);
    // The text colour travels inside the font, so a shape with its own font also changes the
    // painter's text colour.
    ownFont.textColour = Colour::Rgb(10, 20, 30);

    CGrupo root;
    root.SetPen(groupPen);
    root.SetBrush(groupBrush);
    root.SetFont(groupFont);
    auto* inherits = root.Emplace<CTexto>(LabelRect{0, 0, 100, 30}, "A", TextLayout::Centre);
    auto* own = root.Emplace<CRectangulo>(LabelRect{0, 0, 200, 100});
    own->SetPen(ownPen);
    auto* text = root.Emplace<CTexto>(LabelRect{0, 40, 100, 80}, "B");
    text->SetFont(ownFont);
    text->SetTextAlign({HAlign::Right, VAlign::Baseline});
    (void)inherits;

    RecordingPainter painter;
    // Snapshot for the comparison at the end: drawing a whole tree must leave the painter's state
    // as it found it.
    const PainterState before = painter.State();
    root.Draw(painter);

    // Fatal on mismatch, because the checks below index ops[0] to ops[2].
    ASSERT_EQ(painter.Kinds(), (std::vector<std::string>{"boxtext", "rectangle", "boxtext"}));
    EXPECT_EQ(painter.ops[0].state.pen, groupPen);
    EXPECT_EQ(painter.ops[0].state.brush, groupBrush);
    EXPECT_EQ(painter.ops[0].state.font, groupFont);
    EXPECT_EQ(painter.ops[0].state.textColour, groupFont.textColour);
    EXPECT_EQ(painter.ops[0].layout, TextLayout::Centre);
    EXPECT_EQ(painter.ops[1].state.pen, ownPen);
    EXPECT_EQ(painter.ops[1].state.brush, groupBrush);
    EXPECT_EQ(painter.ops[2].state.font, ownFont);
    EXPECT_EQ(painter.ops[2].state.textColour, Colour::Rgb(10, 20, 30));
    EXPECT_EQ(painter.ops[2].state.textAlign, (TextAlign{HAlign::Right, VAlign::Baseline}));
    // The rectangle drawn just before used ownPen. Seeing the group's pen again proves that each
    // child's changes are undone before its next sibling is drawn.
    EXPECT_EQ(painter.ops[2].state.pen, groupPen);

    // Only the group and the shapes with their own attributes set them: three pens would mean the
    // unset ones had been applied too.
    EXPECT_EQ(Count(painter.calls, "SetPen"), 2);
    EXPECT_EQ(Count(painter.calls, "SetBrush"), 1);
    // One for the root and one for the second text. The text colour count below matches because
    // the colour is set along with each font.
    EXPECT_EQ(Count(painter.calls, "SetFont"), 2);
    EXPECT_EQ(Count(painter.calls, "SetTextColour"), 2);
    // Every primitive sets its alignment; the group does not.
    EXPECT_EQ(Count(painter.calls, "SetTextAlign"), 3);
    EXPECT_EQ(painter.State(), before);
    // State equality alone would not reveal a Save left open, so the depth is checked as well.
    EXPECT_EQ(painter.SaveDepth(), 0u);
}

// Pins the exact sequence for a lone shape: the state is saved, the alignment set, the geometry
// drawn and the state restored. No pen, brush or font call may appear for unset attributes.
TEST(ShapeTest, ShapeWithoutAttributesTouchesOnlyTheAlignment)
{
    CRectangulo rect({0, 0, 10, 10});
    RecordingPainter painter;
    rect.Draw(painter);
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"Save", "SetTextAlign", "rectangle", "Restore"}));
}

TEST(ShapeTest, TextWithItsOwnBrushStandsOnABox)
{
    CTexto plain({0, 0, 50, 20}, "x");
    CTexto boxed({0, 0, 50, 20}, "x");
    boxed.SetBrush(LabelBrush::Solid(Colour::LightGray()));

    RecordingPainter a;
    plain.Draw(a);
    EXPECT_EQ(a.Kinds(), std::vector<std::string>{"boxtext"});
    RecordingPainter b;
    boxed.Draw(b);
    // The order matters: the box must come first, or it would cover the text. It has the text's
    // own rectangle, and a text without a brush gets no box at all.
    ASSERT_EQ(b.Kinds(), (std::vector<std::string>{"rectangle", "boxtext"}));
    EXPECT_EQ(b.ops[0].rect, (LabelRect{0, 0, 50, 20}));
    EXPECT_EQ(b.ops[0].state.brush.colour, Colour::LightGray());
}

TEST(ShapeTest, VerticalTextSetsItsOwnTurnedFont)
{
    CTextoVertical text(38, 20, 74, 170, "CA2");
    const LabelFont& font = text.GetFont();
    EXPECT_TRUE(font.set);
    EXPECT_EQ(font.faceName, "Arial");
    // Equal to the width of the column, 74 - 38 = 36, so the turned line of text fills it from
    // side to side.
    EXPECT_EQ(font.height, 36);
    // In tenths of a degree, so 900 is a quarter turn, with the text reading upwards.
    EXPECT_EQ(font.escapement, 900);
    EXPECT_EQ(font.orientation, 900);
    EXPECT_EQ(font.weight, 0);
    EXPECT_EQ(font.width, 0);
    EXPECT_EQ(font.textColour, Colour::Black());
    EXPECT_EQ(text.GetLayout(), TextLayout::SingleLine | TextLayout::Bottom);

    RecordingPainter painter;
    text.Draw(painter);
    ASSERT_EQ(painter.ops.size(), 1u);
    EXPECT_EQ(painter.ops[0].state.font.escapement, 900);
    EXPECT_EQ(painter.ops[0].text, "CA2");
}

// Two conditions must both hold: the point lies in the line's box widened by the tolerance, and
// its perpendicular distance to the line is within that tolerance. The point (-3, 0) has distance
// 0 from the endless line through (0, 0) and (100, 0), so only the box rejects it. Both limits are
// inclusive, as (50, 2) and (-2, 0) show for tolerance 2.
TEST(ShapeTest, LineHitsWithinHalfThePenWidthPlusTwo)
{
    struct Case
    {
        LabelPoint from, to;
        int penWidth;
        LabelPoint point;
        bool hit;
    };
    const Case cases[] = {
        // Horizontal, thinnest pen: 2 units either side.
        {{0, 0}, {100, 0}, 0, {50, 2}, true},
        {{0, 0}, {100, 0}, 0, {50, 3}, false},
        {{0, 0}, {100, 0}, 0, {50, -2}, true},
        // Past the ends, only as far as the widened box.
        {{0, 0}, {100, 0}, 0, {-2, 0}, true},
        {{0, 0}, {100, 0}, 0, {-3, 0}, false},
        {{0, 0}, {100, 0}, 0, {102, 1}, true},
        // The end points given backwards.
        {{100, 0}, {0, 0}, 0, {50, 2}, true},
        {{100, 0}, {0, 0}, 0, {103, 0}, false},
        // Pen width 6: 5 units; width 5: 5 / 2 + 2 = 4 (whole units).
        {{0, 0}, {100, 0}, 6, {50, 5}, true},
        {{0, 0}, {100, 0}, 6, {50, 6}, false},
        {{0, 0}, {100, 0}, 5, {50, 4}, true},
        {{0, 0}, {100, 0}, 5, {50, 5}, false},
        // Diagonal: measured perpendicular to the line, not along an axis.
        {{0, 0}, {100, 100}, 0, {50, 52}, true},   // 1.41 away
        {{0, 0}, {100, 100}, 0, {50, 53}, false},  // 2.12 away, though only 3 off in y
        {{0, 0}, {100, 100}, 0, {50, 56}, false},  // 4.24 away
        {{0, 0}, {100, 100}, 8, {50, 58}, true},   // 5.66 away, though 8 off in y (tolerance 6)
        {{0, 0}, {100, 100}, 8, {50, 59}, false},  // 6.36 away
        {{0, 0}, {100, 100}, 0, {101, 101}, true}, // on the line beyond its end, inside the box
        {{0, 0}, {100, 100}, 0, {103, 103}, false},
        // A line of no length: within the distance in x and in y.
        {{10, 10}, {10, 10}, 0, {12, 12}, true},
        {{10, 10}, {10, 10}, 0, {13, 10}, false},
        {{10, 10}, {10, 10}, 0, {10, 8}, true},
    };
    for (const Case& c : cases) {
        CLinea line(c.from, c.to);
        // The tolerance comes from the line's own pen, so the pen has to be set before the hit
        // test.
        line.SetPen(LabelPen::Solid(c.penWidth, Colour::Black()));
        EXPECT_EQ(line.HitTest(c.point), c.hit)
            << "(" << c.from.x << "," << c.from.y << ")-(" << c.to.x << "," << c.to.y << ") width "
            << c.penWidth << " at (" << c.point.x << "," << c.point.y << ")";
    }
}

TEST(ShapeTest, RectangleAndCircleHitTests)
{
    // With the margin of 3 the bounds are (7, 7, 23, 23). Left and top belong to the rectangle,
    // right and bottom do not, so 7 and 22 hit while 6 and 23 miss.
    CRectangulo rect({10, 10, 20, 20});
    EXPECT_TRUE(rect.HitTest({7, 7})); // GetBounds reaches 3 beyond
    EXPECT_FALSE(rect.HitTest({6, 10}));
    EXPECT_TRUE(rect.HitTest({22, 22}));
    EXPECT_FALSE(rect.HitTest({23, 15})); // right edge excluded

    CCirculo circle(100, 100, 20);
    EXPECT_EQ(circle.GetRect(), (LabelRect{80, 80, 120, 120}));
    EXPECT_TRUE(circle.HitTest({100, 100}));
    // Exactly 23 from the centre still hits: the ellipse includes its edge, unlike the right and
    // bottom sides of a rectangle.
    EXPECT_TRUE(circle.HitTest({123, 100})); // the ellipse of GetBounds has radius 23
    EXPECT_FALSE(circle.HitTest({124, 100}));
    // The point is 20 off in x and in y, about 28.3 from the centre and so beyond the radius of
    // 23.
    EXPECT_FALSE(circle.HitTest({80, 80})); // the bounds' corner lies outside the circle

    // The widened ellipse has its centre at (50, 20) and radii 53 and 23. The point (50, -2) is 22
    // above the centre and hits; for (0, 0) the sum (50/53)² + (20/23)² is about 1.65, more than
    // 1, so it misses.
    CElipse ellipse({0, 0, 100, 40});
    EXPECT_TRUE(ellipse.HitTest({50, -2}));
    EXPECT_FALSE(ellipse.HitTest({0, 0}));
}

TEST(ShapeTest, GroupBoundsAreTheUnionOfItsChildren)
{
    CGrupo group;
    EXPECT_EQ(group.GetRect(), LabelRect{});
    group.Emplace<CRectangulo>(LabelRect{10, 20, 30, 40});
    group.Emplace<CLinea>(LabelPoint{100, 50}, LabelPoint{60, 50}); // backwards and without height
    // The line has to be put in order first, giving (60, 50, 100, 50), and its zero height must
    // not make it count as empty. The union with (10, 20, 30, 40) is then (10, 20, 100, 50).
    EXPECT_EQ(group.GetRect(), (LabelRect{10, 20, 100, 50}));
    EXPECT_EQ(group.GetBounds(), (LabelRect{7, 17, 103, 53}));

    // Children added to a nested group after it joined count too, and an empty group does not.
    auto* nested = group.Emplace<CGrupo>();
    group.Emplace<CGrupo>();
    EXPECT_EQ(group.GetRect(), (LabelRect{10, 20, 100, 50}));
    nested->Emplace<CCirculo>(200, 200, 10);
    // The circle covers (190, 190, 210, 210). A union cached when the nested group was added would
    // miss it.
    EXPECT_EQ(group.GetRect(), (LabelRect{10, 20, 210, 210}));
    EXPECT_EQ(group.GetBounds(), (LabelRect{7, 17, 213, 213}));

    // The move must reach through nested groups: the circle's left goes from 190 to 195 and its
    // top from 190 to 185.
    group.Offset(5, -5);
    EXPECT_EQ(group.GetRect(), (LabelRect{15, 15, 215, 205}));
    EXPECT_EQ(nested->GetChild(0).GetRect(), (LabelRect{195, 185, 215, 205}));

    CLinea line({50, 40}, {10, 20});
    // GetRect keeps the end points in the order given, so right may be less than left. Use
    // GetBounds where an ordered rectangle is needed; it sorts the edges and then adds the margin
    // of 3.
    EXPECT_EQ(line.GetRect(), (LabelRect{50, 40, 10, 20}));
    EXPECT_EQ(line.GetBounds(), (LabelRect{7, 17, 53, 43}));
}

TEST(ShapeTest, ShapesOutsideThePaintedAreaAreSkipped)
{
    // The clip touches only the 3-unit margin around the rectangle: a lone shape tests GetBounds and
    // is drawn, a group tests its bounds rectangle and is not.
    const LabelRect clip{11, 0, 12, 10};
    // The lone rectangle's bounds are (-3, -3, 13, 13) and overlap the clip at x = 11. The group's
    // rectangle ends at x = 10 and does not.
    CRectangulo lone({0, 0, 10, 10});
    RecordingPainter a;
    a.clip = clip;
    lone.Draw(a);
    EXPECT_EQ(a.ops.size(), 1u);

    CGrupo group;
    group.Emplace<CRectangulo>(LabelRect{0, 0, 10, 10});
    RecordingPainter b;
    b.clip = clip;
    group.Draw(b);
    EXPECT_TRUE(b.ops.empty());
    // Not even a Save is logged, so the group is rejected before it touches the painter.
    EXPECT_TRUE(b.calls.empty());

    RecordingPainter c;
    c.clip = LabelRect{500, 500, 600, 600};
    lone.Draw(c);
    EXPECT_TRUE(c.ops.empty());
}

TEST(ShapeTest, GroupHitTestAndRegions)
{
    CGrupo group;
    group.Emplace<CRectangulo>(LabelRect{0, 0, 10, 10});
    group.Emplace<CLinea>(LabelPoint{100, 0}, LabelPoint{200, 0});
    EXPECT_TRUE(group.HitTest({5, 5}));
    EXPECT_TRUE(group.HitTest({150, 1}));
    // The group asks its children, rather than testing the rectangle around them.
    EXPECT_FALSE(group.HitTest({50, 5})); // between the children, inside the group's bounds

    EXPECT_TRUE(group.IntersectsRegion(LabelRegion({150, -1, 160, 1})));
    EXPECT_FALSE(group.IntersectsRegion(LabelRegion({30, 30, 60, 60})));
    // A default region is empty and meets nothing.
    EXPECT_FALSE(group.IntersectsRegion(LabelRegion{}));
}

TEST(ShapeTest, HitTestDeviceGoesThroughTheViewsMapping)
{
    ZoomModel view;
    // Both sizes are set before the fit, which is worked out from them: 100 pixels for 400 units.
    view.SetClientSize(100, 100);
    view.SetLogicalSize(400, 400);
    view.FitToWindow(); // a quarter pixel per unit
    CRectangulo rect({30, 30, 50, 50});
    // Device (10, 10) maps to logical (40, 40), inside the rectangle; (20, 20) maps to (80, 80),
    // well outside its margin.
    EXPECT_TRUE(rect.HitTestDevice({10, 10}, view));
    EXPECT_FALSE(rect.HitTestDevice({20, 20}, view));
}

TEST(ShapeTest, ClonesAreIndependent)
{
    CGrupo original;
    original.SetFont(LabelFont::Make("Arial", 25));
    auto* text = original.Emplace<CTexto>(LabelRect{0, 0, 100, 20}, "SIP1", TextLayout::Right);
    original.Emplace<CTextoVertical>(0, 30, 20, 130, "CA1");
    auto* inner = original.Emplace<CGrupo>();
    inner->Emplace<CCirculo>(50, 50, 7);

    std::unique_ptr<CFigura> copy = original.Clone();
    // The reference cast throws if the clone is not a group, which fails the test at once.
    auto& group = dynamic_cast<CGrupo&>(*copy);
    ASSERT_EQ(group.GetCount(), 3u);
    EXPECT_EQ(group.GetFont(), original.GetFont());
    auto& copiedText = dynamic_cast<CTexto&>(group.GetChild(0));
    EXPECT_EQ(copiedText.GetText(), "SIP1");
    EXPECT_EQ(copiedText.GetLayout(), TextLayout::Right);
    // The copy must keep the concrete class of each child, not just its common base.
    ASSERT_NE(dynamic_cast<CTextoVertical*>(&group.GetChild(1)), nullptr);
    EXPECT_EQ(group.GetChild(1).GetFont().escapement, 900);
    auto& copiedInner = dynamic_cast<CGrupo&>(group.GetChild(2));
    ASSERT_EQ(copiedInner.GetCount(), 1u);
    // Different addresses show a deep copy, down to the children of nested groups.
    EXPECT_NE(&copiedInner.GetChild(0), &inner->GetChild(0));

    // One change of each sort is made through the copy: text, visibility of a nested child and
    // position. The checks after it look for leaks back into the original.
    copiedText.SetText("SIP2");
    copiedInner.GetChild(0).SetVisible(false);
    group.Offset(1000, 0);
    EXPECT_EQ(text->GetText(), "SIP1");
    EXPECT_TRUE(inner->GetChild(0).IsVisible());
    EXPECT_EQ(text->GetRect(), (LabelRect{0, 0, 100, 20}));

    // The original goes, the copy stays whole.
    original.SetVisible(false);
    RecordingPainter painter;
    group.Draw(painter);
    // Two ops, not three: the circle was hidden in the copy above. The shift by 1000 has no effect
    // here, as this painter has no clip.
    EXPECT_EQ(painter.Kinds(), (std::vector<std::string>{"boxtext", "boxtext"}));
}

TEST(ShapeTest, GroupDrawShapeDrawsTheGeometryOnly)
{
    CGrupo group;
    auto* rect = group.Emplace<CRectangulo>(LabelRect{0, 0, 10, 10});
    // Its own pen makes the check meaningful: Draw would log a SetPen for it, DrawShape must not.
    rect->SetPen(LabelPen::Solid(9, Colour::White()));
    group.Emplace<CLinea>(LabelPoint{0, 0}, LabelPoint{5, 5});
    RecordingPainter painter;
    group.DrawShape(painter);
    // No Save, Restore or alignment either, so the caller's attributes stay in force for all the
    // children.
    EXPECT_EQ(painter.calls, (std::vector<std::string>{"rectangle", "polyline"}));
    EXPECT_EQ(painter.ops[1].points, (std::vector<LabelPoint>{{0, 0}, {5, 5}}));
}

TEST(ShapeTest, FontFaceNamesAreCut)
{
    LabelFont font = LabelFont::Make(std::string(40, 'x'), 10);
    EXPECT_EQ(font.faceName.size(), LabelFont::kMaxFaceName);
    EXPECT_EQ(LabelBrush::Stock(StockBrush::Hollow).style, BrushStyle::Null);
    // Red sits in the lowest byte of the value, so 7 is a very dark red and not a blue.
    EXPECT_EQ(Colour::FromValue(7), Colour::Rgb(7, 0, 0));
    EXPECT_EQ(Colour::Rgb(192, 192, 192).Value(), 0xC0C0C0u);
}

} // namespace
