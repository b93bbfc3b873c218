/*
 * Checks the small helpers of the user interface one by one, without a main window: pictures, text
 * conversion, the event queue, the status bar and the recent file list. Each test builds its own
 * objects. The queue does its work only while an event loop runs, so its test supplies one, and
 * the file list goes through the stored settings, which its test empties first.
 */
#include "UiTestSupport.h"

#include "comm/transport/QtEventQueue.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CommandTable.h"
#include "ui/Icons.h"
#include "ui/RecentFileList.h"
#include "ui/UiText.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QProgressBar>

#include <string>
#include <vector>

namespace {

TEST(IconsTest, EveryPictureTheProgramDrawsIsCompiledIn)
{
    std::vector<std::string> names = {
        "coordinator", "car_controller", "car_controller_large", "external_calls", "led_on", "led_off", "key",
        "lock",        "vtx73"};
    // Adds the commands' pictures to the fixed names, so a new command with an icon is covered
    // without a change here. A null icon means the command has none.
    for (const CommandSpec& command : CommandTable()) {
        if (command.icon) {
            names.emplace_back(command.icon);
        }
    }
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Icons::Exists(name));
        EXPECT_TRUE(Icons::NaturalSize(name).isValid());
        // A picture may have a valid size and still draw nothing, so the pixels are searched until
        // one is not fully transparent.
        const QImage image = Icons::Render(name, QSize(16, 16)).toImage();
        // Something is drawn.
        bool painted = false;
        for (int y = 0; y < image.height() && !painted; ++y) {
            for (int x = 0; x < image.width() && !painted; ++x) {
                painted = qAlpha(image.pixel(x, y)) != 0;
            }
        }
        EXPECT_TRUE(painted);
        EXPECT_FALSE(Icons::Icon(name).isNull());
    }
    EXPECT_FALSE(Icons::Exists("nothing"));
    EXPECT_TRUE(Icons::Icon("nothing").isNull());
}

// Either order of carriage return and line feed counts as one break, and a lone carriage return at
// the end vanishes. Menu texts lose the shortcut after the tab and the closing dots, but "S.A."
// keeps its own full stop; a doubled ampersand stands for a real one.
TEST(UiTextTest, MessagesAndMenuTextsReadAsAWindowShowsThem)
{
    EXPECT_EQ(DisplayText("uno. \n\rdos\r\ntres\r"), QStringLiteral("uno. \ndos\ntres"));
    EXPECT_EQ(PlainMenuText(QStringLiteral("Guardar &como...")), QStringLiteral("Guardar como"));
    EXPECT_EQ(PlainMenuText(QStringLiteral("&Nuevo\tCtrl+N")), QStringLiteral("Nuevo"));
    EXPECT_EQ(PlainMenuText(QStringLiteral("&Acerca de Tarvelo S.A. ...")),
              QStringLiteral("Acerca de Tarvelo S.A."));
    EXPECT_EQ(PlainMenuText(QStringLiteral("A && B")), QStringLiteral("A & B"));
}

TEST(QtEventQueueTest, RunsPostedWorkInOrderAndTimersUnlessStopped)
{
    QtEventQueue queue;
    std::vector<int> ran;
    QEventLoop loop;
    queue.Post([&] { ran.push_back(1); });
    queue.Post([&] { ran.push_back(2); });
    const TimerId stopped = queue.StartTimer(0, [&] { ran.push_back(99); });
    queue.StartTimer(5, [&] {
        ran.push_back(3);
        // A timer may start another from its own work.
        queue.StartTimer(0, [&] {
            ran.push_back(4);
            loop.quit();
        });
    });
    // Stopped before the loop first runs, so 99 must not appear even though its delay is 0.
    // Stopping kNoTimer has no effect.
    queue.StopTimer(stopped);
    queue.StopTimer(kNoTimer);
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Ends the loop after five seconds if the fourth step never comes, so the test fails instead
    // of hanging.
    guard.start(5000);
    loop.exec();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(queue.PendingTimers(), 0u);
}

TEST(PaneStatusBarTest, PanesSwitchTheirPictureWithTheirState)
{
    CPaneStatusBar bar;
    bar.SetIndicators({{102, QStringLiteral("100%"), 30}, {104, QStringLiteral("TX"), 10}},
                      QStringLiteral("Preparado"));
    // Two indicators make three panes, because pane 0 holds the message and answers to command 0.
    // Command 104 is the second indicator, hence index 2.
    EXPECT_EQ(bar.PaneCount(), 3);
    EXPECT_EQ(bar.CommandToIndex(0), 0);
    EXPECT_EQ(bar.CommandToIndex(104), 2);
    EXPECT_EQ(bar.CommandToIndex(999), -1);
    EXPECT_EQ(bar.PaneText(0), QStringLiteral("Preparado"));
    // A pane of no picture kind shows no picture, whatever its names.
    bar.SetPaneImages(2, QStringLiteral("led_on"), QStringLiteral("led_off"));
    bar.SetPaneKind(2, 0);
    EXPECT_EQ(bar.PaneImage(2), QString());
    // Kind and alignment are combined in one value. The picture names given earlier were kept
    // while the kind was 0, so they show up now.
    bar.SetPaneKind(2, CPaneStatusBar::kKindBitmap | CPaneStatusBar::kAlignHCenter);
    EXPECT_EQ(bar.PaneImage(2), QStringLiteral("led_on"));
    bar.SetPaneEnabled(2, false);
    EXPECT_EQ(bar.PaneImage(2), QStringLiteral("led_off"));
    // A progress pane has its bar, other kinds none.
    bar.SetPaneKind(1, CPaneStatusBar::kKindProgress);
    EXPECT_NE(bar.PaneProgress(1), nullptr);
    bar.SetPaneKind(1, CPaneStatusBar::kKindText);
    EXPECT_EQ(bar.PaneProgress(1), nullptr);
    bar.SetPaneText(1, QStringLiteral("75%"));
    EXPECT_EQ(bar.PaneText(1), QStringLiteral("75%"));
    // Painting every kind does not fail.
    bar.resize(400, 24);
    bar.show();
    bar.repaint();
}

// Adding 2 again moves it to the front instead of repeating it: 3, 2, 1 becomes 2, 3, 1. After 4
// the list is full, and 5 pushes out 1, the oldest.
TEST(RecentFileListTest, KeepsFourDistinctEntriesNewestFirst)
{
    uitest::ClearSettings();
    RecentFileList list;
    for (const char* path : {"/a/1.e73", "/a/2.e73", "/a/3.e73", "/a/2.e73", "/a/4.e73", "/a/5.e73"}) {
        list.Add(QString::fromLatin1(path));
    }
    EXPECT_EQ(list.Files(), (QStringList{"/a/5.e73", "/a/4.e73", "/a/2.e73", "/a/3.e73"}));
    list.Remove(QStringLiteral("/a/4.e73"));
    list.Save();
    RecentFileList loaded;
    loaded.Load();
    EXPECT_EQ(loaded.Files(), (QStringList{"/a/5.e73", "/a/2.e73", "/a/3.e73"}));
    // The index counts from 0 but the menu counts from 1, so entry 1 is shown as number 2.
    EXPECT_EQ(loaded.MenuText(1), QStringLiteral("&2 /a/2.e73"));
}

} // namespace
