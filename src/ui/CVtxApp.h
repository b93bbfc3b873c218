#pragma once

#include "support/Edition.h"

#include <QStringList>

#include <memory>

class CMainFrame;
class TV_LogHubScope;

/// The application object: fixes the edition, reads the settings, loads the program definition, creates
/// the main window and, at exit, writes the settings back.
class CVtxApp
{
public:
    CVtxApp();
    ~CVtxApp();

    /// The start-up sequence; false when the program must end (the reason has been shown where the
    /// user needs one).
    bool InitInstance(const QStringList& arguments);
    /// Writes the settings and releases what start-up created.
    void ExitInstance();

    CMainFrame* MainFrame() const { return m_mainFrame.get(); }

private:
    std::unique_ptr<TV_LogHubScope> m_logHub;
    std::unique_ptr<CMainFrame> m_mainFrame;
    bool m_settingsLoaded = false;
};
