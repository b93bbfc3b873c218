// When the report views rebuild: once per burst of job changes and only on the screen, on the event loop
// after the burst; a hidden or covered view when it is shown or activated; a closing view not at all; the
// selection and the scroll position kept; printing and export from a view that waited show the job now.

#include "ui/CConfigView.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace view_test;

constexpr int kWaitMs = 5000;

class ReportViewRebuildTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_doc = NewDesktopJob(Edition::HV);
        ItemAt<ConfigInt>(m_doc->Job(), kG + "Cantidad de cabinas").SetValue(3);
        m_area.resize(1200, 900);
    }

    /// One change of the job's name, announced as every command announces its changes.
    void Change(const std::string& name)
    {
        ItemAt<ConfigText>(m_doc->Job(), kG + "Nombre de la obra").SetValue(name);
        m_doc->Document().RefreshViews(true);
    }

    /// A report view in a frame of the area, kept (not deleted) when the frame closes.
    CConfigView* AddView(int command)
    {
        auto* view = new CConfigView(*m_doc, command);
        auto* frame = new QMdiSubWindow;
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        frame->setWidget(view);
        m_area.addSubWindow(frame);
        frame->show();
        return view;
    }

    /// Everything queued on the event loop until now has run: a marker posted last has arrived.
    static bool Drain()
    {
        bool arrived = false;
        QMetaObject::invokeMethod(
            qApp, [&arrived] { arrived = true; }, Qt::QueuedConnection);
        return QTest::qWaitFor([&arrived] { return arrived; }, kWaitMs);
    }

    static std::vector<int> Counts(const std::vector<CConfigView*>& views)
    {
        std::vector<int> counts;
        for (const CConfigView* view : views) {
            counts.push_back(view->BuildCount());
        }
        return counts;
    }

    std::unique_ptr<CVtxDoc> m_doc;
    QMdiArea m_area;
};

TEST_F(ReportViewRebuildTest, ABurstRebuildsEachViewOnTheScreenOnce)
{
    const std::vector<CConfigView*> views = {AddView(33001), AddView(33002), AddView(33003)};
    m_area.tileSubWindows();
    m_area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_area));
    ASSERT_TRUE(Drain());
    CConfigView hidden(*m_doc, 33004);
    const std::vector<int> before = Counts(views);
    const int hiddenBefore = hidden.BuildCount();

    // A command that announces three changes: nothing is built while it runs.
    Change("Primera");
    Change("Segunda");
    Change("Torre Norte");
    EXPECT_EQ(before, Counts(views));

    ASSERT_TRUE(Drain());
    ASSERT_TRUE(Drain()) << "a second round of the loop builds nothing more";
    for (size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(before[i] + 1, views[i]->BuildCount()) << views[i]->CommandId();
        EXPECT_FALSE(views[i]->IsStale());
        EXPECT_TRUE(views[i]->toPlainText().contains(QStringLiteral("Torre Norte")));
        EXPECT_FALSE(views[i]->toPlainText().contains(QStringLiteral("Segunda")));
    }
    EXPECT_EQ(hiddenBefore, hidden.BuildCount()) << "a view that is not shown waits";
    EXPECT_TRUE(hidden.IsStale());
}

TEST_F(ReportViewRebuildTest, AHiddenViewRebuildsOnceWhenShown)
{
    CConfigView view(*m_doc, 33002);
    const int before = view.BuildCount();
    Change("Primera");
    Change("Torre Norte");
    ASSERT_TRUE(Drain());
    EXPECT_EQ(before, view.BuildCount());
    EXPECT_FALSE(view.toPlainText().contains(QStringLiteral("Torre Norte")));

    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&view] { return !view.IsStale(); }, kWaitMs));
    ASSERT_TRUE(Drain());
    EXPECT_EQ(before + 1, view.BuildCount());
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Torre Norte")));
}

TEST_F(ReportViewRebuildTest, ACoveredFrameRebuildsWhenActivated)
{
    CConfigView* covered = AddView(33002);
    CConfigView* top = AddView(33003);
    for (QMdiSubWindow* frame : m_area.subWindowList()) {
        frame->showMaximized();
    }
    m_area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(top->parentWidget()));
    m_area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_area));
    ASSERT_TRUE(Drain());
    const int coveredBefore = covered->BuildCount();
    const int topBefore = top->BuildCount();

    Change("Torre Norte");
    ASSERT_TRUE(Drain());
    EXPECT_EQ(topBefore + 1, top->BuildCount());
    EXPECT_EQ(coveredBefore, covered->BuildCount()) << "nothing of it is on the screen";
    EXPECT_TRUE(covered->IsStale());

    m_area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(covered->parentWidget()));
    ASSERT_TRUE(QTest::qWaitFor([covered] { return !covered->IsStale(); }, kWaitMs));
    ASSERT_TRUE(Drain());
    EXPECT_EQ(coveredBefore + 1, covered->BuildCount());
    EXPECT_TRUE(covered->toPlainText().contains(QStringLiteral("Torre Norte")));
    EXPECT_FALSE(top->IsStale());
}

TEST_F(ReportViewRebuildTest, ViewsClosedByTheSameCommandAreNotRebuilt)
{
    // As opening another job does: the job changes, then its frames close before the loop runs again.
    const std::vector<CConfigView*> views = {AddView(33001), AddView(33002)};
    m_area.tileSubWindows();
    m_area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_area));
    ASSERT_TRUE(Drain());
    const std::vector<int> before = Counts(views);

    Change("Otra obra");
    m_area.closeAllSubWindows();
    ASSERT_TRUE(Drain());
    EXPECT_EQ(before, Counts(views));
}

TEST_F(ReportViewRebuildTest, TheSelectionAndTheScrollPositionAreKept)
{
    CConfigView* view = AddView(33002);
    qobject_cast<QMdiSubWindow*>(view->parentWidget())->resize(500, 300);
    m_area.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_area));
    ASSERT_TRUE(Drain());

    QTextCursor cursor(view->document());
    cursor.setPosition(900);
    cursor.setPosition(640, QTextCursor::KeepAnchor);
    view->setTextCursor(cursor);
    QScrollBar* vertical = view->verticalScrollBar();
    QScrollBar* horizontal = view->horizontalScrollBar();
    ASSERT_GT(vertical->maximum(), 0);
    ASSERT_GT(horizontal->maximum(), 0);
    vertical->setValue(vertical->maximum() / 2);
    horizontal->setValue(horizontal->maximum() / 3);
    const int top = vertical->value();
    const int left = horizontal->value();
    const int before = view->BuildCount();

    Change("Torre Norte");
    ASSERT_TRUE(Drain());
    ASSERT_EQ(before + 1, view->BuildCount());
    EXPECT_EQ(900, view->textCursor().anchor());
    EXPECT_EQ(640, view->textCursor().position());
    EXPECT_EQ(top, vertical->value());
    EXPECT_EQ(left, horizontal->value());
}

TEST_F(ReportViewRebuildTest, PrintingAndExportFromAWaitingViewShowTheJobNow)
{
    CConfigView view(*m_doc, 33002);
    Change("Torre Norte");
    ASSERT_TRUE(Drain());
    ASSERT_TRUE(view.IsStale());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QString error;
    ASSERT_TRUE(view.ExportPdfTo(folder.filePath(QStringLiteral("cabina1.pdf")), &error))
        << error.toStdString();
    EXPECT_FALSE(view.IsStale());
    EXPECT_TRUE(view.toPlainText().contains(QStringLiteral("Torre Norte")));
}

} // namespace
