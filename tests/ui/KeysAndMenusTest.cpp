// The keys of the main window as a technician uses them (keypad zoom, Ctrl+Home and Ctrl+End in a report,
// Ctrl+F4 and Ctrl+F6 for the child windows, F6 to the equipment selector, the debug window's edit keys)
// and the mnemonics of every menu in every state of the window.

#include "MainFrameFixture.h"

#include "labels/LabelViewModel.h"

#include "ui/CChildFrame.h"
#include "ui/CConfigView.h"
#include "ui/CEtiquetaView.h"
#include "ui/DebugView.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>

#include <map>

namespace {

class KeysAndMenusTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }

    /// A job with everything the view menus can list: the coordinator, the external calls, six cars.
    void OpenFullJob()
    {
        NewJob(5);
        SetInstallation(6, true, true);
        // The window is active again once the job-number dialog has gone, as it is for the user.
        m_frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_frame.get()));
    }

    CChildFrame* Open(int command)
    {
        m_frame->Dispatch(command);
        return m_frame->Frames().FindFrame(command);
    }
};

// The mnemonic of a menu text ("&Abrir...\tCtrl+A" has Alt+A), or an empty sequence.
QKeySequence MnemonicOf(const QString& text)
{
    return QKeySequence::mnemonic(text.section(QLatin1Char('\t'), 0, 0));
}

// Every item of `menu` (filled as it is when it opens) and of its submenus has a mnemonic of its own in
// its menu; the faults found, one line each.
void CheckMenu(QMenu* menu, const QString& path, QStringList& faults)
{
    emit menu->aboutToShow();
    std::map<QString, QString> seen;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible()) {
            continue;
        }
        const QString text = action->menu() ? action->menu()->title() : action->text();
        const QKeySequence mnemonic = MnemonicOf(text);
        if (mnemonic.isEmpty()) {
            faults << QStringLiteral("%1: \"%2\" has no mnemonic").arg(path, text);
        } else if (auto [at, added] = seen.emplace(mnemonic.toString(), text); !added) {
            faults << QStringLiteral("%1: \"%2\" and \"%3\" share %4").arg(path, at->second, text, at->first);
        }
        if (action->menu()) {
            CheckMenu(action->menu(), path + QStringLiteral(" > ") + text, faults);
        }
    }
}

QStringList MenuBarFaults(CMainFrame& frame)
{
    QStringList faults;
    QMenu top;
    for (QAction* action : frame.menuBar()->actions()) {
        top.addAction(action);
    }
    CheckMenu(&top, QStringLiteral("%1").arg(frame.MenuResource()), faults);
    return faults;
}

TEST_F(KeysAndMenusTest, EveryMenuOfEveryStateHasOneMnemonicPerItem)
{
    // The recent files and the window list are part of the menus too.
    m_frame->RecentFiles().Add(FolderFile(QStringLiteral("uno.e73")));
    m_frame->RecentFiles().Add(FolderFile(QStringLiteral("dos.e73")));

    std::vector<int> resources;
    auto check = [&] {
        resources.push_back(m_frame->MenuResource());
        const QStringList faults = MenuBarFaults(*m_frame);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    };
    check(); // no job
    OpenFullJob();
    check(); // the diagram
    ASSERT_NE(Open(Cmd::kFirstConfigView), nullptr);
    check(); // a report
    CChildFrame* label = Open(Cmd::kFirstLabelView);
    ASSERT_NE(label, nullptr);
    check(); // a label
    // From the report: on a label the same keys fit it.
    m_frame->MdiArea()->setActiveSubWindow(m_frame->Frames().FindFrame(Cmd::kFirstConfigView));
    m_frame->Dispatch(Cmd::kDebugWindow);
    check(); // the debug window
    EXPECT_EQ(resources, (std::vector<int>{301, 302, 303, 304, 130}));
}

TEST(MenuMnemonics, TheCheckFindsAMissingAndASharedMnemonic)
{
    QMenu menu;
    menu.addAction(QStringLiteral("&Abrir...\tCtrl+A"));
    menu.addAction(QStringLiteral("&Acerca de"));
    menu.addSeparator();
    menu.addAction(QStringLiteral("Alejar"));
    menu.addAction(QStringLiteral("Guardar &como..."));
    QStringList faults;
    CheckMenu(&menu, QStringLiteral("m"), faults);
    EXPECT_EQ(faults, (QStringList{QStringLiteral("m: \"&Abrir...\tCtrl+A\" and \"&Acerca de\" share Alt+A"),
                                   QStringLiteral("m: \"Alejar\" has no mnemonic")}));
}

TEST_F(KeysAndMenusTest, KeypadPlusAndMinusZoomTheLabelOnceAStepWhicheverWayTheKeyArrives)
{
    OpenFullJob();
    CChildFrame* frame = Open(Cmd::kFirstLabelView);
    ASSERT_NE(frame, nullptr);
    auto* label = qobject_cast<CEtiquetaView*>(frame->View());
    ASSERT_NE(label, nullptr);
    label->setFocus();
    LabelViewModel& model = label->ViewModel();

    m_frame->Dispatch(Cmd::kZoomOriginal);
    const float original = model.GetZoomFactor();
    m_frame->Dispatch(Cmd::kZoomIn);
    const float oneStepIn = model.GetZoomFactor();
    ASSERT_GT(oneStepIn, original);

    // Through the window's accelerators, as a platform that matches keypad shortcuts delivers it.
    m_frame->Dispatch(Cmd::kZoomOriginal);
    QTest::keyClick(label, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_FLOAT_EQ(model.GetZoomFactor(), oneStepIn);

    // As a key press nothing took, as the X11 platform delivers it: the window runs the command.
    m_frame->Dispatch(Cmd::kZoomOriginal);
    QKeyEvent plus(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
    QApplication::sendEvent(label, &plus);
    EXPECT_FLOAT_EQ(model.GetZoomFactor(), oneStepIn);
    QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"));
    QApplication::sendEvent(label, &minus);
    EXPECT_FLOAT_EQ(model.GetZoomFactor(), original);

    // The '+' of the main keyboard is not the keypad's.
    QKeyEvent mainPlus(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
    QApplication::sendEvent(label, &mainPlus);
    EXPECT_FLOAT_EQ(model.GetZoomFactor(), original);
}

TEST_F(KeysAndMenusTest, CtrlHomeAndCtrlEndGoToTheReportsStartAndEnd)
{
    OpenFullJob();
    CChildFrame* frame = Open(Cmd::kFirstConfigView + 1);
    ASSERT_NE(frame, nullptr);
    auto* report = qobject_cast<CConfigView*>(frame->View());
    ASSERT_NE(report, nullptr);
    report->setFocus();
    QScrollBar* bar = report->verticalScrollBar();
    QTRY_VERIFY_WITH_TIMEOUT(bar->maximum() > 0, 5000);

    QTest::keyClick(report, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->maximum());
    QTest::keyClick(report, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), bar->minimum());
}

TEST_F(KeysAndMenusTest, CtrlF4ClosesTheActiveChildWindowAndCtrlF6GoesToTheNext)
{
    OpenFullJob();
    CChildFrame* report = Open(Cmd::kFirstConfigView);
    ASSERT_NE(report, nullptr);
    CChildFrame* label = Open(Cmd::kFirstLabelView);
    ASSERT_NE(label, nullptr);
    ASSERT_EQ(m_frame->Frames().ActiveFrame(), label);

    QTest::keyClick(label->View(), Qt::Key_F6, Qt::ControlModifier);
    EXPECT_NE(m_frame->Frames().ActiveFrame(), label);

    m_frame->MdiArea()->setActiveSubWindow(label);
    QTest::keyClick(label->View(), Qt::Key_F4, Qt::ControlModifier);
    QTRY_COMPARE_WITH_TIMEOUT(m_frame->Frames().FindFrame(Cmd::kFirstLabelView), nullptr, 5000);
    EXPECT_EQ(m_frame->Frames().FindFrame(Cmd::kFirstConfigView), report);
}

TEST_F(KeysAndMenusTest, F6MovesTheFocusToTheEquipmentSelectorAndBack)
{
    OpenFullJob();
    CChildFrame* report = Open(Cmd::kFirstConfigView);
    ASSERT_NE(report, nullptr);
    report->View()->setFocus();
    ASSERT_TRUE(report->View()->hasFocus());

    QTest::keyClick(report->View(), Qt::Key_F6);
    EXPECT_TRUE(m_frame->EquipmentSelector()->hasFocus());
    // From there the arrows choose the equipment, as in any list.
    QTest::keyClick(m_frame->EquipmentSelector(), Qt::Key_F6);
    EXPECT_TRUE(report->View()->hasFocus());
    QTest::keyClick(report->View(), Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(m_frame->EquipmentSelector()->hasFocus());

    // With no child window the selector is still reached.
    m_frame->Frames().CloseAllFrames();
    m_frame->setFocus();
    QTest::keyClick(m_frame.get(), Qt::Key_F6);
    EXPECT_TRUE(m_frame->EquipmentSelector()->hasFocus());
}

TEST_F(KeysAndMenusTest, DebugWindowTakesCtrlTCtrlCAndCtrlInsert)
{
    m_frame->Dispatch(Cmd::kDebugWindow);
    CChildFrame* frame = m_frame->Frames().FindFrame(CChildFrame::kDebugFrame);
    ASSERT_NE(frame, nullptr);
    auto* view = qobject_cast<DebugView*>(frame->View());
    ASSERT_NE(view, nullptr);
    view->setPlainText(QStringLiteral("(Log) uno\n(Log) dos"));
    view->setFocus();
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->clear();
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), QString()); // nothing selected: nothing copied

    QTest::keyClick(view, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(view->textCursor().selectedText().size(), view->toPlainText().size());
    QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), view->toPlainText());
    clipboard->clear();
    QTest::keyClick(view, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(clipboard->text(), view->toPlainText());

    // Ctrl+A stays the program's "Abrir...", not the text's select all.
    view->moveCursor(QTextCursor::Start);
    uitest::ModalDriver driver;
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_FALSE(view->textCursor().hasSelection());
}

} // namespace
