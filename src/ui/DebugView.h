#pragma once

#include "support/TV_Lock.h"
#include "support/TV_LogClient.h"
#include "support/TV_LogRecord.h"
#include "ui/CommandTarget.h"

#include <QPlainTextEdit>
#include <QTimer>

#include <cstddef>
#include <cstdint>
#include <vector>

class DebugSettings;
class QMenu;
class TV_LogHub;

/// The debug window's view: a read-only text that shows the records of the log hub, newest batch on top.
/// It is the system's log client. Logging threads only copy records into its queue (under its own lock,
/// taken inside the hub's); once a second the user-interface thread writes the whole queue into the text.
/// As the active view it takes the program's edit keys: Ctrl+C and Ctrl+Insert copy the selection, Ctrl+T
/// selects the whole text.
class DebugView : public QPlainTextEdit, public TV_LogClient, public CommandTarget
{
    Q_OBJECT
public:
    /// Command ids of the window's Edit menu and context menu.
    static constexpr int kCmdEnable = 32785;
    static constexpr int kCmdLevels = 32773;
    static constexpr int kCmdClearAll = 57633;
    static constexpr int kCmdCopy = 57634;
    static constexpr int kCmdCut = 57635;
    static constexpr int kCmdSelectAll = 57642;

    static constexpr int kFlushPeriodMs = 1000;
    /// Records the queue holds; one more empties it.
    static constexpr size_t kMaxQueued = 2048;
    /// Lines the text may hold before a flush trims it back to kTrimmedLines.
    static constexpr int kMaxLines = 2048;
    static constexpr int kTrimmedLines = 1792;

    /// A view on the process's settings. Registers with the process's log hub, if there is one.
    explicit DebugView(QWidget* parent = nullptr);
    explicit DebugView(DebugSettings& settings, QWidget* parent = nullptr);
    ~DebugView() override;

    // The log client. OnLog runs on the logging thread under the hub's lock.
    bool IsEnabled() const override;
    uint32_t GetLevelMask() const override;
    void OnLog(const TV_LogRecord& record) override;

    /// Writes the queued records into the text as one batch above what is there (the timer's work).
    void Flush();
    /// Records waiting for the next flush.
    size_t QueuedCount() const;
    const QTimer& FlushTimer() const { return m_flushTimer; }

    /// "Debug" and one " - <level>" per level of the mask, or " - Deshabilitado".
    static QString CaptionFor(bool enabled, uint32_t mask);
    QString Caption() const;

    /// "Habilitar": inverts the enabled setting.
    void ToggleEnabled();
    /// Aceptar of the levels dialog: the new mask.
    void SetLevelMask(uint32_t mask);
    /// "Niveles de debug...": the levels dialog, modal.
    void RunLevelsDialog();
    /// "Borrar ventana": clears the whole text.
    void ClearWindow();

    /// The window's Edit menu, as the context menu shows it; its states are those of the moment. The frame
    /// may also show it in its own menu bar. Each action carries its command id as data.
    QMenu* CreateEditMenu(QWidget* parent);

    /// Number of the first line in view, from 0.
    int FirstVisibleLine() const;

    // CommandTarget: "Copiar" and "Seleccionar todo" of the program's menus and keys.
    bool OnCommand(int id) override;
    std::optional<bool> IsCommandEnabled(int id) const override;

signals:
    /// The caption changed (the child frame shows it as its title; the view's windowTitle follows too).
    void CaptionChanged(const QString& caption);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    /// The program's accelerators keep their keys here too (Ctrl+A opens a job; select all is Ctrl+T).
    bool event(QEvent* event) override;

private:
    void UpdateCaption();
    /// After a change of the settings: the hub's mask and the caption follow.
    void SettingsChanged();

    DebugSettings& m_settings;
    TV_LogHub* m_hub;
    QTimer m_flushTimer;
    mutable TV_Lock m_queueLock;
    std::vector<TV_LogRecord> m_queue;
};
