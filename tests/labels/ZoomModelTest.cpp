/*
 * Checks how label drawings are scaled on paper and on screen. The printing tests hold no state:
 * they compute a mapping from label size and printer resolution and compare whole dots. The view
 * tests start from a label already fitted to its window, then follow zoom, scroll and drawing
 * calls. The mouse tests drive a bare zoom model, starting at factor 1, with button, move and key
 * events given in device pixels. Both fixtures set the client size before any zoom, because
 * fitting and centring are worked out from it.
 */
#include "RecordingPainter.h"

#include "labels/LabelViewModel.h"
#include "labels/PrintMapping.h"
#include "labels/ZoomModel.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintMappingTest, LabelsPrintAtTrueSizeAFifthOfAnInchIn)
{
    struct Case
    {
        int width, height, dpiX, dpiY;
        int dotsX, dotsY, originX, originY;
    };
    const Case cases[] = {
        {850, 1572, 600, 600, 2007, 3713, 118, 118}, // external-call and large car labels
        {1600, 250, 300, 300, 1889, 295, 59, 59},    // coordinator
        {515, 1343, 600, 600, 1216, 3172, 118, 118}, // small car label
        {254, 254, 1200, 600, 1200, 600, 236, 118},  // an inch square on an uneven printer
    };
    for (const Case& c : cases) {
        const PrintMapping m = PrintMapping::Compute(c.width, c.height, c.dpiX, c.dpiY);
        EXPECT_EQ(m.viewportWidth, c.dotsX) << c.width << "x" << c.height;
        EXPECT_EQ(m.viewportHeight, c.dotsY) << c.width << "x" << c.height;
        EXPECT_EQ(m.originX, c.originX) << c.width << "x" << c.height;
        EXPECT_EQ(m.originY, c.originY) << c.width << "x" << c.height;
        // The window extent stays in label units; only the viewport depends on the resolution.
        EXPECT_EQ(m.windowWidth, c.width);
        EXPECT_EQ(m.windowHeight, c.height);
    }
}

TEST(PrintMappingTest, TheMappingIsIsotropic)
{
    // 2007 / 850 across is a little less than 3713 / 1572 down: both directions take the smaller.
    const LabelTransform t = PrintMapping::Compute(850, 1572, 600, 600).ToTransform();
    // 2007 / 850 is 2.3612 and 3713 / 1572 is 2.3620. With the larger scale 850 units would need
    // 2007.7 dots, more than the viewport has.
    EXPECT_DOUBLE_EQ(t.scaleX, 2007.0 / 850);
    EXPECT_DOUBLE_EQ(t.scaleY, 2007.0 / 850);
    EXPECT_EQ(t.offsetX, 118);
    EXPECT_EQ(t.offsetY, 118);
    // Different resolutions keep the physical size equal, not the dot count.
    const LabelTransform u = PrintMapping::Compute(254, 254, 1200, 600).ToTransform();
    // In inches both axes already agree, one unit being 1/254 inch on each, so neither scale is
    // reduced to the other.
    EXPECT_DOUBLE_EQ(u.scaleX, 1200.0 / 254);
    EXPECT_DOUBLE_EQ(u.scaleY, 600.0 / 254);
}

// A label view of the large labels: 850 x 1572 units, a screen of half a pixel per unit, 800 x 600
// pixels of client area.
class LabelViewTest : public ::testing::Test
{
protected:
    static constexpr float kPpu = 0.5f;

    // The handler is set first so that it also counts the changes made by Initialise. The client
    // size must be there before Initialise, which fits the label at once.
    void SetUp() override
    {
        view.SetZoomChangedHandler([this] { ++notifications; });
        view.SetClientSize(800, 600);
        view.Initialise(850, 1572, kPpu);
    }

    LabelViewModel view;
    int notifications = 0;
};

TEST_F(LabelViewTest, InitialiseFitsTheLabelWithItsMargins)
{
    // Each side gets 200 units of margin at both ends and 30 more for the shadow: 850 + 400 + 30 =
    // 1280 and 1572 + 400 + 30 = 2002.
    EXPECT_EQ(view.GetLogicalSize(), (ZoomModel::Size{1280, 2002}));
    EXPECT_EQ(view.GetBaseDeviceSize(), (ZoomModel::Size{1280, 2002}));
    // Too wide for the drawing's proportions: the width shrinks to 600 * 1280 / 2002 = 383.6.
    EXPECT_EQ(view.GetDeviceSize(), (ZoomModel::Size{383, 600}));
    // The factor follows from the shortened width alone. The height keeps the full 600 pixels,
    // although 2002 * 383 / 1280 would give 599.
    EXPECT_FLOAT_EQ(view.GetZoomFactor(), 383.0f / 1280.0f);
    EXPECT_FLOAT_EQ(view.GetMinimumZoom(), kPpu * 0.2f);
    EXPECT_FLOAT_EQ(view.GetMaximumZoom(), kPpu * 40.0f);
    // The percentage is cut, not rounded: 59.84 reads as 59%.
    EXPECT_EQ(view.ZoomReadout(), "59%"); // 0.2992 / 0.5
    EXPECT_GE(notifications, 2);          // the logical size and the fit
}

TEST_F(LabelViewTest, ASmallerDrawingIsCentred)
{
    EXPECT_EQ(view.GetScrollPosition(), (LabelPoint{0, 0}));
    EXPECT_EQ(view.GetScrollRange(), (ZoomModel::Size{0, 0}));
    const ZoomModel::Mapping m = view.GetMapping();
    // The spare 417 pixels are halved to 208 on the left. The height fills the window, so nothing
    // is left to share out vertically.
    EXPECT_EQ(m.viewportOrigin, (LabelPoint{(800 - 383) / 2, 0}));
    EXPECT_EQ(m.windowExtent, (ZoomModel::Size{1280, 2002}));
    EXPECT_EQ(m.viewportExtent, (ZoomModel::Size{383, 600}));

    view.SetCentreWhenSmaller(false);
    EXPECT_EQ(view.GetMapping().viewportOrigin, (LabelPoint{0, 0}));
}

// Ratios are relative to true size, while ApplyZoom takes pixels per unit, hence the product with
// kPpu. The results agree with a step of 1.2: 10 * 1.2 = 12 and 1.2 / 1.2 = 1. Steps past a limit
// stop on it, as 35 * 1.2 = 42 becomes 40, and the command is then disabled.
TEST_F(LabelViewTest, AcercarAndAlejarStopAtTheLimits)
{
    struct Case
    {
        float ratio;
        bool zoomIn;
        float expected;
        bool enabledAfter;
        const char* readout;
    };
    const Case cases[] = {
        {35.0f, true, 40.0f, false, "4000%"},
        {10.0f, true, 12.0f, true, "1200%"},
        {0.22f, false, 0.2f, false, "20%"},
        {1.2f, false, 1.0f, true, "100%"},
    };
    for (const Case& c : cases) {
        view.ApplyZoom(kPpu * c.ratio);
        ASSERT_TRUE(c.zoomIn ? view.CanZoomIn() : view.CanZoomOut()) << c.ratio;
        if (c.zoomIn) {
            view.ZoomIn();
        } else {
            view.ZoomOut();
        }
        EXPECT_NEAR(view.GetRatio(), c.expected, 1e-5) << c.ratio;
        EXPECT_EQ(c.zoomIn ? view.CanZoomIn() : view.CanZoomOut(), c.enabledAfter) << c.ratio;
        EXPECT_EQ(view.ZoomReadout(), c.readout) << c.ratio;
    }
}

TEST_F(LabelViewTest, TrueSizeAndFit)
{
    view.ZoomTrueSize();
    EXPECT_EQ(view.GetZoomFactor(), kPpu);
    EXPECT_EQ(view.ZoomReadout(), "100%");
    EXPECT_EQ(view.GetDeviceSize(), (ZoomModel::Size{640, 1001}));
    view.FitToWindow();
    EXPECT_EQ(view.GetDeviceSize(), (ZoomModel::Size{383, 600}));
}

TEST_F(LabelViewTest, FittingMayGoBeyondTheLimits)
{
    // The fit is limited by the height: 60000 * 1280 / 2002 gives 38361 pixels across, a factor of
    // about 29.97 where the maximum is 20. Only ApplyZoom brings the factor back within the
    // limits.
    view.SetClientSize(60000, 60000);
    view.FitToWindow();
    EXPECT_GT(view.GetZoomFactor(), view.GetMaximumZoom());
    EXPECT_FALSE(view.CanZoomIn());
    view.ApplyZoom(view.GetZoomFactor());
    EXPECT_EQ(view.GetZoomFactor(), view.GetMaximumZoom());
}

TEST_F(LabelViewTest, TheLabelSitsTwoHundredUnitsInsideTheDrawing)
{
    view.ZoomTrueSize();
    // At 1001 pixels the drawing is higher than the window, so the vertical position has to be
    // fixed before the offsets can be compared.
    view.ScrollTo({0, 0});
    const LabelTransform t = view.GetLabelTransform();
    EXPECT_DOUBLE_EQ(t.scaleX, 0.5);
    EXPECT_DOUBLE_EQ(t.scaleY, 0.5);
    // 200 units at half a pixel are 100 pixels, and centring the 640 pixel drawing adds 80.
    EXPECT_DOUBLE_EQ(t.MapX(0), 100.0 + (800 - 640) / 2);
    EXPECT_DOUBLE_EQ(t.MapY(0), 100.0);
    EXPECT_DOUBLE_EQ(t.MapY(-200), 0.0);
}

TEST_F(LabelViewTest, SheetAndShadow)
{
    // The sheet covers the whole drawing, 1280 x 2002, with the label's corner as the origin.
    EXPECT_EQ(view.SheetRect(), (LabelRect{-200, -200, 1080, 1802}));
    // The shadow is an L, 30 units thick, along the right and bottom edges of the label. It starts
    // 30 units in from the top and left corners.
    const auto shadow = view.ShadowPolygon();
    const std::vector<LabelPoint> points(shadow.begin(), shadow.end());
    EXPECT_EQ(points, (std::vector<LabelPoint>{
                          {850, 30}, {880, 30}, {880, 1602}, {30, 1602}, {30, 1572}, {850, 1572}}));

    RecordingPainter painter;
    // The sheet has to be painted first, since its rectangle also covers the area of the shadow.
    // The painter must get its initial state back afterwards.
    view.DrawSheet(painter);
    ASSERT_EQ(painter.Kinds(), (std::vector<std::string>{"rectangle", "polygon"}));
    EXPECT_EQ(painter.ops[0].state.pen.style, PenStyle::Null);
    EXPECT_EQ(painter.ops[0].state.brush.colour, Colour::White());
    EXPECT_EQ(painter.ops[1].state.pen.style, PenStyle::Null);
    EXPECT_EQ(painter.ops[1].state.brush.stock, StockBrush::Gray);
    EXPECT_EQ(painter.State(), PainterState{});
}

TEST(ZoomModelTest, PixelsPerUnitFromTheScreen)
{
    // 1920 / 384 = 5 pixels per millimetre, or 0.5 per tenth of a millimetre. A screen width of
    // zero falls back to 1 instead of being divided by.
    EXPECT_FLOAT_EQ(LabelViewModel::PixelsPerUnit(1920, 384), 0.5f);
    EXPECT_FLOAT_EQ(LabelViewModel::PixelsPerUnit(1024, 0), 1.0f);
}

// A drawing of 1280 x 2002 units at zoom 1 in an 800 x 600 client area, scrolled so that its centre
// (640, 1001) lies in the middle of the window: device point (400, 300).
class ZoomMouseTest : public ::testing::Test
{
protected:
    // Some tests call this again to return to factor 1 and scroll position (240, 701) between
    // cases.
    void SetUp() override
    {
        zoom.SetClientSize(800, 600);
        zoom.SetLogicalSize(1280, 2002);
        zoom.SetZoomLimits(0.1f, 20.0f);
        zoom.ApplyZoom(1.0f, {640, 1001});
    }

    ZoomModel zoom;
};

TEST_F(ZoomMouseTest, ApplyZoomScrollsTheCentreToTheMiddle)
{
    EXPECT_EQ(zoom.GetScrollPosition(), (LabelPoint{240, 701}));
    EXPECT_EQ(zoom.DeviceToLogical({400, 300}), (LabelPoint{640, 1001}));
    // Without a given centre, the logical point in the middle of the window stays there.
    zoom.ApplyZoom(2.0f);
    EXPECT_EQ(zoom.GetDeviceSize(), (ZoomModel::Size{2560, 4004}));
    EXPECT_EQ(zoom.LogicalToDevice({640, 1001}), (LabelPoint{400, 300}));
    // A page is a tenth of the device size and a line a tenth of a page, both cut: 4004 gives 400
    // and 40.
    EXPECT_EQ(zoom.GetPageStep(), (ZoomModel::Size{256, 400}));
    EXPECT_EQ(zoom.GetLineStep(), (ZoomModel::Size{25, 40}));

    // Near an edge the scroll position stops at its range.
    zoom.ApplyZoom(2.0f, {0, 0});
    EXPECT_EQ(zoom.GetScrollPosition(), (LabelPoint{0, 0}));
    zoom.ApplyZoom(50.0f);
    EXPECT_EQ(zoom.GetZoomFactor(), 20.0f);
    zoom.ApplyZoom(0.01f);
    EXPECT_EQ(zoom.GetZoomFactor(), 0.1f);
}

// A drag counts as a click when either side of its rectangle is too small, even if the other is
// long. At factor 1 a logical point is the device point plus the scroll position: (402, 350) +
// (240, 701) = (642, 1051).
TEST_F(ZoomMouseTest, ClickAndShortDragZoomInAroundTheReleasePoint)
{
    struct Case
    {
        LabelPoint down, up;
        LabelPoint logicalUp;
    };
    const Case cases[] = {
        {{400, 300}, {400, 300}, {640, 1001}}, // a click
        {{400, 300}, {402, 350}, {642, 1051}}, // 2 units wide: still a click
        {{100, 100}, {300, 101}, {540, 802}},  // 1 unit high
    };
    for (const Case& c : cases) {
        SetUp();
        ASSERT_TRUE(zoom.LeftButtonDown(c.down));
        EXPECT_TRUE(zoom.IsDragging());
        zoom.MouseMove(c.up);
        EXPECT_EQ(zoom.LeftButtonUp(c.up), ZoomModel::DragResult::ZoomedIn);
        EXPECT_FALSE(zoom.IsDragging());
        EXPECT_FLOAT_EQ(zoom.GetZoomFactor(), 1.25f);
        EXPECT_EQ(zoom.LogicalToDevice(c.logicalUp), (LabelPoint{400, 300}));
    }
}

TEST_F(ZoomMouseTest, DraggedRectangleFillsTheWindow)
{
    ASSERT_TRUE(zoom.LeftButtonDown({300, 200}));
    zoom.MouseMove({250, 150});
    zoom.MouseMove({100, 100}); // dragged up and left: the rectangle is normalised
    // While dragging, the start corner stays first, so left may be greater than right. The order
    // matters only once the zoom is computed from the 200 x 100 rectangle.
    EXPECT_EQ(zoom.GetDragRect(), (LabelRect{540, 901, 340, 801}));
    EXPECT_EQ(zoom.LeftButtonUp({100, 100}), ZoomModel::DragResult::ZoomedToRectangle);
    // min((800 + 1) / 200, (600 + 1) / 100)
    EXPECT_FLOAT_EQ(zoom.GetZoomFactor(), 801.0f / 200.0f);
    EXPECT_EQ(zoom.LogicalToDevice({440, 851}), (LabelPoint{400, 300}));
}

TEST_F(ZoomMouseTest, RightButton)
{
    // A right click zooms out around its point; pressing it during a drag only cancels the drag.
    zoom.RightButtonUp({400, 300});
    EXPECT_FLOAT_EQ(zoom.GetZoomFactor(), 0.8f);

    SetUp();
    ASSERT_TRUE(zoom.LeftButtonDown({100, 100}));
    zoom.MouseMove({300, 300});
    // The result tells whether there was a drag to cancel. The later release of the left button
    // then finds no drag and changes nothing.
    EXPECT_TRUE(zoom.RightButtonDown({300, 300}));
    EXPECT_FALSE(zoom.IsDragging());
    EXPECT_EQ(zoom.LeftButtonUp({300, 300}), ZoomModel::DragResult::None);
    EXPECT_EQ(zoom.GetZoomFactor(), 1.0f);
    EXPECT_FALSE(zoom.RightButtonDown({300, 300}));
}

TEST_F(ZoomMouseTest, AtTheLimitsTheFactorStays)
{
    // A click would give 20 * 1.25 = 25 and a right click 0.1 * 0.8 = 0.08; both are held at the
    // limit.
    zoom.ApplyZoom(20.0f, {640, 1001});
    zoom.LeftButtonDown({400, 300});
    zoom.LeftButtonUp({400, 300});
    EXPECT_EQ(zoom.GetZoomFactor(), 20.0f);

    zoom.ApplyZoom(0.1f);
    zoom.RightButtonUp({60, 100});
    EXPECT_EQ(zoom.GetZoomFactor(), 0.1f);
}

TEST_F(ZoomMouseTest, CursorAndDragStayOnTheDrawing)
{
    zoom.ApplyZoom(0.25f); // 320 x 500 pixels, centred: x from 240 to 560, y from 50 to 550
    EXPECT_EQ(zoom.GetDrawingDeviceRect(), (LabelRect{240, 50, 560, 550}));
    EXPECT_EQ(zoom.MouseMove({100, 300}), ZoomModel::Cursor::Arrow);
    EXPECT_FALSE(zoom.IsOverDrawing());
    EXPECT_FALSE(zoom.LeftButtonDown({100, 300}));
    EXPECT_EQ(zoom.MouseMove({400, 300}), ZoomModel::Cursor::Cross);
    EXPECT_TRUE(zoom.IsOverDrawing());

    ASSERT_TRUE(zoom.LeftButtonDown({400, 300}));
    zoom.MouseMove({790, 590}); // outside: kept on the drawing's last pixel
    // The last pixel is (559, 549), or (319, 499) from the drawing's corner. The way back uses the
    // cut device size: 499 * 2002 / 500 = 1998, where dividing by 0.25 would give 1996.
    EXPECT_EQ(zoom.GetDragRect(), (LabelRect{640, 1001, 1276, 1998}));
}

// Left and Right move by a whole page width, 128, while the line keys move only vertically. Home
// and End leave the horizontal position alone.
TEST_F(ZoomMouseTest, ScrollKeys)
{
    struct Case
    {
        ZoomModel::ScrollKey key;
        LabelPoint expected;
    };
    // Page 128 x 200, line 12 x 20; range 480 x 1402; starting from (240, 701).
    const Case cases[] = {
        {ZoomModel::ScrollKey::PageDown, {240, 901}}, {ZoomModel::ScrollKey::PageUp, {240, 501}},
        {ZoomModel::ScrollKey::LineDown, {240, 721}}, {ZoomModel::ScrollKey::LineUp, {240, 681}},
        {ZoomModel::ScrollKey::Home, {240, 0}},       {ZoomModel::ScrollKey::End, {240, 1402}},
        {ZoomModel::ScrollKey::Left, {112, 701}},     {ZoomModel::ScrollKey::Right, {368, 701}},
    };
    for (const Case& c : cases) {
        // Each key starts from the same place, so the cases do not build on one another.
        zoom.ScrollTo({240, 701});
        zoom.HandleKey(c.key);
        EXPECT_EQ(zoom.GetScrollPosition(), c.expected) << static_cast<int>(c.key);
    }
    zoom.ScrollTo({5000, -5});
    EXPECT_EQ(zoom.GetScrollPosition(), (LabelPoint{480, 0}));
}

TEST(ZoomModelTest, GivenStepsAreKept)
{
    ZoomModel zoom;
    zoom.SetClientSize(100, 100);
    // A zero step means that it is computed: 1000 / 10 = 100 for the page and 100 / 10 = 10 for
    // the line. Given steps are used as they are.
    zoom.SetLogicalSize(1000, 1000, {50, 0}, {7, 0});
    EXPECT_EQ(zoom.GetPageStep(), (ZoomModel::Size{50, 100}));
    EXPECT_EQ(zoom.GetLineStep(), (ZoomModel::Size{7, 10}));
}

TEST(ZoomModelTest, FitNeedsASize)
{
    ZoomModel zoom;
    zoom.SetLogicalSize(1000, 500);
    zoom.FitToWindow(); // no client area yet
    EXPECT_EQ(zoom.GetZoomFactor(), 1.0f);
    zoom.SetClientSize(300, 300);
    zoom.FitToWindow(); // too high: the height shrinks
    // The full width is used, so the height is 300 * 500 / 1000 = 150 and the spare 150 pixels are
    // split into 75 above and below.
    EXPECT_EQ(zoom.GetDeviceSize(), (ZoomModel::Size{300, 150}));
    EXPECT_FLOAT_EQ(zoom.GetZoomFactor(), 0.3f);
    EXPECT_EQ(zoom.GetMapping().viewportOrigin, (LabelPoint{0, 75}));
}

} // namespace
