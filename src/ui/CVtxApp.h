#pragma once

#include "support/Edition.h"

#include <QStringList>

#include <functional>
#include <memory>

class CComunicaciones;
class CMainFrame;
class QtCommandHost;
class QtEventQueue;
class TV_LogHubScope;

/// The application object: creates the log hub, reads the settings, fixes the edition (from the
/// command line or by asking), creates the communication layer and the main window, loads the program
/// definition and opens a job given on the command line. At exit it writes the settings back and
/// releases what start-up created, in the reverse order.
class CVtxApp
{
public:
    CVtxApp();
    ~CVtxApp();
    CVtxApp(const CVtxApp&) = delete;
    CVtxApp& operator=(const CVtxApp&) = delete;

    /// The start-up sequence on the program's arguments (the program itself first); false when the
    /// program must end (the reason has been shown where the user needs one).
    bool InitInstance(const QStringList& arguments);
    /// Writes the settings and releases what start-up created. Safe to call twice.
    void ExitInstance();

    /// Called once, when the main window is first shown (start-up measurements).
    void SetShownHandler(std::function<void()> handler) { m_shownHandler = std::move(handler); }

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }
    CComunicaciones* Communication() const { return m_comm.get(); }

    /// The path the help-library start-up call receives: the program's path with the help extension.
    static QString HelpFilePath();

private:
    std::unique_ptr<TV_LogHubScope> m_logHub;
    std::unique_ptr<QtEventQueue> m_queue;
    std::unique_ptr<QtCommandHost> m_host;
    std::unique_ptr<CComunicaciones> m_comm;
    std::unique_ptr<CMainFrame> m_mainFrame;
    std::function<void()> m_shownHandler;
    bool m_settingsLoaded = false;
    /// The telephony layer was started and the program listens to its line events.
    bool m_telephonyStarted = false;
};
