#pragma once

#include "document/SettingsStore.h"

#include <string>

/// A screen rectangle in pixels: left, top, right and bottom edges.
struct ScreenRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ScreenRect&) const = default;
};

/// The program's persistent settings: read once at start-up, changed by the windows that own them while
/// the program runs, and all written back at exit, in section "Settings" of the store.
class Settings
{
public:
    static constexpr const char* kSection = "Settings";
    static constexpr ScreenRect kDefaultMainWindow{0, 0, 640, 480};

    /// Communication medium.
    static constexpr int kSerialCable = 1;
    static constexpr int kModem = 2;
    /// The built-in controller simulator in the program itself: no real controller is connected.
    static constexpr int kSimulator = 3;

    /// Reads every value in the program's order; absent values take their defaults, and a main-window
    /// rectangle that reaches outside `desktop` falls back to 0, 0, 640, 480.
    void Load(SettingsStore& store, const ScreenRect& desktop);
    /// Writes every value, in the same order as Load reads them.
    void Save(SettingsStore& store) const;

    const ScreenRect& MainWindow() const { return m_mainWindow; }
    void SetMainWindow(const ScreenRect& rect) { m_mainWindow = rect; }
    int ComMode() const { return m_comMode; }
    void SetComMode(int mode) { m_comMode = mode; }
    int ComPort() const { return m_comPort; }
    void SetComPort(int port) { m_comPort = port; }
    /// A serial device path chosen instead of a port number ("/dev/ttyUSB0"); empty: the `COM` number
    /// names the port.
    const std::string& ComDevice() const { return m_comDevice; }
    void SetComDevice(const std::string& device) { m_comDevice = device; }
    int StopBits() const { return m_stopBits; }
    void SetStopBits(int stopBits) { m_stopBits = stopBits; }
    int TapiDevice() const { return m_tapiDevice; }
    void SetTapiDevice(int device) { m_tapiDevice = device; }
    const std::string& TapiAddress() const { return m_tapiAddress; }
    void SetTapiAddress(const std::string& number) { m_tapiAddress = number; }
    int Equipment() const { return m_equipment; }
    void SetEquipment(int equipment) { m_equipment = equipment; }
    int ConfWndTopX() const { return m_confWndTopX; }
    void SetConfWndTopX(int x) { m_confWndTopX = x; }
    int ConfWndTopY() const { return m_confWndTopY; }
    void SetConfWndTopY(int y) { m_confWndTopY = y; }
    int CmdShow() const { return m_cmdShow; }
    void SetCmdShow(int show) { m_cmdShow = show; }
    /// Whether a sent configuration is read back and compared.
    bool VerifyAfterSend() const { return m_verifyAfterSend; }
    void SetVerifyAfterSend(bool verify) { m_verifyAfterSend = verify; }

private:
    ScreenRect m_mainWindow = kDefaultMainWindow;
    int m_comMode = kSerialCable;
    int m_comPort = 1;
    int m_stopBits = 1;
    int m_tapiDevice = 0;
    std::string m_tapiAddress;
    int m_equipment = 1;
    int m_confWndTopX = 43;
    int m_confWndTopY = 22;
    int m_cmdShow = 1;
    std::string m_comDevice;
    bool m_verifyAfterSend = true;
};

/// The process-wide settings, read at start-up and written at exit by the programs.
Settings& AppSettings();
