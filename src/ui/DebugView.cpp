/*
 * Shows log records in a read-only text window, newest batch at the top. The hub calls OnLog on
 * whichever thread logs; it filters the record and puts it in a queue guarded by m_queueLock. A
 * timer runs Flush on the user-interface thread, which takes the whole queue, formats it and
 * inserts it in one step, so widgets are touched on that thread only. The enabled flag and level
 * mask live in a DebugSettings object shared with other views; changes go through SettingsChanged,
 * which makes the hub recompute its mask and refreshes the caption.
 */
#include "ui/DebugView.h"

#include "support/StringTable.h"
#include "support/TV_Log.h"
#include "support/TV_LogHub.h"
#include "ui/DebugLevelsDialog.h"
#include "ui/DebugSettings.h"

#include <QContextMenuEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <array>

namespace {

QString Text(int id)
{
    return QString::fromStdString(LoadText(id));
}

/// The caption's word for each level, in caption order.
struct CaptionLevel
{
    uint32_t level;
    const char* text;
};
constexpr std::array<CaptionLevel, 6> kCaptionLevels{{{kLogError, " - Error"},
                                                      {kLogWarning, " - Warning"},
                                                      {kLogLog, " - Log"},
                                                      {kLogInfo1, " - Info1"},
                                                      {kLogInfo2, " - Info2"},
                                                      {kLogGeneral, " - General"}}};

} // namespace

DebugView::DebugView(QWidget* parent) : DebugView(TheDebugSettings(), parent) {}

DebugView::DebugView(DebugSettings& settings, QWidget* parent)
    : QPlainTextEdit(parent), m_settings(settings), m_hub(g_logHub)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Without this, each inserted batch would also be kept on the undo stack and memory would grow
    // with the log.
    setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // The text starts 5 pixels from the left edge; the strip keeps the text's background.
    document()->setDocumentMargin(0);
    setViewportMargins(5, 0, 0, 0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    QFont font(QStringLiteral("Courier"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    setFont(font);

    m_flushTimer.setInterval(kFlushPeriodMs);
    connect(&m_flushTimer, &QTimer::timeout, this, &DebugView::Flush);
    m_flushTimer.start();

    // Opening a window always switches the window back on.
    m_settings.SetEnabled(true);
    // Registration follows the setup of the queue timer because records can arrive from other
    // threads from here on. Without a hub the view still works but receives nothing by itself.
    if (m_hub != nullptr) {
        m_hub->Register(this);
    }
    UpdateCaption();
}

DebugView::~DebugView()
{
    // A hub already destroyed at exit (the process pointer cleared) is not touched.
    if (m_hub != nullptr && m_hub == g_logHub) {
        // Leaves the hub while the queue and its lock still exist, since member destruction begins
        // only after this body ends.
        m_hub->Unregister(this);
    }
    m_flushTimer.stop();
}

bool DebugView::IsEnabled() const
{
    return m_settings.IsEnabled();
}

uint32_t DebugView::GetLevelMask() const
{
    return m_settings.LevelMask();
}

// Runs on the logging thread, so it must not touch the widget; it only queues a copy for Flush.
void DebugView::OnLog(const TV_LogRecord& record)
{
    if (!m_settings.IsEnabled() || (record.level & m_settings.LevelMask()) == 0) {
        return;
    }
    bool overflowed = false;
    {
        TV_LockGuard guard(m_queueLock);
        m_queue.push_back(record);
        // Going over the limit discards the entire queue, including the record just added, and
        // releases its memory. The error logged below can then be the first entry of the emptied
        // queue, provided the error level is enabled.
        if (m_queue.size() > kMaxQueued) {
            m_queue.clear();
            m_queue.shrink_to_fit();
            overflowed = true;
        }
    }
    // Outside the queue lock: this comes back here through the hub (its lock is recursive).
    if (overflowed) {
        TV_Log(kLogError,
               "DebugView::TV_LogClient_OnLog - Se llenó la cola de la ventana de mensajes de debug");
    }
}

size_t DebugView::QueuedCount() const
{
    TV_LockGuard guard(m_queueLock);
    return m_queue.size();
}

void DebugView::Flush()
{
    std::vector<TV_LogRecord> batch;
    {
        TV_LockGuard guard(m_queueLock);
        if (m_queue.empty()) {
            return;
        }
        // Swapping takes constant time and leaves m_queue empty, so logging threads wait only
        // briefly and never for the formatting.
        batch.swap(m_queue);
    }
    // Formatting needs no lock: the records are this thread's own now.
    const TV_LogHub* hub = m_hub != nullptr ? m_hub : g_logHub;
    std::string text;
    for (const TV_LogRecord& record : batch) {
        // Without a hub the bare message is shown. Records keep their logging order within a
        // batch, while later batches go above earlier ones.
        text += hub != nullptr ? hub->FormatRecord(record) : record.message;
        text += '\n';
    }

    // Holds back repainting until the text and the scroll position are both final, which avoids
    // flicker.
    setUpdatesEnabled(false);
    QScrollBar* scroll = verticalScrollBar();
    const int firstVisible = scroll->value();
    QTextDocument* doc = document();
    bool trimmed = false;
    // The oldest text is at the bottom, so the cut runs from block kTrimmedLines to the end. It
    // happens before the insertion, so the new batch can push the document over kMaxLines until
    // the next flush.
    if (doc->blockCount() > kMaxLines) {
        QTextCursor cut(doc->findBlockByNumber(kTrimmedLines));
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        trimmed = true;
    }
    // Counted after the cut, so the difference below measures the insertion alone, including extra
    // lines of multi-line messages.
    const int linesBefore = doc->blockCount();
    QTextCursor start(doc);
    start.movePosition(QTextCursor::Start);
    start.insertText(QString::fromStdString(text));
    const int linesAdded = doc->blockCount() - linesBefore;

    // A reader scrolled down keeps the lines he was reading; one at the top sees the newest batch.
    if (!trimmed && firstVisible > 0) {
        scroll->setValue(firstVisible + linesAdded);
    } else {
        scroll->setValue(firstVisible);
    }
    setUpdatesEnabled(true);
    viewport()->update();
}

// Being disabled hides the levels whatever the mask. A mask of kLogError and kLogInfo1 gives
// "Debug - Error - Info1".
QString DebugView::CaptionFor(bool enabled, uint32_t mask)
{
    QString caption = QStringLiteral("Debug");
    if (!enabled) {
        return caption + QStringLiteral(" - Deshabilitado");
    }
    for (const CaptionLevel& level : kCaptionLevels) {
        if ((mask & level.level) != 0) {
            caption += QLatin1String(level.text);
        }
    }
    return caption;
}

QString DebugView::Caption() const
{
    return CaptionFor(m_settings.IsEnabled(), m_settings.LevelMask());
}

void DebugView::UpdateCaption()
{
    const QString caption = Caption();
    setWindowTitle(caption);
    emit CaptionChanged(caption);
}

// Callers store the new setting first, because the hub's mask and the caption are both worked out
// from the stored values.
void DebugView::SettingsChanged()
{
    if (m_hub != nullptr) {
        m_hub->RecomputeMask();
    }
    UpdateCaption();
}

void DebugView::ToggleEnabled()
{
    m_settings.SetEnabled(!m_settings.IsEnabled());
    SettingsChanged();
}

void DebugView::SetLevelMask(uint32_t mask)
{
    m_settings.SetLevelMask(mask);
    SettingsChanged();
}

void DebugView::RunLevelsDialog()
{
    DebugLevelsDialog dialog(m_settings.LevelMask(), this);
    // Cancelling leaves the mask, the hub and the caption as they were.
    if (dialog.exec() == QDialog::Accepted) {
        SetLevelMask(dialog.LevelMask());
    }
}

// Empties only the text; records still queued appear at the next flush.
void DebugView::ClearWindow()
{
    selectAll();
    clear();
}

// Built anew for each use, since the check mark and the enabled states are taken at this moment
// and not updated later. A null parent leaves the caller to delete the menu.
QMenu* DebugView::CreateEditMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    auto add = [menu](int id, const QString& text) {
        QAction* action = menu->addAction(text);
        action->setData(id);
        return action;
    };

    QAction* enable = add(kCmdEnable, Text(kCmdEnable));
    enable->setCheckable(true);
    enable->setChecked(m_settings.IsEnabled());
    connect(enable, &QAction::triggered, this, &DebugView::ToggleEnabled);
    menu->addSeparator();

    // The standard edit commands: the text is read-only, so nothing can be cut.
    add(kCmdCut, Text(kCmdCut))->setEnabled(false);
    // The part after the tab is only displayed in the shortcut column; it registers no key.
    QAction* copyAction = add(kCmdCopy, Text(kCmdCopy) + QStringLiteral("\tCtrl+C"));
    copyAction->setEnabled(textCursor().hasSelection());
    connect(copyAction, &QAction::triggered, this, &QPlainTextEdit::copy);
    QAction* selectAllAction = add(kCmdSelectAll, Text(kCmdSelectAll) + QStringLiteral("\tCtrl+T"));
    connect(selectAllAction, &QAction::triggered, this, &QPlainTextEdit::selectAll);
    QAction* clearAll = add(kCmdClearAll, Text(kCmdClearAll));
    connect(clearAll, &QAction::triggered, this, &DebugView::ClearWindow);
    menu->addSeparator();

    QAction* levels = add(kCmdLevels, Text(kCmdLevels));
    connect(levels, &QAction::triggered, this, &DebugView::RunLevelsDialog);
    return menu;
}

int DebugView::FirstVisibleLine() const
{
    return firstVisibleBlock().blockNumber();
}

void DebugView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateEditMenu(this);
    // popup() returns at once, so the menu has to delete itself on closing; otherwise each right
    // click would leave one behind until the view is destroyed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

bool DebugView::OnCommand(int id)
{
    switch (id) {
    case kCmdCopy:
        copy();
        return true;
    case kCmdSelectAll:
        selectAll();
        return true;
    // False sends the command on to the main window's handler. The remaining edit commands work
    // through the actions of CreateEditMenu.
    default:
        return false;
    }
}

// Must cover the same ids as OnCommand; nullopt leaves the decision to the command's own rule.
std::optional<bool> DebugView::IsCommandEnabled(int id) const
{
    switch (id) {
    case kCmdCopy:
        return textCursor().hasSelection();
    case kCmdSelectAll:
        return true;
    default:
        return std::nullopt;
    }
}

bool DebugView::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) {
        // The standard Select All key is usually Ctrl+A, which opens a file in this program. The
        // text edit would claim the key for itself, whereas an ignored override lets the program's
        // shortcut run; returning true keeps the base class from accepting it.
        event->ignore();
        return true;
    }
    return QPlainTextEdit::event(event);
}
