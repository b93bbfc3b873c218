// The main window's child frames: opening and closing the job's views, the menus that follow the
// active one, and the run-time view menus.

#include "ui/CMainFrame.h"

#include "comm/CComunicaciones.h"
#include "support/TextFormat.h"
#include "ui/CChildFrame.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandIds.h"
#include "ui/UiText.h"
#include "ui/ViewFactory.h"

#include <QAction>
#include <QMdiArea>
#include <QMenu>

namespace {

// Text ids of the run-time items. Those with %d go through TextPrintf with the car number; the
// others are read as they are with TableText.
constexpr int kConfigCoordinatorItem = 35300; // "&Coordinador"
constexpr int kConfigCarItem = 35301;         // "Cabina &%d"
constexpr int kLabelCoordinatorItem = 35310;  // "&Coordinador"
constexpr int kLabelExternalItem = 35311;     // "&Externas"
constexpr int kLabelCarItem = 35312;          // "Cabina &%d"

} // namespace

// Fills both view menus for the job's layout. With two cars, a coordinator and external calls, the
// first menu gets kFirstConfigView + 0, 1 and 2, and the second gets kFirstLabelView,
// kExternalLabelView and kExternalLabelView + 1 and 2.
void CMainFrame::RebuildViewMenus(int carCount, bool hasCoordinator, bool hasExternalCalls)
{
    m_configViews->clear();
    m_labelViews->clear();
    // Clearing a menu deletes the actions it owns, so the list must be emptied too before
    // UpdateCommandUi walks it.
    m_viewMenuActions.clear();
    auto add = [this](QMenu* menu, int id, const QString& text) {
        QAction* action = MakeCommandAction(id, text, menu);
        action->setStatusTip(TableText(id));
        menu->addAction(action);
        m_viewMenuActions.push_back(action);
    };
    if (hasCoordinator) {
        add(m_configViews, Cmd::kFirstConfigView, TableText(kConfigCoordinatorItem));
    }
    for (int n = 1; n <= carCount; ++n) {
        // Offset 0 stays reserved for the coordinator even when there is none, so a car's id
        // depends only on its number.
        add(m_configViews, Cmd::kFirstConfigView + n, ToQString(TextPrintf(kConfigCarItem, n)));
    }
    if (hasCoordinator) {
        add(m_labelViews, Cmd::kFirstLabelView, TableText(kLabelCoordinatorItem));
    }
    if (hasExternalCalls) {
        add(m_labelViews, Cmd::kExternalLabelView, TableText(kLabelExternalItem));
    }
    for (int n = 1; n <= carCount; ++n) {
        // Cars count from kExternalLabelView, not from kFirstLabelView, whether or not the
        // external item was added.
        add(m_labelViews, Cmd::kExternalLabelView + n, ToQString(TextPrintf(kLabelCarItem, n)));
    }
    UpdateCommandUi();
}

// ---------------------------------------------------------------------------------------------------
// Child frames

int CMainFrame::ResourceOf(const CChildFrame* frame) const
{
    if (!frame) {
        return Res::kMainFrame;
    }
    const int id = frame->ViewCommandId();
    if (id == CChildFrame::kDebugFrame) {
        return Res::kDebug;
    }
    if (id >= Cmd::kFirstConfigView && id <= Cmd::kLastConfigView) {
        return Res::kConfigReport;
    }
    if (id >= Cmd::kFirstLabelView && id <= Cmd::kLastLabelView) {
        return Res::kLabel;
    }
    return Res::kDiagram;
}

CChildFrame* CMainFrame::FindFrame(int viewCommandId) const
{
    for (const QPointer<CChildFrame>& frame : m_frames) {
        // A QPointer turns null when its frame is destroyed, so stale entries are skipped.
        if (frame && frame->ViewCommandId() == viewCommandId) {
            return frame;
        }
    }
    return nullptr;
}

// Returns a separate list, so a caller can close frames while looping although OnFrameClosing
// erases them from m_frames.
std::vector<CChildFrame*> CMainFrame::JobFrames() const
{
    std::vector<CChildFrame*> frames;
    for (const QPointer<CChildFrame>& frame : m_frames) {
        if (frame && frame->IsJobFrame()) {
            frames.push_back(frame);
        }
    }
    return frames;
}

CChildFrame* CMainFrame::ActiveFrame() const
{
    // The active window is null while the area lacks the focus; the current one is still known
    // then.
    QMdiSubWindow* window = m_mdi->activeSubWindow();
    if (!window) {
        window = m_mdi->currentSubWindow();
    }
    auto* frame = qobject_cast<CChildFrame*>(window);
    // A frame on its way out no longer counts.
    for (const QPointer<CChildFrame>& open : m_frames) {
        if (open == frame) {
            return frame;
        }
    }
    return nullptr;
}

CChildFrame* CMainFrame::AddFrame(int viewCommandId, QWidget* view, bool maximised)
{
    auto* frame = new CChildFrame(viewCommandId);
    frame->setWidget(view);
    frame->setWindowIcon(windowIcon());
    // The guard runs CanCloseFrame, which may ask the user about unsaved changes.
    frame->SetCloseGuard([this](CChildFrame& closing) { return CanCloseFrame(closing); });
    connect(frame, &CChildFrame::FrameClosing, this, &CMainFrame::OnFrameClosing);
    // Listed before it is shown, because OnSubWindowActivated treats a frame missing from m_frames
    // as none at all.
    m_frames.emplace_back(frame);
    m_mdi->addSubWindow(frame);
    if (maximised) {
        frame->showMaximized();
    } else {
        frame->show();
    }
    m_mdi->setActiveSubWindow(frame);
    // Called directly so that the menus already fit the new frame when this method returns.
    OnSubWindowActivated(frame);
    return frame;
}

// Needs m_doc to be set: it is used here without a test.
CChildFrame* CMainFrame::OpenDiagramFrame()
{
    QWidget* view = ViewFactory::CreateDiagramView(*m_doc, nullptr);
    CChildFrame* frame = AddFrame(Cmd::kDiagramView, view);
    frame->setWindowTitle(m_doc->DiagramCaption());
    return frame;
}

void CMainFrame::CloseJobFrames()
{
    // While this is set, OnFrameClosing leaves the document open when the last job frame goes.
    m_replacingJob = true;
    for (CChildFrame* frame : JobFrames()) {
        frame->CloseWithoutAsking();
    }
    m_replacingJob = false;
}

bool CMainFrame::CanCloseFrame(CChildFrame& frame)
{
    if (!frame.IsJobFrame() || !m_doc) {
        return true;
    }
    // The last view of the job closes the job: the save-changes question first.
    for (CChildFrame* other : JobFrames()) {
        // With two job views open, the first closes without a question; the second finds no other
        // and gets the answer of SaveModified.
        if (other != &frame) {
            return true;
        }
    }
    return m_doc->SaveModified();
}

void CMainFrame::OnFrameClosing(CChildFrame* frame)
{
    // Erased first, so that JobFrames and ActiveFrame below no longer count the closing frame.
    // Entries already null go with it.
    std::erase_if(m_frames, [frame](const QPointer<CChildFrame>& f) { return !f || f == frame; });
    if (frame->ViewCommandId() == Cmd::kDiagramView) {
        // Without the diagram the selector offers every controller again.
        FillEquipmentSelector(true, 6);
    }
    if (frame->IsJobFrame() && !m_replacingJob && JobFrames().empty() && m_doc) {
        m_doc->Close();
    }
    QMdiSubWindow* next = m_mdi->currentSubWindow();
    // The area may still name the closing frame as current. Null then makes OnSubWindowActivated
    // look for a listed frame, and without one the main window's own menus return.
    OnSubWindowActivated(next == frame ? nullptr : next);
}

void CMainFrame::OnSubWindowActivated(QMdiSubWindow* window)
{
    auto* frame = qobject_cast<CChildFrame*>(window);
    if (!frame) {
        // The area loses its active window while a dialog or another program has the focus; the menus
        // stay those of the current frame.
        frame = ActiveFrame();
    }
    // The area can still report a frame that OnFrameClosing has taken off the list; it must not
    // bring its menus back.
    if (frame && !std::any_of(m_frames.begin(), m_frames.end(),
                              [frame](const QPointer<CChildFrame>& f) { return f == frame; })) {
        frame = nullptr;
    }
    SetMenuResource(ResourceOf(frame));
    // The zoom pane belongs to the active label view; any other view leaves it empty.
    if (!frame || !frame->IsLabelFrame()) {
        SetPaneTextById(Pane::kZoom, QString());
    }
    UpdateCommandUi();
}

void CMainFrame::OnDocumentUpdated()
{
    if (m_comm && m_doc) {
        m_comm->SetJobOpen(m_doc->IsOpen());
    }
    UpdateCommandUi();
}
