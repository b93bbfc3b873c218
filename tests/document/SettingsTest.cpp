/*
 * Checks how settings are loaded from and saved to a store kept in memory, then how the program's
 * arguments select an edition and a job file. Each settings test builds its own store and loads a
 * Settings from it, so no stored value passes from one test to the next. Load also takes the
 * desktop rectangle, because a stored main window is accepted only if it lies within it. The
 * command-line cases need no store: they pass argument lists to two free functions and compare
 * both results.
 */
#include "document/Settings.h"
#include "document/MemorySettingsStore.h"

#include <gtest/gtest.h>

namespace {
// Left, top, right, bottom. The last two are edges, and a window that reaches exactly 1920 and
// 1080 still counts as inside.
const ScreenRect kDesktop{0, 0, 1920, 1080};
// Load and Save are both compared with this whole list, so a key that is added, dropped or moved
// in either one makes the order test fail.
const std::vector<std::string> kOrder = {"MainWndTopX", "MainWndTopY", "MainWndBottomX", "MainWndBottomY",
                                         "ComMode",     "COM",         "TAPIDevice",     "TAPIAddress",
                                         "Equipo",      "ConfWndTopX", "ConfWndTopY",    "CmdShow",
                                         "STOPBITS",    "COMDevice",   "VerifySend"};
} // namespace

TEST(Settings, DefaultsWithoutStoredValues)
{
    MemorySettingsStore store;
    Settings settings;
    settings.Load(store, kDesktop);
    EXPECT_EQ(settings.MainWindow(), (ScreenRect{0, 0, 640, 480}));
    EXPECT_EQ(settings.ComMode(), Settings::kSerialCable);
    EXPECT_EQ(settings.ComPort(), 1);
    EXPECT_EQ(settings.StopBits(), 1);
    EXPECT_EQ(settings.TapiDevice(), 0);
    EXPECT_EQ(settings.TapiAddress(), "");
    EXPECT_EQ(settings.Equipment(), 1);
    EXPECT_EQ(settings.ConfWndTopX(), 43);
    EXPECT_EQ(settings.ConfWndTopY(), 22);
    EXPECT_EQ(settings.CmdShow(), 1);
    EXPECT_EQ(settings.ComDevice(), "");
    EXPECT_TRUE(settings.VerifyAfterSend());
}

TEST(Settings, ReadAndWriteInTheProgramsOrder)
{
    MemorySettingsStore store;
    Settings settings;
    settings.Load(store, kDesktop);
    // The store is empty, so this also shows that Load asks for each key even when none exists.
    EXPECT_EQ(store.ReadOrder(), kOrder);
    settings.Save(store);
    EXPECT_EQ(store.WriteOrder(), kOrder);
    for (const auto& [key, value] : store.Values()) {
        EXPECT_EQ(key.first, "Settings");
    }
}

TEST(Settings, StoredValuesSurviveARoundTrip)
{
    MemorySettingsStore store;
    Settings first;
    // Every value set here differs from its default, such as port 3 against 1 and equipment 0
    // against 1, so a value lost on the way would show.
    first.SetMainWindow({10, 20, 810, 620});
    first.SetComMode(Settings::kModem);
    first.SetComPort(3);
    first.SetStopBits(2);
    first.SetTapiDevice(1);
    first.SetTapiAddress("011 4555-1234");
    first.SetEquipment(0);
    first.SetConfWndTopX(100);
    first.SetConfWndTopY(200);
    first.SetCmdShow(3);
    first.Save(store);

    // A second object is used so that the values can only have come through the store.
    Settings second;
    second.Load(store, kDesktop);
    EXPECT_EQ(second.MainWindow(), (ScreenRect{10, 20, 810, 620}));
    EXPECT_EQ(second.ComMode(), Settings::kModem);
    EXPECT_EQ(second.ComPort(), 3);
    EXPECT_EQ(second.StopBits(), 2);
    EXPECT_EQ(second.TapiDevice(), 1);
    EXPECT_EQ(second.TapiAddress(), "011 4555-1234");
    EXPECT_EQ(second.Equipment(), 0);
    EXPECT_EQ(second.ConfWndTopX(), 100);
    EXPECT_EQ(second.ConfWndTopY(), 200);
    EXPECT_EQ(second.CmdShow(), 3); // recorded and written back, whatever the window is shown with
}

TEST(Settings, MainWindowOutsideTheDesktopFallsBack)
{
    struct Case
    {
        ScreenRect stored;
        ScreenRect expected;
    };
    // A rectangle is kept whole or replaced whole, never clipped: a right edge of 2000 gives 640
    // by 480 at the origin, not a window cut at 1920.
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},   // exactly the desktop
        {{100, 50, 900, 700}, {100, 50, 900, 700}}, // inside
        {{-1, 0, 640, 480}, {0, 0, 640, 480}},      // left of the desktop
        {{0, -5, 640, 480}, {0, 0, 640, 480}},      // above
        {{200, 0, 2000, 480}, {0, 0, 640, 480}},    // right edge beyond the desktop's
        {{0, 0, 640, 1081}, {0, 0, 640, 480}},      // bottom edge below
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        store.WriteInt("Settings", "MainWndTopX", c.stored.left);
        store.WriteInt("Settings", "MainWndTopY", c.stored.top);
        store.WriteInt("Settings", "MainWndBottomX", c.stored.right);
        store.WriteInt("Settings", "MainWndBottomY", c.stored.bottom);
        Settings settings;
        settings.Load(store, kDesktop);
        EXPECT_EQ(settings.MainWindow(), c.expected)
            << c.stored.left << "," << c.stored.top << "," << c.stored.right << "," << c.stored.bottom;
    }
}

TEST(Settings, UnreadableNumberTakesTheDefault)
{
    MemorySettingsStore store;
    // Text under a numeric key must give the default 1, not the 0 that a plain conversion would
    // yield.
    store.WriteText("Settings", "COM", "tres");
    Settings settings;
    settings.Load(store, kDesktop);
    EXPECT_EQ(settings.ComPort(), 1);
}

#include "document/CommandLine.h"

TEST(CommandLine, EditionAndFileFromTheArguments)
{
    struct Case
    {
        std::vector<std::string> arguments;
        Edition edition;
        std::string file;
    };
    // The edition comes from the exact lower-case extension, while the file depends on there being
    // one argument after the program name.
    const std::vector<Case> cases = {
        {{"vtx73", "/obras/Obra 00005.o73"}, Edition::BAS, "/obras/Obra 00005.o73"},
        {{"vtx73", "torre.a73"}, Edition::HV, "torre.a73"},
        {{"vtx73", "torre.d73"}, Edition::MDX, "torre.d73"},
        {{"vtx73", "TORRE.A73"}, Edition::None, "TORRE.A73"}, // asks, then still opens the file
        {{"vtx73", "torre.73"}, Edition::None, "torre.73"},
        {{"vtx73", "torre.o7"}, Edition::None, "torre.o7"},
        {{"vtx73", ".e73"}, Edition::None, ".e73"},       // the only dot is the first character
        {{"vtx73", "a.e73", "b.e73"}, Edition::None, ""}, // two files: ask, open none
        {{"vtx73"}, Edition::None, ""},
        {{"vtx73", "/carpeta.e73/obra"}, Edition::None, "/carpeta.e73/obra"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EditionFromArguments(c.arguments), c.edition) << c.arguments.back();
        EXPECT_EQ(JobFileArgument(c.arguments), c.file) << c.arguments.back();
    }
}
