#include "ui/FrameManager.h"

#include "document/Settings.h"
#include "ui/CChildFrame.h"
#include "ui/CVtxDoc.h"
#include "ui/CommController.h"
#include "ui/CommandIds.h"
#include "ui/ControllerModelDialog.h"
#include "ui/DebugView.h"
#include "ui/UiText.h"
#include "ui/ViewFactory.h"

#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

constexpr int kCoordinatorName = 500; // "Coordinador"; 500 + N "Controlador de cabina N"
constexpr int kMaxCars = 6;

} // namespace

FrameManager::FrameManager(QMdiArea& area, CommController& comm, QWidget* window)
    : m_area(area), m_comm(comm), m_window(window)
{
    connect(&m_area, &QMdiArea::subWindowActivated, this, &FrameManager::OnSubWindowActivated);
}

FrameManager::~FrameManager()
{
    // The views go before the document they show; nobody hears of it any more.
    blockSignals(true);
    // Deleting frames changes the area's active window, which would otherwise call
    // OnSubWindowActivated on a half-destroyed manager.
    disconnect(&m_area, nullptr, this, nullptr);
    for (const QPointer<CChildFrame>& frame : m_frames) {
        if (frame) {
            disconnect(frame, nullptr, this, nullptr);
            delete frame.data();
        }
    }
    m_frames.clear();
}

void FrameManager::SetSelector(QComboBox* selector)
{
    m_selector = selector;
    // activated is emitted for a choice by the user, not for setCurrentIndex, so refilling the
    // list does not store or address an equipment.
    connect(m_selector, &QComboBox::activated, this, &FrameManager::OnEquipmentSelected);
}

// ---------------------------------------------------------------------------------------------------
// Finding frames

bool FrameManager::IsOpen(const CChildFrame* frame) const
{
    // Only the pointers are compared. A frame that OnFrameClosing has removed counts as closed
    // even while its widget still exists.
    return frame && std::any_of(m_frames.begin(), m_frames.end(),
                                [frame](const QPointer<CChildFrame>& f) { return f == frame; });
}

CChildFrame* FrameManager::FindFrame(int viewCommandId) const
{
    for (const QPointer<CChildFrame>& frame : m_frames) {
        if (frame && frame->ViewCommandId() == viewCommandId) {
            return frame;
        }
    }
    return nullptr;
}

std::vector<CChildFrame*> FrameManager::JobFrames() const
{
    // The result is a separate vector, so a caller can close the frames while walking it although
    // OnFrameClosing erases from m_frames.
    std::vector<CChildFrame*> frames;
    for (const QPointer<CChildFrame>& frame : m_frames) {
        if (frame && frame->IsJobFrame()) {
            frames.push_back(frame);
        }
    }
    return frames;
}

CChildFrame* FrameManager::ActiveFrame() const
{
    QMdiSubWindow* window = m_area.activeSubWindow();
    // activeSubWindow() is null while the area's window lacks the focus; currentSubWindow() still
    // names the frame last in use.
    if (!window) {
        window = m_area.currentSubWindow();
    }
    auto* frame = qobject_cast<CChildFrame*>(window);
    // A frame on its way out no longer counts.
    return IsOpen(frame) ? frame : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Opening and closing

CChildFrame* FrameManager::AddFrame(int viewCommandId, QWidget* view, bool maximised)
{
    auto* frame = new CChildFrame(viewCommandId);
    frame->setWidget(view);
    if (m_window) {
        frame->setWindowIcon(m_window->windowIcon());
    }
    // The guard captures this manager and gives CanCloseFrame's answer when the frame asks whether
    // it may close.
    frame->SetCloseGuard([this](CChildFrame& closing) { return CanCloseFrame(closing); });
    connect(frame, &CChildFrame::FrameClosing, this, &FrameManager::OnFrameClosing);
    // The frame is listed before it is added and shown, because the activation signals this causes
    // pass through IsOpen, which would report an unlisted frame as null.
    m_frames.emplace_back(frame);
    m_area.addSubWindow(frame);
    if (maximised) {
        frame->showMaximized();
    } else {
        frame->show();
    }
    m_area.setActiveSubWindow(frame);
    emit FramesChanged();
    // Called directly so that ActiveFrameChanged goes out even if the area emitted no activation
    // of its own. Both signals precede the title and model that callers set on the returned frame,
    // so slots cannot count on them yet.
    OnSubWindowActivated(frame);
    return frame;
}

CChildFrame* FrameManager::OpenDiagramFrame()
{
    // Needs a document: m_doc is used here without a null check.
    QWidget* view = ViewFactory::CreateDiagramView(*m_doc, nullptr);
    CChildFrame* frame = AddFrame(Cmd::kDiagramView, view);
    frame->setWindowTitle(m_doc->DiagramCaption());
    return frame;
}

void FrameManager::Activate(CChildFrame* frame)
{
    // Making a frame active does not restore it from its minimised state, so that is done first.
    if (frame->isMinimized()) {
        frame->showNormal();
    }
    m_area.setActiveSubWindow(frame);
}

void FrameManager::ShowJob()
{
    if (CChildFrame* frame = FindFrame(Cmd::kDiagramView)) {
        m_area.setActiveSubWindow(frame);
    } else if (!JobFrames().empty()) {
        m_area.setActiveSubWindow(JobFrames().front());
    }
}

void FrameManager::ShowNewJob()
{
    // The document must already hold the new job. The old views go first, so that the diagram
    // opened next is not closed along with them.
    CloseJobFrames();
    OpenDiagramFrame();
    // Whatever the closing frames did to the selector, it lists the job now in the document.
    RefillEquipmentSelector();
}

void FrameManager::CloseJobFrames()
{
    // Keeps OnFrameClosing from closing the document when the last old view goes, since the
    // document already belongs to the new job.
    m_replacingJob = true;
    for (CChildFrame* frame : JobFrames()) {
        frame->CloseWithoutAsking();
    }
    m_replacingJob = false;
}

void FrameManager::CloseAllFrames()
{
    m_replacingJob = true;
    // Walks a copy because OnFrameClosing erases from m_frames during the loop. The copied
    // QPointers turn null if a frame is deleted meanwhile, hence the test.
    for (const QPointer<CChildFrame>& frame : std::vector<QPointer<CChildFrame>>(m_frames)) {
        if (frame) {
            frame->CloseWithoutAsking();
        }
    }
    m_replacingJob = false;
}

bool FrameManager::CanCloseFrame(CChildFrame& frame)
{
    // The debug window, or any frame while there is no document, closes without a question.
    if (!frame.IsJobFrame() || !m_doc) {
        return true;
    }
    // The last view of the job closes the job: the save-changes question first.
    for (CChildFrame* other : JobFrames()) {
        // The closing frame is still in the list here. With a diagram and one other view open,
        // closing either finds the other and returns true; closing the one that remains finds none
        // and reaches SaveModified().
        if (other != &frame) {
            return true;
        }
    }
    return m_doc->SaveModified();
}

void FrameManager::OnFrameClosing(CChildFrame* frame)
{
    // Erased before anything else: JobFrames() below must be empty when the job's last view
    // closes, and IsOpen() must already deny this frame. Entries whose frame was deleted are
    // dropped as well.
    std::erase_if(m_frames, [frame](const QPointer<CChildFrame>& f) { return !f || f == frame; });
    if (frame->IsJobFrame() && !m_replacingJob && JobFrames().empty() && m_doc) {
        // The job closes before the selector is refilled below, because RefillEquipmentSelector
        // asks the document whether a job is open.
        m_doc->Close();
    }
    if (frame->ViewCommandId() == Cmd::kDiagramView) {
        // Without the diagram the selector offers every controller again, unless a job is still open:
        // the selector always lists the open job's equipment.
        RefillEquipmentSelector();
    }
    emit FramesChanged();
    QMdiSubWindow* next = m_area.currentSubWindow();
    // The area may still name the closing frame as current. Null is passed then, and
    // OnSubWindowActivated looks for another through ActiveFrame(), which rejects the closing one
    // too.
    OnSubWindowActivated(next == frame ? nullptr : next);
}

void FrameManager::OnSubWindowActivated(QMdiSubWindow* window)
{
    auto* frame = qobject_cast<CChildFrame*>(window);
    if (!frame) {
        // The area loses its active window while a dialog or another program has the focus; the menus
        // stay those of the current frame.
        frame = ActiveFrame();
    }
    emit ActiveFrameChanged(IsOpen(frame) ? frame : nullptr);
}

// ---------------------------------------------------------------------------------------------------
// The equipment selector

void FrameManager::FillEquipmentSelector(bool hasCoordinator, int carCount)
{
    if (!m_selector) {
        return;
    }
    // Clearing and adding items would make the combo box signal several times; listeners get one
    // SelectorChanged at the end instead.
    const QSignalBlocker blocker(m_selector);
    m_selector->clear();
    if (hasCoordinator) {
        // The item data is the equipment number, 0 for the coordinator and n for car n. The index
        // will not do: without a coordinator car 1 sits at index 0, with one at index 1.
        m_selector->addItem(TableText(kCoordinatorName), 0);
    }
    for (int n = 1; n <= carCount; ++n) {
        // The name's number is derived from the car's: car 3 takes text 503.
        m_selector->addItem(TableText(kCoordinatorName + n), n);
    }
    // findData gives -1 for an equipment that is not listed, which leaves the selector without a
    // selection.
    m_selector->setCurrentIndex(m_selector->findData(m_comm.SelectedEquipment()));
    emit SelectorChanged();
}

void FrameManager::RefillEquipmentSelector()
{
    if (m_doc && m_doc->IsOpen()) {
        FillEquipmentSelector(m_doc->WithCoordinator(), m_doc->CarCount());
    } else {
        // With no job open the list is the coordinator and cars 1 to 6.
        FillEquipmentSelector(true, kMaxCars);
    }
}

void FrameManager::OnEquipmentSelected(int index)
{
    if (index < 0) {
        return;
    }
    const int equipment = m_selector->itemData(index).toInt();
    AppSettings().SetEquipment(equipment);
    m_comm.SelectEquipment(equipment);
    // Sent after the CommController has the new equipment, so a slot that asks it gets the new
    // choice.
    emit SelectorChanged();
}

// ---------------------------------------------------------------------------------------------------
// Commands

void FrameManager::OnControllerView(int id)
{
    if (!m_doc || !m_doc->IsOpen()) {
        return;
    }
    // A view that is open already comes forward; it is never opened twice.
    if (CChildFrame* frame = FindFrame(id)) {
        // An open label view comes forward with the model it was opened with; the model dialog is
        // not shown again.
        Activate(frame);
        return;
    }
    int model = 0;
    // Ids outside this range go on with model 0, which means no model was chosen. The dialog runs
    // before any view is made, so cancelling leaves nothing to undo.
    if (id >= Cmd::kFirstCarLabelView && id <= Cmd::kLastLabelView) {
        ControllerModelDialog dialog(m_window);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        model = dialog.SelectedModel();
    }
    // The choice rests on the order of the ids: those up to kLastConfigView make a configuration
    // view, higher ones a label view.
    QWidget* view = id <= Cmd::kLastConfigView ? ViewFactory::CreateConfigView(*m_doc, id, nullptr)
                                               : ViewFactory::CreateLabelView(*m_doc, id, model, nullptr);
    CChildFrame* frame = AddFrame(id, view);
    if (model != 0) {
        frame->SetModel(model);
    }
    // The command id is also the number of the text used as title.
    frame->setWindowTitle(TableText(id));
}

void FrameManager::OnDebugWindow(int /*id*/)
{
    if (CChildFrame* frame = FindFrame(CChildFrame::kDebugFrame)) {
        // Left maximised when it was, restored otherwise, and brought to the top.
        if (frame->isMaximized()) {
            frame->show();
        } else {
            frame->showNormal();
        }
        m_area.setActiveSubWindow(frame);
        frame->raise();
        return;
    }
    QWidget* view = ViewFactory::CreateDebugView(nullptr);
    CChildFrame* frame = AddFrame(CChildFrame::kDebugFrame, view, false);
    if (auto* debugView = qobject_cast<DebugView*>(view)) {
        frame->setWindowTitle(debugView->Caption());
        // The caption set above is the one at opening; this connection carries later changes to
        // the frame's title.
        connect(debugView, &DebugView::CaptionChanged, frame, &QWidget::setWindowTitle);
    }
}

void FrameManager::OnArrange(int id)
{
    if (id == Cmd::kCascade) {
        m_area.cascadeSubWindows();
        return;
    }
    // Horizontal tiling stacks the windows one above the other, vertical puts them side by side.
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* window : m_area.subWindowList()) {
        // Hidden and minimised windows take no tile and are left as they are.
        if (window->isVisible() && !window->isMinimized()) {
            windows.append(window);
        }
    }
    if (windows.isEmpty()) {
        return;
    }
    const QRect area = m_area.viewport()->rect();
    const int count = static_cast<int>(windows.size());
    for (int i = 0; i < count; ++i) {
        QMdiSubWindow* window = windows[i];
        // A maximised window would go on filling the area instead of taking its tile.
        window->showNormal();
        if (id == Cmd::kTileHorizontal) {
            // Each edge is computed from the full height and the size is the difference of two
            // edges, so rounding leaves no gap. For height 100 and 3 windows the tops are 0, 33
            // and 66 and the heights 33, 33 and 34.
            const int top = area.height() * i / count;
            window->setGeometry(0, top, area.width(), area.height() * (i + 1) / count - top);
        } else {
            const int left = area.width() * i / count;
            window->setGeometry(left, 0, area.width() * (i + 1) / count - left, area.height());
        }
    }
}

void FrameManager::OnNextPane(int /*id*/)
{
    // Two panes, so forwards and backwards are the same step.
    CChildFrame* frame = ActiveFrame();
    QWidget* view = frame != nullptr ? frame->View() : nullptr;
    const bool selectorReachable =
        m_selector != nullptr && m_selector->isVisible() && m_selector->isEnabled();
    if (selectorReachable && (view == nullptr || !m_selector->hasFocus())) {
        m_selector->setFocus(Qt::ShortcutFocusReason);
    } else if (view != nullptr) {
        view->setFocus(Qt::ShortcutFocusReason);
    }
}

void FrameManager::OnCloseWindow(int /*id*/)
{
    if (QMdiSubWindow* window = m_area.activeSubWindow()) {
        window->close();
    }
}

void FrameManager::OnNextWindow(int id)
{
    if (id == Cmd::kNextWindow) {
        m_area.activateNextSubWindow();
    } else {
        m_area.activatePreviousSubWindow();
    }
}
