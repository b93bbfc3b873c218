// The command handlers of the main window: what the command table runs when the active view does not
// take a command.

#include "ui/CMainFrame.h"

#include "comm/CComunicaciones.h"
#include "document/Settings.h"
#include "model/ProgramDefinition.h"
#include "support/Edition.h"
#include "support/StringTable.h"
#include "support/TV_BaseExc.h"
#include "ui/AboutDialog.h"
#include "ui/CChildFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CToolBarEx.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandIds.h"
#include "ui/ControllerModelDialog.h"
#include "ui/DebugView.h"
#include "ui/JobNumberDialog.h"
#include "ui/UiText.h"
#include "ui/ViewFactory.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QUrl>
#include <QWhatsThis>

namespace {

constexpr int kClearConfigurationQuestion = 35400;
constexpr const char* kAllFilesFilter = "Todos los archivos (*.*)";

// The filter of the job-file dialogs: the edition's two entries, then every file.
QString JobFileFilter()
{
    QStringList entries;
    for (const FileFilterEntry& entry : EditionFileFilter(RunningEdition())) {
        QString text = ToQString(entry.description);
        if (!text.contains(QLatin1Char('('))) {
            text += QStringLiteral(" (%1)").arg(ToQString(entry.pattern));
        }
        entries.append(text);
    }
    entries.append(QString::fromUtf8(kAllFilesFilter));
    return entries.join(QStringLiteral(";;"));
}

// Where the program's manual may be: installed beside the program's data, or in a build's source tree.
QString FindManual()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        programDir.filePath(QStringLiteral("../share/doc/vtx73/manual.html")),
        programDir.filePath(QStringLiteral("../share/doc/vtx73/MANUAL.md")),
        programDir.filePath(QStringLiteral("../share/doc/vtx73/README.md")),
        programDir.filePath(QStringLiteral("../../docs/MANUAL.md")),
        programDir.filePath(QStringLiteral("../../README.md")),
    };
    for (const QString& candidate : candidates) {
        if (QFileInfo::exists(candidate)) {
            return QFileInfo(candidate).absoluteFilePath();
        }
    }
    return {};
}

} // namespace

QString CMainFrame::NotAvailableText()
{
    return QStringLiteral("Esta función todavía no está disponible en esta versión.");
}

void CMainFrame::ShowNotAvailable()
{
    ShowMessage(this, NotAvailableText(), QMessageBox::Information);
}

void CMainFrame::ShowException(const std::exception& error)
{
    auto* base = dynamic_cast<const TV_BaseExc*>(&error);
    ShowMessage(this, DisplayText(base ? base->Text() : std::string(error.what())), QMessageBox::Critical);
}

// ---------------------------------------------------------------------------------------------------
// File

void CMainFrame::OnNew(int /*id*/)
{
    if (!m_doc) {
        return;
    }
    JobNumberDialog dialog(JobDocument::ProposedJobNumber(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    JobDocument::SetProposedJobNumber(dialog.Number());
    if (m_doc->IsOpen() && !m_doc->SaveModified()) {
        return;
    }
    // The new job takes the place of the old one and of its views.
    CloseJobFrames();
    m_doc->NewJob(dialog.Number());
    OpenDiagramFrame();
}

void CMainFrame::OnOpen(int /*id*/)
{
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), QString(), JobFileFilter());
    if (!path.isEmpty()) {
        OpenDocumentFile(path);
    }
}

bool CMainFrame::OpenDocumentFile(const QString& path)
{
    if (!m_doc) {
        return false;
    }
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (m_doc->IsOpen() &&
        QFileInfo(ToQString(m_doc->Document().PathName())).absoluteFilePath() == absolute) {
        // The job is open already: its window comes forward.
        if (CChildFrame* frame = FindFrame(Cmd::kDiagramView)) {
            m_mdi->setActiveSubWindow(frame);
        } else if (!JobFrames().empty()) {
            m_mdi->setActiveSubWindow(JobFrames().front());
        }
        return true;
    }
    if (m_doc->IsOpen() && !m_doc->SaveModified()) {
        return false;
    }
    if (!m_doc->Open(absolute)) {
        return false;
    }
    CloseJobFrames();
    OpenDiagramFrame();
    return true;
}

void CMainFrame::OnSave(int /*id*/)
{
    m_doc->Save();
}

void CMainFrame::OnSaveAs(int /*id*/)
{
    m_doc->SaveAs();
}

void CMainFrame::OnSaveCopyIn(int /*id*/)
{
    m_doc->SaveCopyIn();
}

void CMainFrame::OnPrintSetup(int /*id*/)
{
    QPageSetupDialog dialog(&Printer(), this);
    dialog.exec();
}

void CMainFrame::OnExit(int /*id*/)
{
    close();
}

// ---------------------------------------------------------------------------------------------------
// Job and views

void CMainFrame::OnConfiguration(int /*id*/)
{
    // HOOK(configuration sheet): the complete-configuration sheet opens here on a copy of the job, then
    // m_doc->Document().ApplyConfiguration() and UpdateModifiedFlags().
    ShowNotAvailable();
}

void CMainFrame::OnControllerView(int id)
{
    if (!m_doc || !m_doc->IsOpen()) {
        return;
    }
    // A view that is open already comes forward; it is never opened twice.
    if (CChildFrame* frame = FindFrame(id)) {
        if (frame->isMinimized()) {
            frame->showNormal();
        }
        m_mdi->setActiveSubWindow(frame);
        return;
    }
    int model = 0;
    if (id >= Cmd::kFirstCarLabelView && id <= Cmd::kLastLabelView) {
        ControllerModelDialog dialog(this);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        model = dialog.SelectedModel();
    }
    QWidget* view = id <= Cmd::kLastConfigView ? ViewFactory::CreateConfigView(*m_doc, id, nullptr)
                                               : ViewFactory::CreateLabelView(*m_doc, id, model, nullptr);
    CChildFrame* frame = AddFrame(id, view);
    if (model != 0) {
        frame->SetModel(model);
    }
    frame->setWindowTitle(TableText(id));
}

void CMainFrame::OnToggleBar(int id)
{
    if (id == Cmd::kToolBar) {
        m_toolBar->setVisible(!m_toolBar->isVisible());
    } else {
        m_statusBar->setVisible(!m_statusBar->isVisible());
    }
}

void CMainFrame::OnDebugWindow(int /*id*/)
{
    if (CChildFrame* frame = FindFrame(CChildFrame::kDebugFrame)) {
        // Left maximised when it was, restored otherwise, and brought to the top.
        if (frame->isMaximized()) {
            frame->show();
        } else {
            frame->showNormal();
        }
        m_mdi->setActiveSubWindow(frame);
        frame->raise();
        return;
    }
    QWidget* view = ViewFactory::CreateDebugView(nullptr);
    CChildFrame* frame = AddFrame(CChildFrame::kDebugFrame, view, false);
    if (auto* debugView = qobject_cast<DebugView*>(view)) {
        frame->setWindowTitle(debugView->Caption());
        connect(debugView, &DebugView::CaptionChanged, frame, &QWidget::setWindowTitle);
    }
}

// ---------------------------------------------------------------------------------------------------
// Communication

void CMainFrame::OnOptions(int /*id*/)
{
    // HOOK(communication dialogs): "Opciones" opens here and then installs the port it describes.
    ShowNotAvailable();
}

void CMainFrame::OnReceiveConfiguration(int /*id*/)
{
    if (!m_doc) {
        return;
    }
    try {
        bool newJob = false;
        const JobDocument::ReceiveResult result = m_doc->Receive(AppSettings().Equipment(), newJob);
        if (result == JobDocument::ReceiveResult::Received && newJob) {
            CloseJobFrames();
            OpenDiagramFrame();
        }
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

void CMainFrame::OnSendConfiguration(int /*id*/)
{
    if (!m_doc || !m_doc->IsOpen()) {
        return;
    }
    try {
        m_doc->Send(AppSettings().Equipment());
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

void CMainFrame::OnReceiveVersion(int /*id*/)
{
    // HOOK(communication dialogs): the version request and "Resultado de la comunicación".
    ShowNotAvailable();
}

void CMainFrame::OnChangeAccessCode(int /*id*/)
{
    // HOOK(communication dialogs): "Cambio de código de acceso", then the change command.
    ShowNotAvailable();
}

void CMainFrame::OnRecords(int /*id*/)
{
    // HOOK(communication dialogs): the event records dialog.
    ShowNotAvailable();
}

void CMainFrame::OnClearConfiguration(int /*id*/)
{
    if (!m_comm || !AskYesNo(this, TableText(kClearConfigurationQuestion))) {
        return;
    }
    try {
        m_comm->BorrarConfiguracion();
    } catch (const std::exception& e) {
        ShowException(e);
    }
}

void CMainFrame::OnDial(int /*id*/)
{
    // HOOK(modem): the dialing dialog "Marcando".
    ShowNotAvailable();
}

void CMainFrame::OnHangUp(int /*id*/)
{
    // HOOK(modem): hangs the modem up.
    ShowNotAvailable();
}

// ---------------------------------------------------------------------------------------------------
// Window and help

void CMainFrame::OnArrange(int id)
{
    if (id == Cmd::kCascade) {
        m_mdi->cascadeSubWindows();
        return;
    }
    // Horizontal tiling stacks the windows one above the other, vertical puts them side by side.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : m_mdi->subWindowList()) {
        if (window->isVisible() && !window->isMinimized()) {
            windows.append(window);
        }
    }
    if (windows.isEmpty()) {
        return;
    }
    const QRect area = m_mdi->viewport()->rect();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        window->showNormal();
        if (id == Cmd::kTileHorizontal) {
            const int top = area.height() * i / count;
            window->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
        } else {
            const int left = area.width() * i / count;
            window->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
        }
    }
}

void CMainFrame::OnNextPane(int id)
{
    if (id == Cmd::kNextPane) {
        m_mdi->activateNextSubWindow();
    } else {
        m_mdi->activatePreviousSubWindow();
    }
}

void CMainFrame::OnHelp(int /*id*/)
{
    const QString manual = FindManual();
    if (manual.isEmpty() || !QDesktopServices::openUrl(QUrl::fromLocalFile(manual))) {
        ShowMessage(this, QStringLiteral("No se encontró el manual del programa."), QMessageBox::Information);
    }
}

void CMainFrame::OnContextHelp(int /*id*/)
{
    QWhatsThis::enterWhatsThisMode();
}

void CMainFrame::OnAbout(int /*id*/)
{
    const ProgramDefinition& definition = m_definition ? *m_definition : ProgramDefinitionInstance();
    AboutDialog dialog(definition, this);
    dialog.exec();
}

void CMainFrame::OnAboutCompany(int /*id*/)
{
    CompanyAboutDialog dialog(this);
    dialog.exec();
}
