// The label view: the label of its command, the zoom readout in the status bar while it is active and
// emptied when it is not, the zoom commands and the mouse, the scrolling keys, the sheet with its shadow,
// the refresh on every job change, and the label at true size on a printer page and in a PDF.

#include "labels/CEtiqueta.h"
#include "labels/CEtiquetaCabina.h"
#include "labels/CEtiquetaCoordinador.h"
#include "labels/CEtiquetaExternas.h"
#include "labels/LabelSvg.h"
#include "labels/LabelViewModel.h"
#include "ui/CChildFrame.h"
#include "ui/CConfigView.h"
#include "ui/CEtiquetaView.h"
#include "ui/CMainFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CommandIds.h"
#include "ui/FrameManager.h"
#include "ui/LabelPrinting.h"
#include "ui/UiText.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

using namespace view_test;

// Drives CEtiquetaView over a new job document for each test: on its own, as a child of a bare
// QMdiArea, or inside a whole CMainFrame. Commands, mouse events and keys go in through the view,
// and the results are mostly read back from its LabelViewModel, which holds the zoom, the scroll
// position and the transform from label units to pixels. Zoom factors are absolute, so tests
// multiply GetPixelsPerUnit() by the ratio they want. The last two tests leave the screen and
// measure the label on a 600 dpi image and in a PDF.
class LabelViewTest : public ::testing::Test
{
protected:
    // Each test gets its own document, so a serial number or an expansion board set by one does
    // not reach the next.
    void SetUp() override { m_doc = NewDesktopJob(Edition::HV); }

    // Sizes the view before showing it, because the fitted zoom depends on the window, and waits
    // for exposure so that tests start from a settled layout. The wait uses EXPECT, as a gtest
    // ASSERT cannot return from a function that has a result.
    std::unique_ptr<CEtiquetaView> ShownView(int command, int model = 2, QSize size = QSize(600, 700))
    {
        auto view = std::make_unique<CEtiquetaView>(*m_doc, command, model);
        view->resize(size);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        return view;
    }

    // Being a fixture member, it outlives the views that are local to a test body and were built
    // on it.
    std::unique_ptr<CVtxDoc> m_doc;
};

// Car labels take consecutive commands: the car is the command less 33009, so 33010 is car 1 and
// 33015 is car 6. The coordinator (33008) and the external calls (33009) come just before them.
TEST_F(LabelViewTest, CommandAndModelChooseTheLabel)
{
    struct Case
    {
        int command;
        int model;
        int width;
        int height;
        int car; // 0: not a car label
        // The model the label reports. It differs from the requested one only in the last row,
        // where 0 becomes 2; it is not checked for the rows without a car.
        int drawnModel;
    };
    const Case cases[] = {
        {33008, 0, CEtiquetaCoordinador::kWidth, CEtiquetaCoordinador::kHeight, 0, 0},
        {33009, 0, CEtiquetaExternas::kWidth, CEtiquetaExternas::kHeight, 0, 0},
        {33010, 2, CEtiquetaCabina::kLargeWidth, CEtiquetaCabina::kLargeHeight, 1, 2},
        {33012, 4, CEtiquetaCabina::kSmallWidth, CEtiquetaCabina::kSmallHeight, 3, 4},
        // A frame without a chosen model shows model 2.
        {33015, 0, CEtiquetaCabina::kLargeWidth, CEtiquetaCabina::kLargeHeight, 6, 2},
    };
    for (const Case& c : cases) {
        CEtiquetaView view(*m_doc, c.command, c.model);
        EXPECT_EQ(TableText(c.command), view.windowTitle());
        EXPECT_EQ(c.width, view.Label().GetWidth()) << c.command;
        EXPECT_EQ(c.height, view.Label().GetHeight()) << c.command;
        // The drawing area: the label with 200 units before and after it and the 30-unit shadow.
        EXPECT_EQ(c.width + 430, view.ViewModel().GetLogicalSize().width);
        EXPECT_EQ(c.height + 430, view.ViewModel().GetLogicalSize().height);
        // Only car labels have a car and a model to compare. The ASSERT on the cast ends the test
        // before a null pointer is used.
        if (c.car != 0) {
            const auto* car = dynamic_cast<const CEtiquetaCabina*>(&view.Label());
            ASSERT_NE(nullptr, car);
            EXPECT_EQ(c.car, car->GetCar());
            EXPECT_EQ(c.drawnModel, car->GetModel());
        }
    }
    // One command past each end of the range: 33016 would be a seventh car and 33007 lies before
    // the coordinator. The constructor throws, so no view exists for them.
    EXPECT_THROW(CEtiquetaView(*m_doc, 33016, 0), std::invalid_argument);
    EXPECT_THROW(CEtiquetaView(*m_doc, 33007, 0), std::invalid_argument);
}

// Both the pointer and the reference are taken before the change, so the new text must turn up in
// the same label object. Code that holds on to Label() across a refresh relies on this.
TEST_F(LabelViewTest, JobChangesRefreshTheSameLabel)
{
    CEtiquetaView view(*m_doc, 33010, 2);
    const CEtiqueta* label = &view.Label();
    const auto& car = dynamic_cast<const CEtiquetaCabina&>(view.Label());
    // The old number has to be there first, or its absence at the end would prove nothing.
    EXPECT_NE(std::string::npos, car.GetJobLine().find("4711"));

    ItemAt<ConfigInt>(m_doc->Job(), kG + "Número de serie").SetValue(815);
    m_doc->Document().RefreshViews(true);
    EXPECT_EQ(label, &view.Label()) << "built once, refreshed afterwards";
    EXPECT_NE(std::string::npos, car.GetJobLine().find("815"));
    EXPECT_EQ(std::string::npos, car.GetJobLine().find("4711"));
}

TEST_F(LabelViewTest, ZoomPaneShowsTheActiveLabelViewAndIsEmptiedOtherwise)
{
    QMdiArea area;
    area.resize(900, 700);
    // Stands in for the status bar pane: both views write here, and the last text sent wins. It
    // starts as a text no view sends, so neither a zoom nor an empty pane can be matched by
    // chance.
    QString pane = QStringLiteral("unset");
    auto addLabel = [&](int command) {
        // No delete is needed for the view: addSubWindow puts it in a subwindow that belongs to
        // the area.
        auto* view = new CEtiquetaView(*m_doc, command, 2);
        QObject::connect(view, &CEtiquetaView::PaneTextChanged, &area, [&pane](int id, const QString& text) {
            EXPECT_EQ(Pane::kZoom, id);
            pane = text;
        });
        QMdiSubWindow* frame = area.addSubWindow(view);
        frame->resize(500, 600);
        return std::pair{view, frame};
    };
    auto [first, firstFrame] = addLabel(33010);
    auto [second, secondFrame] = addLabel(33008);
    // A plain widget that sends no pane text, so when it becomes active only the label view being
    // left can empty the pane.
    QMdiSubWindow* other = area.addSubWindow(new QLabel(QStringLiteral("diagrama")));
    area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));

    area.setActiveSubWindow(firstFrame);
    EXPECT_TRUE(first->IsActiveView());
    EXPECT_EQ(first->ZoomText(), pane);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+%$")).match(pane).hasMatch()) << pane.toStdString();

    first->OnCommand(Cmd::kZoomOriginal);
    EXPECT_EQ(QStringLiteral("100%"), pane);

    // Another label view shows its own zoom, whichever of the two hears of the change first.
    second->ViewModel().ApplyZoom(second->ViewModel().GetPixelsPerUnit() * 2.5f);
    // The second view was zoomed to 2.5 times the pixels per unit while inactive, so its 250%
    // appears only now that it is activated.
    area.setActiveSubWindow(secondFrame);
    EXPECT_FALSE(first->IsActiveView());
    EXPECT_EQ(QStringLiteral("250%"), pane);
    area.setActiveSubWindow(firstFrame);
    EXPECT_EQ(QStringLiteral("100%"), pane);

    area.setActiveSubWindow(other);
    EXPECT_FALSE(first->IsActiveView());
    EXPECT_EQ(QString(), pane);

    // An inactive view's zoom does not reach the pane.
    second->OnCommand(Cmd::kZoomIn);
    EXPECT_EQ(QString(), pane);

    // Closing the active label view empties the pane.
    area.setActiveSubWindow(secondFrame);
    EXPECT_EQ(second->ZoomText(), pane);
    // removeSubWindow gives the frame back to the caller, hence the delete. The view goes with its
    // frame, so `second` must not be used after this.
    area.removeSubWindow(secondFrame);
    delete secondFrame;
    EXPECT_EQ(QString(), pane);
}

// The zoom pane's text in the main window's status bar.
QString ZoomPane(const CMainFrame& frame)
{
    const CPaneStatusBar& bar = *frame.PaneStatusBar();
    for (int i = 0; i < bar.PaneCount(); ++i) {
        if (bar.PaneId(i) == Pane::kZoom) {
            return bar.PaneText(i);
        }
    }
    // Deliberately not empty: a missing pane then fails the checks that expect an empty one.
    return QStringLiteral("no zoom pane");
}

TEST(LabelViewInMainWindow, CtrlAltIFitsTheLabelAndElsewhereOpensTheDebugWindow)
{
    SetRunningEdition(Edition::HV);
    CMainFrame frame;
    frame.CreateDocument(Edition::HV, Definition(Edition::HV));
    frame.resize(1000, 700);
    frame.show();
    // Qt matches shortcuts only in the active window, so the key clicks below depend on this and
    // on the wait.
    frame.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame));
    frame.Document()->NewJob(4711);

    frame.Dispatch(Cmd::kFirstLabelView);
    CChildFrame* labelFrame = frame.Frames().FindFrame(Cmd::kFirstLabelView);
    ASSERT_NE(nullptr, labelFrame);
    auto* label = qobject_cast<CEtiquetaView*>(labelFrame->View());
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(TableText(Cmd::kFirstLabelView), labelFrame->windowTitle());
    EXPECT_EQ(label->ZoomText(), ZoomPane(frame));
    const float fitted = label->ViewModel().GetZoomFactor();

    // Sets the zoom to 100% first, so that the keys have to bring the fitted zoom back.
    frame.Dispatch(Cmd::kZoomOriginal);
    EXPECT_EQ(QStringLiteral("100%"), ZoomPane(frame));
    label->setFocus();
    QTest::keyClick(label, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FLOAT_EQ(fitted, label->ViewModel().GetZoomFactor());
    EXPECT_EQ(label->ZoomText(), ZoomPane(frame));
    EXPECT_EQ(nullptr, frame.Frames().FindFrame(CChildFrame::kDebugFrame));

    // On the report view the same keys open the debug window, and the zoom pane is empty.
    frame.Dispatch(Cmd::kFirstConfigView);
    CChildFrame* reportFrame = frame.Frames().FindFrame(Cmd::kFirstConfigView);
    ASSERT_NE(nullptr, reportFrame);
    ASSERT_NE(nullptr, qobject_cast<CConfigView*>(reportFrame->View()));
    EXPECT_EQ(QString(), ZoomPane(frame));
    reportFrame->View()->setFocus();
    QTest::keyClick(reportFrame->View(), Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_NE(nullptr, frame.Frames().FindFrame(CChildFrame::kDebugFrame));

    // Back on the label, its zoom is shown again.
    frame.Dispatch(Cmd::kFirstLabelView);
    EXPECT_EQ(label->ZoomText(), ZoomPane(frame));
}

// A step that would cross a limit lands on it, and only then is the command disabled. From a ratio
// of 35, a step of 1.25 like that of a click would give 43.75, but the result is 40; from 0.22 it
// would give 0.176, but the result is 0.2.
TEST_F(LabelViewTest, ZoomCommandsStopAtTheirLimits)
{
    auto view = ShownView(33010);
    LabelViewModel& model = view->ViewModel();
    const float ppu = model.GetPixelsPerUnit();
    const float fitted = model.GetZoomFactor();

    model.ApplyZoom(ppu * 35.0f);
    EXPECT_EQ(std::optional<bool>(true), view->IsCommandEnabled(Cmd::kZoomIn));
    EXPECT_TRUE(view->OnCommand(Cmd::kZoomIn));
    EXPECT_FLOAT_EQ(40.0f, model.GetRatio());
    EXPECT_EQ(std::optional<bool>(false), view->IsCommandEnabled(Cmd::kZoomIn));

    model.ApplyZoom(ppu * 0.22f);
    EXPECT_TRUE(view->OnCommand(Cmd::kZoomOut));
    EXPECT_FLOAT_EQ(0.2f, model.GetRatio());
    EXPECT_EQ(std::optional<bool>(false), view->IsCommandEnabled(Cmd::kZoomOut));
    EXPECT_EQ(std::optional<bool>(true), view->IsCommandEnabled(Cmd::kZoomIn));

    EXPECT_TRUE(view->OnCommand(Cmd::kZoomOriginal));
    EXPECT_FLOAT_EQ(1.0f, model.GetRatio());
    EXPECT_EQ(QStringLiteral("100%"), view->ZoomText());

    // Ctrl+Alt+I and Ctrl+Alt+Esc carry "Ver completa" on a label view: the label is fitted again.
    EXPECT_TRUE(view->OnCommand(Cmd::kZoomFit));
    EXPECT_FLOAT_EQ(fitted, model.GetZoomFactor());
    // The view does not handle copying: OnCommand returns false and the enabled state is an empty
    // optional, which is different from a known command that is disabled.
    EXPECT_FALSE(view->OnCommand(Cmd::kCopy));
    EXPECT_FALSE(view->IsCommandEnabled(Cmd::kCopy).has_value());
}

// The left button zooms in by 1.25 and the right button undoes exactly that step. Press, move and
// release are sent separately where the distance decides between a click and a rectangle.
TEST_F(LabelViewTest, ClicksZoomAroundThePointAndDraggingZoomsToTheRectangle)
{
    auto view = ShownView(33010);
    LabelViewModel& model = view->ViewModel();
    QWidget* viewport = view->viewport();
    const QPoint middle = viewport->rect().center();

    const float start = model.GetZoomFactor();
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_FLOAT_EQ(start * 1.25f, model.GetZoomFactor());
    QTest::mouseClick(viewport, Qt::RightButton, Qt::NoModifier, middle);
    EXPECT_FLOAT_EQ(start, model.GetZoomFactor());

    // A drag of a couple of pixels is a click.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, middle);
    QTest::mouseMove(viewport, middle + QPoint(1, 1));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, middle + QPoint(1, 1));
    EXPECT_FLOAT_EQ(start * 1.25f, model.GetZoomFactor());

    // A real rectangle fills the window.
    const float before = model.GetZoomFactor();
    // The rectangle is 80 pixels square in a window of about 600 x 700, so filling the window
    // means a zoom of roughly 7. Asking for more than 5 leaves room for frames and scroll bars.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, middle - QPoint(40, 40));
    QTest::mouseMove(viewport, middle);
    EXPECT_TRUE(model.IsDragging());
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, middle + QPoint(40, 40));
    EXPECT_FALSE(model.IsDragging());
    EXPECT_GT(model.GetZoomFactor(), before * 5);
}

TEST_F(LabelViewTest, KeysScrollByPagesAndLines)
{
    auto view = ShownView(33010);
    view->OnCommand(Cmd::kZoomOriginal);
    // Three times the original size makes the drawing larger than the window both ways; the two
    // ASSERTs below confirm that there is something to scroll.
    view->ViewModel().ApplyZoom(view->ViewModel().GetPixelsPerUnit() * 3.0f, {0, 0});
    QScrollBar* vertical = view->verticalScrollBar();
    QScrollBar* horizontal = view->horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    ASSERT_GT(horizontal->maximum(), 0);
    // The steps are read after the zoom has been set, and the expected positions are built from
    // them rather than from fixed pixel counts.
    const auto page = view->ViewModel().GetPageStep();
    const auto line = view->ViewModel().GetLineStep();

    QTest::keyClick(view.get(), Qt::Key_Home);
    EXPECT_EQ(0, vertical->value());
    QTest::keyClick(view.get(), Qt::Key_PageDown);
    EXPECT_EQ(page.height, vertical->value());
    QTest::keyClick(view.get(), Qt::Key_Down);
    EXPECT_EQ(page.height + line.height, vertical->value());
    QTest::keyClick(view.get(), Qt::Key_Up);
    QTest::keyClick(view.get(), Qt::Key_PageUp);
    EXPECT_EQ(0, vertical->value());
    QTest::keyClick(view.get(), Qt::Key_End);
    EXPECT_EQ(vertical->maximum(), vertical->value());

    // Left and Right move a page sideways, not a line.
    const int x = horizontal->value();
    QTest::keyClick(view.get(), Qt::Key_Right);
    // A page that would pass the end stops at the maximum, hence the min.
    EXPECT_EQ(std::min(horizontal->maximum(), x + page.width), horizontal->value());
    EXPECT_EQ(horizontal->value(), view->ViewModel().GetScrollPosition().x);

    // The scroll bars move the model too.
    vertical->setValue(vertical->maximum() / 2);
    EXPECT_EQ(vertical->maximum() / 2, view->ViewModel().GetScrollPosition().y);
}

TEST_F(LabelViewTest, LabelLiesOnAWhiteSheetWithAShadowCentredInTheWindow)
{
    // Wider than the fitted drawing: it is centred across.
    auto view = ShownView(33010, 2, QSize(900, 500));
    const QImage image = view->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const LabelTransform t = view->ViewModel().GetLabelTransform();
    // Takes a point in label units, with the origin at the label's top left corner, and returns
    // the colour of the pixel it falls on. The point must lie inside the grabbed image.
    auto at = [&](double x, double y) {
        return QColor(
            image.pixel(static_cast<int>(std::lround(t.MapX(x))), static_cast<int>(std::lround(t.MapY(y)))));
    };
    const QRgb workspace = view->palette().color(QPalette::Dark).rgb();
    const int w = view->Label().GetWidth();
    const int h = view->Label().GetHeight();

    EXPECT_EQ(QColor(Qt::white), at(-100, h / 2.0)) << "the margin of the sheet";
    EXPECT_EQ(QColor(128, 128, 128), at(w + 15, h / 2.0)) << "the shadow on the right";
    EXPECT_EQ(QColor(128, 128, 128), at(w / 2.0, h + 15)) << "the shadow below";
    // At 10 units down, this point is beside the label but above the start of the shadow, so it
    // still shows the sheet.
    EXPECT_EQ(QColor(Qt::white), at(w + 15, 10)) << "the shadow starts 30 units down";
    EXPECT_EQ(workspace, image.pixel(2, image.height() / 2));
    EXPECT_EQ(workspace, image.pixel(image.width() - 3, image.height() / 2));

    // The sheet's left and right edges are as far from the window's sides.
    const double left = t.MapX(-200);
    // The sheet ends 200 units of margin and 30 of shadow past the label, hence w + 230. The
    // 2-pixel tolerance absorbs rounding.
    const double right = t.MapX(w + 230);
    EXPECT_NEAR(left, image.width() - right, 2.0);
    EXPECT_NEAR(0.0, t.MapY(-200), 1.0);
}

TEST_F(LabelViewTest, PrintedLabelIsAtTrueSizeInsideThePrintableArea)
{
    // 850 x 1572 units at 600 dots per inch: 2007 x 3713 dots, 118 dots in from the printable area.
    CEtiquetaView view(*m_doc, 33010, 2);
    QImage page(2300, 4000, QImage::Format_RGB32);
    // 23622 dots per metre is 600 per inch (23622 x 0.0254 = 599.999).
    page.setDotsPerMeterX(23622);
    page.setDotsPerMeterY(23622);
    page.fill(Qt::white);
    {
        // The inner block ends the painter before the page's pixels are read.
        QPainter painter(&page);
        PaintLabelOnPage(view.Label(), view.Label().GetWidth(), view.Label().GetHeight(), painter, 600, 600);
    }
    auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
    // A unit is a tenth of a millimetre, so 850 units give 850 / 254 x 600 = 2007 dots, and the
    // 118-dot inset is 5 mm. The edges are probed at their midpoints.
    const int middleY = 118 + 3713 / 2;
    const int middleX = 118 + 2007 / 2;
    // The outline, 3 units (7 dots) wide, centred on the label's edges.
    EXPECT_TRUE(dark(118, middleY));
    // Half of the 7-dot outline reaches less than 4 dots outwards, so 8 dots outside the edge the
    // paper must be white.
    EXPECT_FALSE(dark(110, middleY));
    EXPECT_TRUE(dark(118 + 2007, middleY));
    EXPECT_FALSE(dark(118 + 2007 + 8, middleY));
    EXPECT_TRUE(dark(middleX, 118));
    EXPECT_FALSE(dark(middleX, 110));
    EXPECT_TRUE(dark(middleX, 118 + 3713));
    EXPECT_FALSE(dark(middleX, 118 + 3713 + 8));
}

TEST_F(LabelViewTest, PdfHoldsTheWholeDrawingAtTrueSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Car 2 is the one drawn by command 33011 below, so its small label gets the board.
    ItemAt<ConfigBool>(m_doc->Job(), K(2) + "Placa de expansión").SetValue(true);
    struct Case
    {
        int command;
        int model;
    };
    for (const Case c : {Case{33010, 2}, Case{33011, 4}}) {
        CEtiquetaView view(*m_doc, c.command, c.model);
        // Both cases write to the same path, so the second export has to replace the first file
        // for its page size to match.
        const QString path = folder.filePath(QStringLiteral("label.pdf"));
        QString error;
        ASSERT_TRUE(view.ExportPdfTo(path, &error)) << error.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Latin-1 turns each byte into one character, so the binary parts of the PDF do not
        // disturb the search.
        const QString pdf = QString::fromLatin1(file.readAll());
        const auto m =
            QRegularExpression(QStringLiteral(R"(/MediaBox \[([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+) *\])"))
                .match(pdf);
        ASSERT_TRUE(m.hasMatch());
        const double width = m.captured(3).toDouble() - m.captured(1).toDouble();
        const double height = m.captured(4).toDouble() - m.captured(2).toDouble();
        // The small label's expansion board stands beside its outline and is on the page too.
        const LabelRect area = LabelDrawingArea(view.Label());
        // The drawing area is in tenths of a millimetre and the page box in points, 72 to the
        // inch; both sides are compared in millimetres.
        EXPECT_NEAR(area.Width() / 10.0, width * 25.4 / 72, 0.01) << c.model;
        EXPECT_NEAR(area.Height() / 10.0, height * 25.4 / 72, 0.01) << c.model;
        if (c.model == 4) {
            // Shows that the board really widens the area beyond the outline, so the size checks
            // above cover it.
            EXPECT_GT(area.Width(), view.Label().GetWidth());
        }
    }
}

} // namespace
