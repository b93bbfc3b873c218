#include "ui/CVtxApp.h"

#include "comm/CComunicaciones.h"
#include "comm/transport/QtEventQueue.h"
#include "comm/transport/Telephony.h"
#include "document/CommandLine.h"
#include "document/Settings.h"
#include "model/ProgramDefinition.h"
#include "support/BuildInfo.h"
#include "support/DebugTrace.h"
#include "support/StringTable.h"
#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"
#include "support/TV_LogHub.h"
#include "ui/CMainFrame.h"
#include "ui/CommController.h"
#include "ui/DialogButtonStyle.h"
#include "ui/EditionDialog.h"
#include "ui/QSettingsStore.h"
#include "ui/QtCommandHost.h"
#include "ui/UiText.h"
#include "ui/comm/ModemLineWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int kDefinitionMissingText = 34100;
// Arguments are cut to this many bytes, as the command line has always been read.
constexpr qsizetype kMaxArgumentBytes = 1023;

ScreenRect DesktopRect()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) {
        return Settings::kDefaultMainWindow;
    }
    const QRect r = screen->virtualGeometry();
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

// The help library of the original program is not part of this one; its single start-up call keeps its
// place and arguments and does nothing.
void HelpLibraryStartup(const QString& /*helpFile*/, int /*flags*/) {}

std::vector<std::string> SplitArguments(const QStringList& arguments)
{
    std::vector<std::string> args;
    for (const QString& a : arguments) {
        QByteArray bytes = a.toUtf8();
        if (bytes.size() > kMaxArgumentBytes) {
            // Never in the middle of a character.
            qsizetype cut = kMaxArgumentBytes;
            while (cut > 0 && (static_cast<unsigned char>(bytes[cut]) & 0xC0) == 0x80) {
                --cut;
            }
            bytes.truncate(cut);
        }
        args.push_back(bytes.toStdString());
    }
    return args;
}

} // namespace

CVtxApp::CVtxApp() = default;

CVtxApp::~CVtxApp()
{
    ExitInstance();
}

QString CVtxApp::HelpFilePath()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    return program.dir().filePath(program.completeBaseName() + QStringLiteral(".hlp"));
}

bool CVtxApp::InitInstance(const QStringList& arguments)
{
    // 1. The log hub comes first: everything after it may log.
    m_logHub = std::make_unique<TV_LogHubScope>();
    // 2. The help library's start-up call.
    HelpLibraryStartup(HelpFilePath(), 0);
    // One look for the buttons of every dialog, the first one (the edition's) included.
    DialogButtonStyle::Install();

    // 5-6. The settings and the recent files (the main window reads those).
    {
        QSettingsStore store;
        AppSettings().Load(store, DesktopRect());
        m_settingsLoaded = true;
    }
    // 7. The packet trace, in debug builds only.
    if (BuildInfo::kDebugBuild) {
        std::string tracePath = DefaultDebugTracePath(QCoreApplication::applicationFilePath().toStdString());
        QDir().mkpath(QFileInfo(QString::fromStdString(tracePath)).absolutePath());
        DebugTraceOpen(true, tracePath.c_str(), tracePath.size());
    }

    // 9-11. The edition: from the extension of the one file given, else asked.
    const std::vector<std::string> args = SplitArguments(arguments);
    SetRunningEdition(Edition::None);
    SetRunningEdition(EditionFromArguments(args));
    if (RunningEdition() == Edition::None) {
        EditionDialog dialog(RunningEdition());
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        SetRunningEdition(dialog.SelectedEdition());
    }

    // The communication layer lives for the whole run; the main window gives it its port (12-14).
    m_queue = std::make_unique<QtEventQueue>();
    m_host = std::make_unique<QtCommandHost>();
    m_comm = std::make_unique<CComunicaciones>(*m_queue, *m_host);
    m_mainFrame = std::make_unique<CMainFrame>(m_comm.get());
    m_mainFrame->setAcceptDrops(true);
    if (m_shownHandler) {
        QObject::connect(m_mainFrame.get(), &CMainFrame::FirstShown, m_mainFrame.get(), m_shownHandler);
    }
    m_host->SetParentWindow(m_mainFrame.get());
    CommController* comm = &m_mainFrame->Comm();
    m_host->SetIndicatorHandlers([comm](bool on) { comm->SetTxIndicator(on); },
                                 [comm](bool on) { comm->SetRxIndicator(on); });
    m_host->SetMessageDetail([comm](const std::string& text) { return comm->MessageDetail(text); });

    // 14. The telephony layer, with the program listening to the line's events.
    try {
        Telephony::Instance().Init(CommController::ModemLineDevices());
        Telephony::Instance().Register(&comm->LineWatch());
        m_telephonyStarted = true;
    } catch (const TV_BaseExc& e) {
        ShowMessage(m_mainFrame.get(), DisplayText(e.Text()), QMessageBox::Critical);
        return false;
    }

    // 15. The stored rectangle places the window's frame, shown the normal way (not as the last run left
    // it).
    const ScreenRect& rect = AppSettings().MainWindow();
    m_mainFrame->PlaceFrame(QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    m_mainFrame->show();

    // 16. The program definition of the edition.
    ProgramDefinition& definition = ProgramDefinitionInstance();
    if (!definition.IsLoaded()) {
        ShowMessage(m_mainFrame.get(), DisplayText(LoadText(kDefinitionMissingText)), QMessageBox::Critical);
        return false;
    }
    // 17. Its title names the window and the program's messages.
    const QString title = ToQString(definition.Title());
    SetMessageCaption(title);
    m_mainFrame->setWindowTitle(title);
    m_mainFrame->CreateDocument(RunningEdition(), definition);

    // 18. The job of the command line; a failure is shown and the program goes on.
    const std::string job = JobFileArgument(args);
    if (!job.empty()) {
        try {
            m_mainFrame->OpenDocumentFile(QString::fromStdString(job));
        } catch (const std::exception& e) {
            ShowMessage(m_mainFrame.get(), DisplayText(e.what()), QMessageBox::Critical);
        }
    }
    return true;
}

void CVtxApp::ExitInstance()
{
    if (m_settingsLoaded) {
        QSettingsStore store;
        AppSettings().Save(store);
        m_settingsLoaded = false;
    }
    if (m_telephonyStarted) {
        m_telephonyStarted = false;
        // Each step on its own: a failure is of no use to anyone at exit, and one that fails to stop
        // listening leaves the layer up.
        bool unregistered = false;
        try {
            Telephony::Instance().Unregister(&m_mainFrame->Comm().LineWatch());
            unregistered = true;
        } catch (const std::exception& e) {
            TV_Log(kLogError, "CVtxApp::ExitInstance - %s", e.what());
        }
        if (unregistered) {
            try {
                Telephony::Instance().Shutdown();
            } catch (const std::exception& e) {
                TV_Log(kLogError, "CVtxApp::ExitInstance - %s", e.what());
            }
        }
    }
    m_mainFrame.reset();
    m_comm.reset();
    m_host.reset();
    m_queue.reset();
    m_logHub.reset();
    DebugTraceClose();
}
