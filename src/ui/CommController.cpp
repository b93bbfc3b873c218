/*
 * Runs the user's device commands and keeps the status bar in step with them. A command handler
 * first checks what it needs and asks its questions, then passes the work to RunCommand or
 * RunCheckedCommand. These catch exceptions, show the closing note, refresh the panes and emit the
 * signals around the command. Comparing with a file needs no controller and goes past that path.
 * The communication layer, the document and the status bar may each be null, so they are tested
 * before use.
 */
#include "ui/CommController.h"

#include "comm/CComunicaciones.h"
#include "comm/CommandNote.h"
#include "comm/CommandResult.h"
#include "comm/JobDeviceAdapter.h"
#include "comm/Port.h"
#include "comm/transport/DescribedSerialPorts.h"
#include "comm/transport/QtEventQueue.h"
#include "document/Settings.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/Edition.h"
#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"
#include "ui/CMainFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandIds.h"
#include "ui/UiText.h"
#include "ui/comm/ChangeAccessCodeDialog.h"
#include "ui/comm/EventRecordsDialog.h"
#include "ui/comm/JobComparison.h"
#include "ui/comm/ModemLineWatch.h"
#include "ui/comm/SimulatorLine.h"
#include "ui/comm/VersionResultDialog.h"

#include <QFileDialog>
#include <QWidget>

#include <optional>

namespace {

constexpr int kClearConfigurationQuestion = 35400;

} // namespace

CommController::CommController(CComunicaciones* comm, QWidget* window)
    : m_comm(comm), m_window(window), m_comparison(std::make_unique<JobComparison>(comm, window)),
      m_lineWatch(new ModemLineWatch(window, this)), m_portLister(DescribedSerialPorts)
{
    // The line's state decides which of dialling and hanging up is enabled. It is told once every receiver
    // of the line event has heard it, the modem's port among them.
    connect(m_lineWatch, &ModemLineWatch::ConnectedChanged, this, &CommController::PortStateChanged,
            Qt::QueuedConnection);
    // Without a communication layer the object still exists, but there is no device adapter and no
    // equipment is selected.
    if (m_comm) {
        m_jobDevice = std::make_unique<JobDeviceAdapter>(*m_comm);
        // The equipment the commands address, as stored.
        if (!m_comm->SeleccionarControlador(AppSettings().Equipment())) {
            ShowMessage(m_window, QStringLiteral("Error inicializando las comunicaciones"));
        }
    }
}

CommController::~CommController()
{
    // The simulator's port answers through this object's queue: it does not stay behind it.
    if (m_comm && IsSimulatorLine()) {
        // An exception leaving a destructor would end the program, so the failure is only logged.
        try {
            m_comm->AsignarPuerto(nullptr);
        } catch (const TV_BaseExc& e) {
            TV_Log(kLogError, "CommController - %s", e.Text().c_str());
        }
    }
}

void CommController::SetJobOpen(bool open)
{
    if (m_comm) {
        m_comm->SetJobOpen(open);
    }
}

void CommController::SetStatusBar(CPaneStatusBar* bar)
{
    // The panes are brought up to date at once, as the bar may arrive after the state they show.
    // With a null bar the indicator updates do nothing.
    m_statusBar = bar;
    UpdateSimulatorNotice();
    UpdateIndicators();
}

// ---------------------------------------------------------------------------------------------------
// The status-bar panes

int CommController::AccessMark() const
{
    // Yields 2 for locked, 1 for granted and 0 for neither or for no communication layer. Locked
    // is tested first and so wins over granted.
    if (m_comm && m_comm->Access().Locked()) {
        return 2;
    }
    return m_comm && m_comm->Access().Granted() ? 1 : 0;
}

void CommController::SetLineIndicator(int paneId, bool on)
{
    if (!m_statusBar) {
        return;
    }
    const int index = m_statusBar->CommandToIndex(paneId);
    m_statusBar->SetPaneEnabled(index, on);
    // At once: the packet is being written or read now.
    if (QWidget* pane = m_statusBar->PaneWidget(index)) {
        // repaint() paints before it returns, whereas update() would wait for the event loop.
        pane->repaint();
    }
}

void CommController::SetTxIndicator(bool on)
{
    // The state is remembered even without a status bar, so that UpdateIndicators can put it back
    // later.
    m_txOn = on;
    SetLineIndicator(Pane::kTx, on);
}

void CommController::SetRxIndicator(bool on)
{
    m_rxOn = on;
    SetLineIndicator(Pane::kRx, on);
}

void CommController::UpdateIndicators()
{
    if (!m_statusBar) {
        return;
    }
    // The access pane: the lock after too many refused codes, the key while access is granted.
    const int access = m_statusBar->CommandToIndex(Pane::kAccess);
    const int mark = AccessMark();
    if (mark != 0) {
        m_statusBar->SetPaneKind(access, CPaneStatusBar::kKindBitmap | CPaneStatusBar::kAlignHCenter);
        // One pane serves both pictures: mark 1 enables it for the key, mark 2 disables it for the
        // lock.
        m_statusBar->SetPaneEnabled(access, mark == 1);
    } else {
        m_statusBar->SetPaneKind(access, 0);
    }
    // The line LEDs, only while there is an open port.
    const bool portOpen = PortOpen();
    const std::pair<int, bool> leds[] = {{Pane::kTx, m_txOn}, {Pane::kRx, m_rxOn}};
    for (const auto& [id, on] : leds) {
        const int index = m_statusBar->CommandToIndex(id);
        // With the port closed the kind is 0 and no LED bitmap is set, though the on/off state is
        // still stored in the pane.
        m_statusBar->SetPaneKind(index,
                                 portOpen ? CPaneStatusBar::kKindBitmap | CPaneStatusBar::kAlignHCenter : 0);
        m_statusBar->SetPaneEnabled(index, on);
    }
}

// ---------------------------------------------------------------------------------------------------
// The device commands

void CommController::ShowException(const std::exception& error)
{
    // The program's own exceptions carry their message in Text(); others are shown with what().
    auto* base = dynamic_cast<const TV_BaseExc*>(&error);
    ShowMessage(m_window, DisplayText(base ? base->Text() : std::string(error.what())),
                QMessageBox::Critical);
}

// For work that reports failure by throwing or through LastResult: returning true leaves the
// decision about the note to those, and -1 names the note after the last command run.
void CommController::RunCommand(const std::function<void()>& work)
{
    RunCheckedCommand(
        [&work] {
            work();
            return true;
        },
        -1);
}

// Runs `work` synchronously between CommandStarted and CommandEnded. `work` returns whether a
// success note is due; `noteKind` names the command in the note, or is negative to take the last
// one run. Standard exceptions are shown here and not passed on, so the closing steps still
// follow.
void CommController::RunCheckedCommand(const std::function<bool()>& work, int noteKind)
{
    // Access and port state are noted beforehand, because their signals are emitted only when the
    // command changed them.
    const int accessBefore = AccessMark();
    const bool openBefore = PortOpen();
    // LastResult alone could still describe an earlier command. With 7 runs before and 7 after,
    // nothing ran and no note appears; with 8, the result belongs to this command.
    const unsigned runsBefore = m_comm ? m_comm->RunCount() : 0;
    emit CommandStarted();
    bool endedWell = false;
    try {
        endedWell = work();
    } catch (const std::exception& e) {
        ShowException(e);
    }
    // A command that ran and ended well says so for a few seconds.
    if (endedWell && m_comm && m_comm->RunCount() != runsBefore &&
        m_comm->LastResult() == CommandResult::Ok && m_statusBar) {
        // A verified send ends with a read-back, so LastKind could name a receive; the kind passed
        // in keeps the note about the send.
        const int kind = noteKind >= 0 ? noteKind : m_comm->LastKind();
        m_statusBar->showMessage(ToQString(CommandNote(kind, m_comm->Controlador())), kNoteMs);
    }
    UpdateIndicators();
    // Listeners hear that the command has ended, with the panes already current, before they hear
    // of a changed access or port state.
    emit CommandEnded();
    if (AccessMark() != accessBefore) {
        emit AccessChanged();
    }
    if (PortOpen() != openBefore) {
        emit PortStateChanged();
    }
}

void CommController::OnReceiveConfiguration(int /*id*/)
{
    if (!m_doc) {
        return;
    }
    // Capturing this local by reference works because RunCommand finishes the work before it
    // returns.
    bool newJob = false;
    RunCommand([this, &newJob] {
        const JobDocument::ReceiveResult result = m_doc->Receive(AppSettings().Equipment(), newJob);
        newJob = newJob && result == JobDocument::ReceiveResult::Received;
    });
    // Emitted after RunCommand, so whoever reacts to the new job finds the command already closed.
    if (newJob) {
        emit NewJobReceived();
    }
}

void CommController::OnSendConfiguration(int /*id*/)
{
    if (!m_doc || !m_doc->IsOpen()) {
        return;
    }
    RunCheckedCommand(
        [this] {
            const int equipment = AppSettings().Equipment();
            // The send and its read-back go over one opening of the line.
            std::optional<CComunicaciones::PortHold> hold;
            if (m_comm) {
                // The hold lasts until the lambda is left, by a return or by an exception, and so
                // covers the verification too.
                hold.emplace(*m_comm);
            }
            // A send that did not succeed skips the read-back and shows no success note.
            if (m_doc->Send(equipment) != JobDocument::SendResult::Sent) {
                return false;
            }
            // With verification on, the send counts only when the controller gives back what it was sent.
            return !AppSettings().VerifyAfterSend() || m_comparison->VerifySend(m_doc->Job(), equipment);
        },
        static_cast<int>(CComunicaciones::Kind::SendConfiguration));
}

void CommController::OnReceiveVersion(int /*id*/)
{
    if (!m_comm) {
        return;
    }
    VersionInfo info;
    bool received = false;
    RunCommand([this, &info, &received] { received = m_comm->PedirInfo(info); });
    // A failed request has shown its message already.
    if (received) {
        VersionResultDialog result(info, m_window);
        result.exec();
    }
}

void CommController::OnChangeAccessCode(int /*id*/)
{
    if (!m_comm) {
        return;
    }
    ChangeAccessCodeDialog dialog(m_window);
    // The code is asked before the command starts, so cancelling emits no command signals.
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const int code = dialog.NewCode();
    RunCommand([this, code] { m_comm->CambiarCodigo(code); });
}

void CommController::OnRecords(int /*id*/)
{
    if (!m_comm) {
        return;
    }
    // With no document attached, the program-wide definition is used instead.
    const ProgramDefinition& definition =
        m_doc ? m_doc->Document().Definition() : ProgramDefinitionInstance();
    EventRecordsDialog dialog(*m_comm, definition, SelectedEquipment(), m_window);
    // Commands started from inside the dialog take the same path as those of the menus, with the
    // same error messages, panes and signals.
    dialog.SetCommandRunner([this](const std::function<void()>& work) { RunCommand(work); });
    // Help goes through the main frame's dispatcher, so it is set only when the window is a
    // CMainFrame.
    if (auto* frame = qobject_cast<CMainFrame*>(m_window)) {
        dialog.SetHelp([frame] { frame->Dispatch(Cmd::kHelp); });
    }
    dialog.exec();
}

void CommController::OnClearConfiguration(int /*id*/)
{
    // The null test comes first, so no confirmation is asked when there is nothing to send the
    // command with.
    if (!m_comm || !AskYesNo(m_window, TableText(kClearConfigurationQuestion))) {
        return;
    }
    RunCommand([this] { m_comm->BorrarConfiguracion(); });
}

void CommController::OnCompareWithController(int /*id*/)
{
    if (!m_comm || !m_doc || !m_doc->IsOpen()) {
        return;
    }
    // The differences window says what was done: no note of a receive, since nothing was taken over.
    RunCheckedCommand(
        [this] {
            m_comparison->CompareWithController(m_doc->Job(), AppSettings().Equipment());
            return false;
        },
        -1);
}

void CommController::OnCompareWithFile(int /*id*/)
{
    if (!m_doc || !m_doc->IsOpen()) {
        return;
    }
    // Qt expects the filters in one string separated by ";;", as in "A (*.a);;B (*.b)".
    QStringList filters;
    for (const FileFilterEntry& entry : EditionFileFilter(m_doc->Job().GetEdition())) {
        filters.append(ToQString(entry.description));
    }
    const QString path =
        QFileDialog::getOpenFileName(m_window, PlainMenuText(TableText(Cmd::kCompareWithFileText)), QString(),
                                     filters.join(QStringLiteral(";;")));
    // An empty path means that the user cancelled the dialog.
    if (!path.isEmpty()) {
        CompareWithFile(path);
    }
}

// The open job is checked again because this can be called with a path directly, without the file
// dialog.
void CommController::CompareWithFile(const QString& path)
{
    if (!m_doc || !m_doc->IsOpen()) {
        return;
    }
    // No device command runs here, so there are no command signals or notes, and exceptions have
    // to be caught on the spot.
    try {
        m_comparison->CompareWithFile(m_doc->Job(), path, *m_doc);
    } catch (const std::exception& e) {
        ShowException(e);
    }
}
