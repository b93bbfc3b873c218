/*
 * Carries the program's settings between a Settings object and a SettingsStore, all under one
 * section. Load gives each key its own fallback, so a partly filled store still yields a complete
 * set, and Save writes the same keys in the same order. A MemorySettingsStore records that order,
 * so moving a line here shows in its lists. AppSettings hands out the one object the process
 * shares.
 */
#include "document/Settings.h"

namespace {

int ReadInt(SettingsStore& store, const char* key, int fallback)
{
    return store.ReadInt(Settings::kSection, key).value_or(fallback);
}

// Touching edges count as inside: with a desktop right of 1920, a right of 1920 passes and 1921
// fails.
bool Inside(const ScreenRect& rect, const ScreenRect& desktop)
{
    return rect.left >= desktop.left && rect.top >= desktop.top && rect.right <= desktop.right &&
           rect.bottom <= desktop.bottom;
}

} // namespace

void Settings::Load(SettingsStore& store, const ScreenRect& desktop)
{
    ScreenRect rect;
    rect.left = ReadInt(store, "MainWndTopX", kDefaultMainWindow.left);
    rect.top = ReadInt(store, "MainWndTopY", kDefaultMainWindow.top);
    rect.right = ReadInt(store, "MainWndBottomX", kDefaultMainWindow.right);
    rect.bottom = ReadInt(store, "MainWndBottomY", kDefaultMainWindow.bottom);
    // The edges are judged together, so a single one off the desktop drops the whole stored
    // rectangle. The default is taken without this test.
    m_mainWindow = Inside(rect, desktop) ? rect : kDefaultMainWindow;
    m_comMode = ReadInt(store, "ComMode", kSerialCable);
    m_comPort = ReadInt(store, "COM", 1);
    m_tapiDevice = ReadInt(store, "TAPIDevice", 0);
    m_tapiAddress = store.ReadText(kSection, "TAPIAddress").value_or("");
    m_equipment = ReadInt(store, "Equipo", 1);
    m_confWndTopX = ReadInt(store, "ConfWndTopX", 43);
    m_confWndTopY = ReadInt(store, "ConfWndTopY", 22);
    m_cmdShow = ReadInt(store, "CmdShow", 1);
    m_stopBits = ReadInt(store, "STOPBITS", 1);
    // Kept beside the older values, which keep their meaning.
    m_comDevice = store.ReadText(kSection, "COMDevice").value_or("");
    // Any nonzero number turns this on, and Save writes it back as 1, so a stored 5 becomes 1.
    m_verifyAfterSend = ReadInt(store, "VerifySend", 1) != 0;
}

void Settings::Save(SettingsStore& store) const
{
    store.WriteInt(kSection, "MainWndTopX", m_mainWindow.left);
    store.WriteInt(kSection, "MainWndTopY", m_mainWindow.top);
    store.WriteInt(kSection, "MainWndBottomX", m_mainWindow.right);
    store.WriteInt(kSection, "MainWndBottomY", m_mainWindow.bottom);
    store.WriteInt(kSection, "ComMode", m_comMode);
    store.WriteInt(kSection, "COM", m_comPort);
    store.WriteInt(kSection, "TAPIDevice", m_tapiDevice);
    store.WriteText(kSection, "TAPIAddress", m_tapiAddress);
    store.WriteInt(kSection, "Equipo", m_equipment);
    store.WriteInt(kSection, "ConfWndTopX", m_confWndTopX);
    store.WriteInt(kSection, "ConfWndTopY", m_confWndTopY);
    store.WriteInt(kSection, "CmdShow", m_cmdShow);
    store.WriteInt(kSection, "STOPBITS", m_stopBits);
    store.WriteText(kSection, "COMDevice", m_comDevice);
    store.WriteInt(kSection, "VerifySend", m_verifyAfterSend ? 1 : 0);
}

Settings& AppSettings()
{
    // Built on the first call and kept from then on; callers change it through the reference.
    static Settings settings;
    return settings;
}
