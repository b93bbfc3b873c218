// The command handlers of the main window: what the command table runs when the active view does not
// take a command.

#include "ui/CMainFrame.h"

#include "document/Settings.h"
#include "model/ProgramDefinition.h"
#include "support/Edition.h"
#include "support/StringTable.h"
#include "ui/AboutDialog.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CToolBarEx.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandIds.h"
#include "ui/FrameManager.h"
#include "ui/HelpKeyFilter.h"
#include "ui/HelpTopics.h"
#include "ui/HelpWindow.h"
#include "ui/JobNumberDialog.h"
#include "ui/UiText.h"
#include "ui/sheet/CConfigSheet.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QWhatsThis>

namespace {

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

} // namespace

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
    m_frames->CloseJobFrames();
    m_doc->NewJob(dialog.Number());
    m_frames->ShowNewJob();
}

void CMainFrame::OnOpen(int /*id*/)
{
    const QString folder = m_doc ? m_doc->CurrentFolder() : QString();
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Abrir"), folder, JobFileFilter());
    if (path.isEmpty()) {
        return;
    }
    if (m_doc) {
        m_doc->UseFolder(QFileInfo(path).absolutePath());
    }
    OpenDocumentFile(path);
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
        m_frames->ShowJob();
        return true;
    }
    if (m_doc->IsOpen() && !m_doc->SaveModified()) {
        return false;
    }
    if (!m_doc->Open(absolute)) {
        return false;
    }
    m_frames->ShowNewJob();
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
    if (!m_doc || !m_doc->IsOpen()) {
        return;
    }
    // The document's refresh rebuilds the views and the view menus after each apply; the selector follows
    // the sheet's controllers.
    CConfigSheet sheet(m_doc->Document(), this);
    sheet.SetHelp([this] { OnHelp(Cmd::kHelp); });
    connect(&sheet, &CConfigSheet::EquipmentChanged, m_frames.get(), &FrameManager::FillEquipmentSelector);
    sheet.exec();
    // The selector may have shown the sheet's unapplied copy: it lists the document's controllers again.
    m_frames->FillEquipmentSelector(m_doc->WithCoordinator(), m_doc->CarCount());
}

void CMainFrame::OnToggleBar(int id)
{
    if (id == Cmd::kToolBar) {
        m_toolBar->setVisible(!m_toolBar->isVisible());
    } else {
        m_statusBar->setVisible(!m_statusBar->isVisible());
    }
}

HelpWindow& CMainFrame::Help()
{
    if (!m_helpWindow) {
        m_helpWindow = std::make_unique<HelpWindow>();
        m_helpKeys->SetHelpWindow(m_helpWindow.get());
    }
    return *m_helpWindow;
}

void CMainFrame::ShowHelp(QWidget* asking)
{
    Help().ShowPage(HelpTopics::PageOf(asking, m_frames->ActiveFrame()), asking);
}

void CMainFrame::OnHelp(int /*id*/)
{
    // The dialog the user is in when there is one (its "Ayuda" button lands here), else this window.
    QWidget* asking = QApplication::activeModalWidget();
    if (!asking) {
        asking = QApplication::activeWindow();
    }
    if (!asking || asking == m_helpWindow.get()) {
        asking = this;
    }
    ShowHelp(asking);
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
