#include "ui/CVtxApp.h"

#include "document/CommandLine.h"
#include "document/Settings.h"
#include "model/ProgramDefinition.h"
#include "support/BuildInfo.h"
#include "support/DebugTrace.h"
#include "support/StringTable.h"
#include "support/TV_LogHub.h"
#include "ui/CMainFrame.h"
#include "ui/EditionDialog.h"
#include "ui/QSettingsStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include <string>
#include <vector>

namespace {

ScreenRect DesktopRect()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return Settings::kDefaultMainWindow;
    }
    QRect r = screen->virtualGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

CVtxApp::CVtxApp() = default;

CVtxApp::~CVtxApp()
{
    ExitInstance();
}

bool CVtxApp::InitInstance(const QStringList& arguments)
{
    // The log hub comes first: everything after it may log.
    m_logHub = std::make_unique<TV_LogHubScope>();

    QSettingsStore store;
    AppSettings().Load(store, DesktopRect());
    m_settingsLoaded = true;

    if (BuildInfo::kDebugBuild) {
        std::string tracePath = DefaultDebugTracePath(QCoreApplication::applicationFilePath().toStdString());
        QDir().mkpath(QFileInfo(QString::fromStdString(tracePath)).absolutePath());
        DebugTraceOpen(true, tracePath.c_str(), tracePath.size());
    }

    std::vector<std::string> args;
    for (const QString& a : arguments) {
        args.push_back(a.toStdString());
    }
    SetRunningEdition(EditionFromArguments(args));
    if (RunningEdition() == Edition::None) {
        EditionDialog dialog(RunningEdition());
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        SetRunningEdition(dialog.SelectedEdition());
    }

    m_mainFrame = std::make_unique<CMainFrame>();
    const ScreenRect& rect = AppSettings().MainWindow();
    m_mainFrame->setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_mainFrame->show();

    ProgramDefinition& definition = ProgramDefinitionInstance();
    if (!definition.IsLoaded()) {
        QMessageBox::critical(m_mainFrame.get(), QString(), QString::fromStdString(LoadText(34100)));
        return false;
    }
    m_mainFrame->setWindowTitle(QString::fromStdString(definition.Title()));
    return true;
}

void CVtxApp::ExitInstance()
{
    if (m_settingsLoaded) {
        if (m_mainFrame) {
            QRect g = m_mainFrame->geometry();
            AppSettings().SetMainWindow({g.left(), g.top(), g.left() + g.width(), g.top() + g.height()});
        }
        QSettingsStore store;
        AppSettings().Save(store);
        m_settingsLoaded = false;
    }
    m_mainFrame.reset();
    m_logHub.reset();
    DebugTraceClose();
}
