#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class CChildFrame;
class CommController;
class CVtxDoc;
class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

/// The main window's child frames: opening, closing and finding the frames of the job's views and of
/// the debug window, and the equipment selector, which lists the open job's controllers.
class FrameManager : public QObject
{
    Q_OBJECT
public:
    /// The frames live in `area`; `comm` says which equipment the selector shows selected; `window`
    /// owns the dialogs.
    FrameManager(QMdiArea& area, CommController& comm, QWidget* window);
    ~FrameManager() override;

    /// The job the views show; null until the program definition is loaded.
    void SetDocument(CVtxDoc* doc) { m_doc = doc; }
    /// The equipment selector of the toolbar; an item chosen by the user is stored and addressed.
    void SetSelector(QComboBox* selector);

    /// The open frame with that view command id, or null.
    CChildFrame* FindFrame(int viewCommandId) const;
    /// The frames of the job's views (not the debug window), in opening order.
    std::vector<CChildFrame*> JobFrames() const;
    /// The frame that is active, or current while the window is not.
    CChildFrame* ActiveFrame() const;
    /// Brings the job's diagram forward, or its first view.
    void ShowJob();
    /// The document holds another job now: the old job's views close (when they are still open) and the
    /// new job's diagram opens.
    void ShowNewJob();
    /// Closes the job's frames without the save question (a new job takes their place).
    void CloseJobFrames();
    /// Closes every frame without the save question (the program ends).
    void CloseAllFrames();

    /// Lists the coordinator (when there is one) and cars 1 to `carCount`, and selects the equipment the
    /// commands address (no selection when it is not listed).
    void FillEquipmentSelector(bool hasCoordinator, int carCount);
    /// Lists the open job's equipment, or every controller while no job is open.
    void RefillEquipmentSelector();

    // The handlers of the command table; each receives its command id.
    void OnControllerView(int id);
    void OnDebugWindow(int id);
    void OnArrange(int id);
    /// F6 and Shift+F6: the focus moves between the panes of the window, the active view and the
    /// toolbar's equipment selector (which Tab does not reach).
    void OnNextPane(int id);
    /// Ctrl+F4: closes the active child window as its close button does.
    void OnCloseWindow(int id);
    /// Ctrl+F6 and Ctrl+Shift+F6: the next or the previous child window.
    void OnNextWindow(int id);

signals:
    /// Another frame became active (null: none).
    void ActiveFrameChanged(CChildFrame* frame);
    /// A frame opened or closed.
    void FramesChanged();
    /// The selector was refilled, or the user chose another equipment.
    void SelectorChanged();

private:
    bool IsOpen(const CChildFrame* frame) const;
    /// Adds a frame holding `view` to the area, maximised unless told otherwise.
    CChildFrame* AddFrame(int viewCommandId, QWidget* view, bool maximised = true);
    CChildFrame* OpenDiagramFrame();
    bool CanCloseFrame(CChildFrame& frame);
    void OnFrameClosing(CChildFrame* frame);
    void OnSubWindowActivated(QMdiSubWindow* window);
    void OnEquipmentSelected(int index);
    void Activate(CChildFrame* frame);

    QMdiArea& m_area;
    CommController& m_comm;
    QPointer<QWidget> m_window;
    CVtxDoc* m_doc = nullptr;
    QComboBox* m_selector = nullptr;
    std::vector<QPointer<CChildFrame>> m_frames;
    /// Set while frames close because their job is replaced or the program ends: the job stays.
    bool m_replacingJob = false;
};
