#pragma once

#include <QMdiSubWindow>

#include <functional>

/// The child window every view lives in. It knows which view it shows (the view command id: 33016 the
/// job diagram, 33001-33015 the per-controller views that opened it) and, for a car's label, the
/// controller model chosen for it. Child frames start maximised; each view sets its own caption.
class CChildFrame : public QMdiSubWindow
{
    Q_OBJECT
public:
    /// The view command id of the debug window's frame, which holds no job view.
    static constexpr int kDebugFrame = 130;
    /// The least size of the job diagram's frame.
    static constexpr int kDiagramMinWidth = 500;
    static constexpr int kDiagramMinHeight = 300;

    /// Asked before the user closes the frame; false keeps it open.
    using CloseGuard = std::function<bool(CChildFrame& frame)>;

    explicit CChildFrame(int viewCommandId, QWidget* parent = nullptr);
    ~CChildFrame() override;

    int ViewCommandId() const { return m_viewCommandId; }
    void SetViewCommandId(int id);
    /// Whether the frame holds a view of the job (not the debug window).
    bool IsJobFrame() const { return m_viewCommandId != kDebugFrame; }
    /// Whether the frame shows a label (33008-33015).
    bool IsLabelFrame() const;

    /// The controller model of a car's label (1-5), set from the controller-selection dialog.
    bool HasModel() const { return m_hasModel; }
    int Model() const { return m_model; }
    void SetModel(int model);

    /// The view the frame holds.
    QWidget* View() const { return widget(); }

    void SetCloseGuard(CloseGuard guard) { m_guard = std::move(guard); }
    /// Closes the frame without asking its guard.
    void CloseWithoutAsking();

signals:
    /// The frame is closing (it is deleted afterwards).
    void FrameClosing(CChildFrame* frame);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int m_viewCommandId;
    bool m_hasModel = false;
    int m_model = 0;
    bool m_forced = false;
    bool m_closing = false;
    CloseGuard m_guard;
};
