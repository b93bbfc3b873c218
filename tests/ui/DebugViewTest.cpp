/*
 * Exercises a read-only text window that is a client of the log hub: TV_Log() hands records to the
 * hub, the view queues those it wants, and Flush() writes the queue as one batch above the older
 * text. The tests call Flush() themselves instead of waiting for the view's one-second timer. The
 * enabled flag and the level mask live in a DebugSettings object, and a change made through the
 * menu or the levels dialog must show in the hub's combined mask and in the caption. A global test
 * environment provides the QApplication that the widgets need.
 */
#include "ui/DebugView.h"
#include "support/TV_Log.h"
#include "support/TV_LogHub.h"
#include "ui/DebugLevelsDialog.h"
#include "ui/DebugSettings.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTextBlock>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// The widgets need an application object; the tests run without a display.
class QtApplicationEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // If an application object already exists it is used as it is; m_app then stays empty and
        // TearDown() destroys nothing.
        if (QApplication::instance() != nullptr) {
            return;
        }
        // The platform is read when QApplication is constructed, so it must be set before that. A
        // value already in the environment wins, which lets the tests run on a real display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    // QApplication keeps referring to argc and argv for its whole life, so they are members
    // declared ahead of m_app and are destroyed after it.
    int m_argc = 1;
    char m_name[16] = "test_ui";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};
// The initializer registers the environment during static initialization, before the tests run.
// GoogleTest takes ownership of the object, so it is not deleted here.
[[maybe_unused]] ::testing::Environment* const g_qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

const char* const kOverflowText =
    "DebugView::TV_LogClient_OnLog - Se llenó la cola de la ventana de mensajes de debug";
const QString kAllLevelsCaption = QStringLiteral("Debug - Error - Warning - Log - Info1 - Info2 - General");

// Each record's line ends with a line break, so n records give n + 1 entries, the last one empty.
QStringList Lines(const DebugView& view)
{
    return view.toPlainText().split(u'\n');
}

/// Whether a log call at the level got as far as formatting (a client wanted it).
bool LogIsWanted(uint32_t level)
{
    // %n stores the number of characters written so far, 5 after "probe". If the call returns
    // before formatting, the variable keeps its -1.
    int formatted = -1;
    TV_Log(level, "probe%n", &formatted);
    return formatted != -1;
}

// Numbers run from `first` to `first + count - 1`. The level is Info1, so a test that narrows the
// mask must keep that level to see these records.
void LogNumbered(const char* prefix, int count, int first = 0)
{
    for (int i = first; i < first + count; ++i) {
        TV_Log(kLogInfo1, "%s %d", prefix, i);
    }
}

/// Runs `step` on the modal dialog the next time the event loop turns, i.e. once exec() has shown it.
void OnNextModalDialog(std::function<void(DebugLevelsDialog&)> step)
{
    // Schedule this before RunLevelsDialog(), which blocks until the dialog closes. The step must
    // therefore press Accept or Cancel, or the test hangs.
    QTimer::singleShot(0, [step] {
        auto* dialog = qobject_cast<DebugLevelsDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        step(*dialog);
    });
}

/// Keeps every caption the view announces from now on.
std::shared_ptr<QStringList> RecordCaptions(DebugView& view)
{
    // The connection and the test share the list, so it stays valid whichever of them ends first.
    // The caption set while the view was constructed is not in it.
    auto captions = std::make_shared<QStringList>();
    QObject::connect(&view, &DebugView::CaptionChanged,
                     [captions](const QString& caption) { *captions << caption; });
    return captions;
}

QAction* ActionOf(QMenu& menu, int id)
{
    for (QAction* action : menu.actions()) {
        // A separator without data would read as 0 and could be taken for a command with that id.
        if (!action->isSeparator() && action->data().toInt() == id) {
            return action;
        }
    }
    return nullptr;
}

class DebugViewTest : public ::testing::Test
{
protected:
    // The hub scope and the settings are new for each test. They must outlive the view, which uses
    // both; views local to a test body, and members of a derived fixture, are destroyed before
    // them.
    TV_LogHubScope m_scope;
    DebugSettings m_settings;
};

TEST_F(DebugViewTest, WithTheWindowClosedNothingIsWanted)
{
    EXPECT_EQ(m_scope.Hub().CombinedMask(), 0u);
    // All bits are set, so a refusal cannot come from having picked a level that the mask leaves
    // out.
    EXPECT_FALSE(LogIsWanted(0xFFFFFFFF));
    {
        // The inner block ends the view's life before the last checks: the constructor registers
        // it with the hub and the destructor must take it out again, which brings the combined
        // mask back to 0.
        DebugView view(m_settings);
        EXPECT_EQ(m_scope.Hub().CombinedMask(), DebugSettings::kInitialLevelMask);
        EXPECT_TRUE(view.FlushTimer().isActive());
        EXPECT_EQ(view.FlushTimer().interval(), 1000);
        TV_Log(kLogGeneral, "abierta");
        // No event loop runs here, so the timer cannot fire and the record stays queued.
        EXPECT_EQ(view.QueuedCount(), 1u);
    }
    EXPECT_EQ(m_scope.Hub().CombinedMask(), 0u);
    EXPECT_FALSE(LogIsWanted(0xFFFFFFFF));
}

TEST_F(DebugViewTest, WithoutAHubTheViewStillWorks)
{
    // The pointer is cleared before the view is built and put back after it is destroyed, so the
    // constructor, the log call and the destructor all run without a hub. The fixture's scope then
    // finds its hub in place again.
    TV_LogHub* hub = g_logHub;
    g_logHub = nullptr;
    {
        DebugView view(m_settings);
        TV_Log(kLogError, "nadie");
        EXPECT_EQ(view.QueuedCount(), 0u);
        view.Flush();
        EXPECT_TRUE(view.toPlainText().isEmpty());
    }
    g_logHub = hub;
}

TEST_F(DebugViewTest, OpeningSwitchesTheWindowBackOnAndKeepsTheMask)
{
    m_settings.SetEnabled(false);
    m_settings.SetLevelMask(kLogError | kLogGeneral);
    DebugView view(m_settings);
    EXPECT_TRUE(view.IsEnabled());
    // The view writes the flag back into the settings it was given; the mask set above is left as
    // it was.
    EXPECT_TRUE(m_settings.IsEnabled());
    EXPECT_EQ(view.GetLevelMask(), kLogError | kLogGeneral);
    EXPECT_EQ(m_scope.Hub().CombinedMask(), kLogError | kLogGeneral);
    EXPECT_EQ(view.Caption(), QStringLiteral("Debug - Error - General"));
    EXPECT_EQ(view.windowTitle(), view.Caption());
    EXPECT_TRUE(view.isReadOnly());
    // QFontInfo describes the font actually chosen, whereas QFont would repeat the request.
    EXPECT_TRUE(QFontInfo(view.font()).fixedPitch());
    EXPECT_EQ(view.font().pointSize(), 10);
}

TEST_F(DebugViewTest, TheProcessSettingsStartEnabledWithEveryLevel)
{
    // A separate object is checked because the process-wide one could have been changed by other
    // code. For that one, the test asks just that two calls return the same object.
    DebugSettings fresh;
    EXPECT_TRUE(fresh.IsEnabled());
    EXPECT_EQ(fresh.LevelMask(), 0xFFu);
    EXPECT_EQ(&TheDebugSettings(), &TheDebugSettings());
}

TEST(DebugViewCaption, NamesTheLevelsInOrderOrSaysDisabled)
{
    struct Case
    {
        bool enabled;
        uint32_t mask;
        const char* caption;
    };
    // Six bits have a name. 0x40 and 0x80 have none, so 0xFF reads like 0x3F, and 0xC0 gives the
    // bare "Debug" just as 0 does. When disabled, the mask plays no part.
    const Case cases[] = {
        {true, 0xFF, "Debug - Error - Warning - Log - Info1 - Info2 - General"},
        {true, 0x3F, "Debug - Error - Warning - Log - Info1 - Info2 - General"},
        {true, 0, "Debug"},
        {true, 0xC0, "Debug"},
        {true, kLogGeneral | kLogError, "Debug - Error - General"},
        {true, kLogInfo2 | kLogWarning, "Debug - Warning - Info2"},
        {true, kLogLog | kLogInfo1, "Debug - Log - Info1"},
        {false, 0xFF, "Debug - Deshabilitado"},
        {false, 0, "Debug - Deshabilitado"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DebugView::CaptionFor(c.enabled, c.mask).toStdString(), c.caption) << c.mask;
    }
}

TEST_F(DebugViewTest, QueueHolds2048RecordsAndTheNextEmptiesIt)
{
    DebugView view(m_settings);
    LogNumbered("registro", 2048);
    EXPECT_EQ(view.QueuedCount(), 2048u);
    // This record finds the queue full: the 2048 waiting records are dropped and this one is lost
    // with them.
    TV_Log(kLogInfo1, "uno de más");
    // Emptied, then the overflow message queued again at once (Error is wanted).
    EXPECT_EQ(view.QueuedCount(), 1u);
    view.Flush();
    const QStringList lines = Lines(view);
    ASSERT_EQ(lines.size(), 2);
    // The level tag fills ten characters, three blanks after "(Error)" and one after "(General)",
    // so the times line up.
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("(Error)   "))) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8(kOverflowText))) << lines[0].toStdString();
}

TEST_F(DebugViewTest, OverflowMessageIsDroppedWhenErrorIsNotWanted)
{
    // The overflow message has the level Error, which this mask refuses. The records are then lost
    // with no trace in the window.
    m_settings.SetLevelMask(kLogInfo1);
    DebugView view(m_settings);
    LogNumbered("registro", 2049);
    EXPECT_EQ(view.QueuedCount(), 0u);
    view.Flush();
    EXPECT_TRUE(view.toPlainText().isEmpty());
}

TEST_F(DebugViewTest, A2100RecordSecondShowsTheOverflowAndWhatFollowed)
{
    DebugView view(m_settings);
    LogNumbered("registro", 2100);
    // Records 0 to 2047 fill the queue, 2048 empties it and leaves the overflow message, and 2049
    // to 2099 add 51 more: 52 in all.
    EXPECT_EQ(view.QueuedCount(), 1u + 51u);
    view.Flush();
    EXPECT_EQ(view.QueuedCount(), 0u);

    const QStringList lines = Lines(view);
    ASSERT_EQ(lines.size(), 1 + 51 + 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("(Error)   ")));
    EXPECT_TRUE(lines[0].endsWith(QString::fromUtf8(kOverflowText)));
    for (int i = 0; i < 51; ++i) {
        EXPECT_TRUE(lines[1 + i].endsWith(QStringLiteral(") registro %1").arg(2049 + i)))
            << lines[1 + i].toStdString();
    }
    EXPECT_TRUE(lines.back().isEmpty());
}

TEST_F(DebugViewTest, EachLineIsTheHubsFormatOfTheRecord)
{
    DebugView view(m_settings);
    TV_Log(kLogGeneral, "CComBase::Open - ENTRO");
    view.Flush();
    // The line holds the level, the time to the millisecond, the process and thread ids, and the
    // text. gettid() fits here because the record is logged from this same thread.
    const QString pattern = QStringLiteral("^\\(General\\) \\d\\d:\\d\\d:\\d\\d\\.\\d\\d\\d \\(%1:%2\\) "
                                           "CComBase::Open - ENTRO$")
                                .arg(getpid())
                                .arg(gettid());
    const QStringList lines = Lines(view);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(QRegularExpression(pattern).match(lines[0]).hasMatch()) << lines[0].toStdString();
}

TEST_F(DebugViewTest, NewestBatchOnTopOldestFirstWithinABatch)
{
    DebugView view(m_settings);
    // Flushing an empty queue must not add even a blank line.
    view.Flush();
    EXPECT_TRUE(view.toPlainText().isEmpty());
    LogNumbered("a", 2);
    view.Flush();
    view.Flush(); // nothing queued: nothing changes
    LogNumbered("b", 3);
    view.Flush();

    const QStringList lines = Lines(view);
    // Batch "b" goes in as a block above "a", and its own records keep the order in which they
    // were logged.
    const QStringList tails = {"b 0", "b 1", "b 2", "a 0", "a 1"};
    ASSERT_EQ(lines.size(), tails.size() + 1);
    for (int i = 0; i < tails.size(); ++i) {
        EXPECT_TRUE(lines[i].endsWith(") " + tails[i])) << lines[i].toStdString();
    }
}

TEST_F(DebugViewTest, TextAbove2048LinesIsTrimmedTo1792BeforeTheBatch)
{
    struct Case
    {
        int previousRecords;
        int expectedLines; // text lines after a batch of 5, the empty last line included
    };
    // 2047 records make 2048 lines with the empty last one: not above the limit. 2048 are.
    const Case cases[] = {{2047, 2048 + 5}, {2048, 1793 + 5}};
    // In the second row 2048 records make 2049 lines, so the text is cut to 1792 records plus the
    // empty line, 1793, and the batch makes it 1798. In the first row 2048 lines are left alone
    // and grow to 2053: the limit is tested before the batch is added, so the text may end above
    // it.
    for (const Case& c : cases) {
        DebugView view(m_settings);
        // 2048 records are also the most the queue holds, so the old text still arrives in one
        // flush without an overflow.
        LogNumbered("viejo", c.previousRecords);
        view.Flush();
        ASSERT_EQ(view.document()->blockCount(), c.previousRecords + 1);
        LogNumbered("nuevo", 5);
        view.Flush();

        const QStringList lines = Lines(view);
        ASSERT_EQ(lines.size(), c.expectedLines) << c.previousRecords;
        EXPECT_TRUE(lines[0].endsWith(") nuevo 0"));
        EXPECT_TRUE(lines[4].endsWith(") nuevo 4"));
        EXPECT_TRUE(lines[5].endsWith(") viejo 0"));
        // Take off the 5 new lines, the empty last line and one more for counting from 0: 1798
        // gives 1791. The cut is made at the bottom, so "viejo 1792" to "viejo 2047" are the ones
        // that go.
        const int lastOld = c.expectedLines - 2 - 5; // index of the last old record kept
        EXPECT_TRUE(lines[5 + lastOld].endsWith(QStringLiteral(") viejo %1").arg(lastOld)))
            << lines[5 + lastOld].toStdString();
        EXPECT_TRUE(lines.back().isEmpty());
    }
}

class DebugViewScrollTest : public DebugViewTest
{
protected:
    void SetUp() override
    {
        m_view = std::make_unique<DebugView>(m_settings);
        m_view->resize(500, 200);
        m_view->show();
        LogNumbered("viejo", 300);
        m_view->Flush();
        // The tests below scroll to 100; with a smaller range the scroll bar would clamp that
        // value and they would prove nothing.
        ASSERT_GT(m_view->verticalScrollBar()->maximum(), 150);
    }
    // Looks up the text under a point in the top left corner, which checks what is shown without
    // relying on FirstVisibleLine().
    QString TopLineText() const { return m_view->cursorForPosition(QPoint(1, 1)).block().text(); }

    std::unique_ptr<DebugView> m_view;
};

TEST_F(DebugViewScrollTest, ScrolledDownKeepsShowingTheSameLines)
{
    m_view->verticalScrollBar()->setValue(100);
    ASSERT_EQ(m_view->FirstVisibleLine(), 100);
    const QString top = TopLineText();
    ASSERT_TRUE(top.endsWith(") viejo 100"));

    LogNumbered("nuevo", 10);
    m_view->Flush();
    // Ten lines were inserted above, so the position must move from 100 to 110 for the same text
    // to stay in place.
    EXPECT_EQ(m_view->FirstVisibleLine(), 110);
    EXPECT_EQ(TopLineText(), top);
}

TEST_F(DebugViewScrollTest, AtTheTopShowsTheNewest)
{
    m_view->verticalScrollBar()->setValue(0);
    LogNumbered("nuevo", 10);
    m_view->Flush();
    // Position 0 is the exception to that shift: moving down by ten here would hide the records
    // that just arrived.
    EXPECT_EQ(m_view->FirstVisibleLine(), 0);
    EXPECT_TRUE(TopLineText().endsWith(") nuevo 0")) << TopLineText().toStdString();
}

TEST_F(DebugViewTest, UncheckAllAndAcceptLeavesTheCaptionAloneAndNothingArrives)
{
    m_settings.SetLevelMask(kLogError | kLogInfo2);
    DebugView view(m_settings);
    const auto captions = RecordCaptions(view);

    bool sawDialog = false;
    OnNextModalDialog([&sawDialog](DebugLevelsDialog& dialog) {
        sawDialog = true;
        // The boxes start from the mask.
        EXPECT_TRUE(dialog.LevelBox(kLogError)->isChecked());
        EXPECT_TRUE(dialog.LevelBox(kLogInfo2)->isChecked());
        for (uint32_t level : {kLogWarning, kLogLog, kLogInfo1, kLogGeneral}) {
            EXPECT_FALSE(dialog.LevelBox(level)->isChecked()) << level;
        }
        dialog.UncheckAllButton()->click();
        dialog.AcceptButton()->click();
    });
    view.RunLevelsDialog();
    // The checks on the dialog run inside the callback. Without this flag they could be skipped
    // unnoticed if the dialog never appeared.
    ASSERT_TRUE(sawDialog);

    EXPECT_EQ(m_settings.LevelMask(), 0u);
    // An empty mask is not the same as a disabled window: the caption loses its levels but does
    // not say "Deshabilitado".
    EXPECT_EQ(view.Caption(), QStringLiteral("Debug"));
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Debug"));
    // One acceptance announces the caption once, although several levels changed.
    ASSERT_EQ(captions->size(), 1);
    EXPECT_EQ(captions->front(), QStringLiteral("Debug"));
    EXPECT_EQ(m_scope.Hub().CombinedMask(), 0u);
    EXPECT_FALSE(LogIsWanted(0xFFFFFFFF));
    EXPECT_EQ(view.QueuedCount(), 0u);
}

TEST_F(DebugViewTest, CheckAllAndAcceptWantsTheSixLevels)
{
    m_settings.SetLevelMask(0);
    DebugView view(m_settings);
    OnNextModalDialog([](DebugLevelsDialog& dialog) {
        dialog.CheckAllButton()->click();
        // The dialog knows the six named levels, so ticking all of them gives 0x3F and not the
        // 0xFF that the settings start with. The caption is the same for both.
        EXPECT_EQ(dialog.LevelMask(), 0x3Fu);
        dialog.AcceptButton()->click();
    });
    view.RunLevelsDialog();
    EXPECT_EQ(m_settings.LevelMask(), 0x3Fu);
    EXPECT_EQ(m_scope.Hub().CombinedMask(), 0x3Fu);
    EXPECT_EQ(view.Caption(), kAllLevelsCaption);
}

TEST_F(DebugViewTest, AcceptTakesTheTickedLevelsOnly)
{
    DebugView view(m_settings);
    OnNextModalDialog([](DebugLevelsDialog& dialog) {
        // The boxes start ticked from the initial mask, so they are cleared before the two wanted
        // levels are set.
        dialog.UncheckAllButton()->click();
        dialog.LevelBox(kLogWarning)->setChecked(true);
        dialog.LevelBox(kLogGeneral)->setChecked(true);
        dialog.AcceptButton()->click();
    });
    view.RunLevelsDialog();
    EXPECT_EQ(m_settings.LevelMask(), kLogWarning | kLogGeneral);
    EXPECT_EQ(view.Caption(), QStringLiteral("Debug - Warning - General"));
    TV_Log(kLogInfo1, "no");
    TV_Log(kLogGeneral, "sí");
    EXPECT_EQ(view.QueuedCount(), 1u);
}

TEST_F(DebugViewTest, CancelChangesNothing)
{
    DebugView view(m_settings);
    const auto captions = RecordCaptions(view);
    OnNextModalDialog([](DebugLevelsDialog& dialog) {
        dialog.UncheckAllButton()->click();
        dialog.CancelButton()->click();
    });
    view.RunLevelsDialog();
    // The initial mask has two bits without a box. Cancelling must leave them too, so the dialog's
    // own 0x3F must not be written back.
    EXPECT_EQ(m_settings.LevelMask(), DebugSettings::kInitialLevelMask);
    EXPECT_EQ(m_scope.Hub().CombinedMask(), DebugSettings::kInitialLevelMask);
    EXPECT_EQ(view.Caption(), kAllLevelsCaption);
    EXPECT_EQ(captions->size(), 0);
}

TEST(DebugLevelsDialog, ShowsTheSixLevelsInOrderWithTheButtons)
{
    DebugLevelsDialog dialog(0xFF);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Niveles de Debug"));
    QStringList texts;
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        texts << box->text();
        EXPECT_TRUE(box->isChecked());
    }
    // The boxes say "Info 1" and "Info 2", while the window caption writes both without the blank.
    EXPECT_EQ(texts, (QStringList{"Error", "Warning", "Log", "Info 1", "Info 2", "General"}));
    EXPECT_EQ(dialog.AcceptButton()->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(dialog.CancelButton()->text(), QStringLiteral("Cancelar"));
    EXPECT_EQ(dialog.CheckAllButton()->text(), QStringLiteral("Marcar todos"));
    EXPECT_EQ(dialog.UncheckAllButton()->text(), QStringLiteral("Desmarcar todos"));
    // A level is a single bit; 3 combines two of them and so has no box.
    EXPECT_EQ(dialog.LevelBox(3), nullptr);
}

TEST_F(DebugViewTest, HabilitarOffDisablesTheWindowAndOnAgainRestoresIt)
{
    DebugView view(m_settings);
    const auto captions = RecordCaptions(view);
    {
        // The menu has no parent, so the test owns it. It is built afresh for each use and takes
        // its tick from the view's current state.
        std::unique_ptr<QMenu> menu(view.CreateEditMenu(nullptr));
        QAction* enable = ActionOf(*menu, DebugView::kCmdEnable);
        ASSERT_NE(enable, nullptr);
        EXPECT_EQ(enable->text(), QStringLiteral("&Habilitar"));
        EXPECT_TRUE(enable->isCheckable());
        EXPECT_TRUE(enable->isChecked());
        enable->trigger();
    }
    EXPECT_TRUE(view.Caption().endsWith(QStringLiteral(" - Deshabilitado")));
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Debug - Deshabilitado"));
    ASSERT_EQ(captions->size(), 1);
    // Disabling brings the hub's mask to 0 but must leave the mask in the settings alone: enabling
    // again, further down, restores all the levels from it.
    EXPECT_EQ(m_scope.Hub().CombinedMask(), 0u);
    TV_Log(kLogError, "no llega");
    EXPECT_EQ(view.QueuedCount(), 0u);
    // A record the hub let through before the recomputation is refused by the view itself.
    TV_LogRecord late;
    late.level = kLogError;
    view.OnLog(late);
    EXPECT_EQ(view.QueuedCount(), 0u);

    {
        std::unique_ptr<QMenu> menu(view.CreateEditMenu(nullptr));
        QAction* enable = ActionOf(*menu, DebugView::kCmdEnable);
        EXPECT_FALSE(enable->isChecked());
        enable->trigger();
    }
    EXPECT_EQ(view.Caption(), kAllLevelsCaption);
    EXPECT_EQ(m_scope.Hub().CombinedMask(), DebugSettings::kInitialLevelMask);
    TV_Log(kLogError, "llega");
    EXPECT_EQ(view.QueuedCount(), 1u);
}

TEST_F(DebugViewTest, EditMenuHoldsTheWindowsCommands)
{
    DebugView view(m_settings);
    LogNumbered("linea", 3);
    view.Flush();

    std::unique_ptr<QMenu> menu(view.CreateEditMenu(nullptr));
    QStringList texts;
    for (QAction* action : menu->actions()) {
        // The part of a text after the tab is what the menu shows as the shortcut.
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(texts,
              (QStringList{"&Habilitar", "-", "Co&rtar", "&Copiar\tCtrl+C", "Seleccionar &todo\tCtrl+T",
                           "&Borrar ventana", "-", "&Niveles de debug..."}));
    EXPECT_FALSE(ActionOf(*menu, DebugView::kCmdCut)->isEnabled());
    EXPECT_FALSE(ActionOf(*menu, DebugView::kCmdCopy)->isEnabled()); // nothing selected yet

    ActionOf(*menu, DebugView::kCmdSelectAll)->trigger();
    // Sizes are compared, not texts, because selectedText() returns a paragraph separator where
    // toPlainText() has a line break.
    EXPECT_EQ(view.textCursor().selectedText().size(), view.toPlainText().size());
    // Built after the selection was made, so that its Copy command reflects it.
    std::unique_ptr<QMenu> second(view.CreateEditMenu(nullptr));
    EXPECT_TRUE(ActionOf(*second, DebugView::kCmdCopy)->isEnabled());

    ActionOf(*second, DebugView::kCmdClearAll)->trigger();
    EXPECT_TRUE(view.toPlainText().isEmpty());
    // Clearing must leave the view working: one new record gives its line and the empty last one.
    LogNumbered("otra", 1);
    view.Flush();
    EXPECT_EQ(Lines(view).size(), 2);
}

TEST_F(DebugViewTest, RightClickPopsUpTheEditMenu)
{
    DebugView view(m_settings);
    view.resize(300, 200);
    view.show();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10), view.mapToGlobal(QPoint(10, 10)));
    // The event goes to the viewport, where a scroll area receives its mouse and context-menu
    // events. The handler must open the menu without waiting for a choice, since the checks below
    // need it still open when this call returns.
    QApplication::sendEvent(view.viewport(), &event);
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(ActionOf(*popup, DebugView::kCmdLevels), nullptr);
    // Left open, it would still be the active popup when later tests run.
    popup->close();
}

TEST_F(DebugViewTest, RecordsFromAnotherThreadArrive)
{
    DebugView view(m_settings);
    std::atomic<int> workerTid{0};
    std::thread worker([&workerTid] {
        // The id is taken inside the worker, because gettid() returns the id of the thread that
        // calls it.
        workerTid = gettid();
        LogNumbered("hilo", 100);
    });
    // Joining first means that all 100 records are queued before the flush, so they form one batch
    // in the order 0 to 99.
    worker.join();
    view.Flush();

    const QStringList lines = Lines(view);
    ASSERT_EQ(lines.size(), 101);
    const QString ids = QStringLiteral("(%1:%2) ").arg(getpid()).arg(workerTid.load());
    for (int i = 0; i < 100; ++i) {
        EXPECT_TRUE(lines[i].contains(ids + QStringLiteral("hilo %1").arg(i))) << lines[i].toStdString();
    }
}

TEST_F(DebugViewTest, FlushingWhileTwoThreadsLogLosesNothing)
{
    DebugView view(m_settings);
    constexpr int kPerThread = 1000; // both together stay under the queue limit
    std::atomic<int> finished{0};
    auto work = [&finished](const char* name) {
        LogNumbered(name, kPerThread);
        ++finished;
    };
    std::thread first(work, "uno");
    std::thread second(work, "dos");
    // Flush() touches the widget and so stays on this thread, while the workers do no more than
    // log. Looping until both finish makes it compete with them for the queue.
    while (finished.load() < 2) {
        view.Flush();
    }
    first.join();
    second.join();
    // Records queued after the last flush of the loop are still waiting and need this one.
    view.Flush();

    // Every record of both threads is there exactly once.
    const QStringList lines = Lines(view);
    // 2001 lines stay below the limit of 2048 at which old text is cut, so a missing line would
    // mean a lost record.
    ASSERT_EQ(lines.size(), 2 * kPerThread + 1);
    QSet<QString> seen;
    for (int i = 0; i + 1 < lines.size(); ++i) {
        // Keeps the text after the last ") ", for example "uno 5", without the level, time and
        // ids. A set is used because the threads interleave and newer batches stand on top; with
        // 2000 lines, 2000 distinct texts mean that none is repeated.
        seen.insert(lines[i].section(QStringLiteral(") "), -1));
    }
    EXPECT_EQ(seen.size(), 2 * kPerThread);
    for (int i = 0; i < kPerThread; ++i) {
        EXPECT_TRUE(seen.contains(QStringLiteral("uno %1").arg(i))) << i;
        EXPECT_TRUE(seen.contains(QStringLiteral("dos %1").arg(i))) << i;
    }
}

} // namespace
