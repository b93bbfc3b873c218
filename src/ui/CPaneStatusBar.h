#pragma once

#include <QStatusBar>
#include <QString>

#include <vector>

class QLabel;
class QProgressBar;

/// The status bar: pane 0 (the stretching text of prompts and messages) and fixed panes to its right,
/// each of which shows a text, a picture or a progress bar. A pane has two picture names, one shown
/// while it is enabled and one while it is disabled, so enabling or disabling a pane switches its
/// picture at once; a pane of no kind shows only its border and background.
class CPaneStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    /// Pane flags: alignment in bits 0-3, kind in bits 20-23.
    enum PaneFlag : unsigned
    {
        kAlignHCenter = 0x1,
        kAlignRight = 0x2,
        kAlignVCenter = 0x4,
        kAlignBottom = 0x8,
        kKindText = 0x100000,
        kKindText2 = 0x200000,
        kKindBitmap = 0x400000,
        kKindProgress = 0x800000,
        kKindMask = 0xF00000,
        kStretchBitmap = 0x20000000,
        kSmoothProgress = 0x40000000,
    };

    /// One pane to the right of pane 0: its id, its text (used to size it and as its prompt) and its
    /// least width in pixels.
    struct Indicator
    {
        int id;
        QString text;
        int width;
    };

    explicit CPaneStatusBar(QWidget* parent = nullptr);

    /// Sets the panes right of pane 0 (pane indices 1, 2, ... in order) and the idle text of pane 0.
    void SetIndicators(const std::vector<Indicator>& indicators, const QString& idleText);

    int PaneCount() const { return static_cast<int>(m_panes.size()) + 1; }
    /// The index of the pane with that id (0 for id 0), -1 when there is none.
    int CommandToIndex(int id) const;
    int PaneId(int index) const;

    void SetPaneKind(int index, unsigned flags);
    unsigned PaneKind(int index) const;
    void SetPaneImages(int index, const QString& enabledName, const QString& disabledName);
    /// Pane 0: the idle text; other panes: their own text.
    void SetPaneText(int index, const QString& text);
    QString PaneText(int index) const;
    void SetPaneEnabled(int index, bool enabled);
    bool IsPaneEnabled(int index) const;
    /// The picture the pane shows now ("" when none: not a picture pane, or no name for its state).
    QString PaneImage(int index) const;
    /// The pane's progress bar (progress kind only), else null.
    QProgressBar* PaneProgress(int index) const;
    /// The widget that draws pane `index` (1 and up).
    QWidget* PaneWidget(int index) const;

private:
    class Pane;
    Pane* PaneAt(int index) const;

    QLabel* m_idle;
    std::vector<Pane*> m_panes;
};
