/*
 * Runs a command behind a modal progress dialog and shows its messages and questions. RunModal
 * builds the dialog and starts the command from the event loop; the command reports through the
 * Show and Ask methods and finishes with EndModal, which keeps the result and closes the dialog.
 * m_dialog, m_text and m_bar point into RunModal's local dialog and are set only while it runs.
 * Outside that time progress calls do nothing and boxes use m_parent.
 */
#include "ui/QtCommandHost.h"

#include "ui/UiText.h"
#include "ui/comm/AccessCodeDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

/// The progress dialog: its reject (the "Cancelar" button, Escape, the close button) asks the running
/// command to end instead of closing the dialog; once the command has ended it closes as any dialog.
class CancellingDialog : public QDialog
{
public:
    /// `cancel` asks the command to end and tells whether it still runs: while it does, the dialog stays.
    CancellingDialog(QWidget* parent, std::function<bool()> cancel)
        : QDialog(parent), m_cancel(std::move(cancel))
    {
    }

    void reject() override
    {
        if (!m_cancel()) {
            QDialog::reject();
        }
    }

private:
    std::function<bool()> m_cancel;
};

} // namespace

QtCommandHost::~QtCommandHost() = default;

void QtCommandHost::SetIndicatorHandlers(IndicatorHandler tx, IndicatorHandler rx)
{
    m_tx = std::move(tx);
    m_rx = std::move(rx);
}

QWidget* QtCommandHost::BoxParent() const
{
    // Boxes opened during a run belong to the progress dialog, so they appear above it.
    return m_dialog ? static_cast<QWidget*>(m_dialog.data()) : m_parent.data();
}

void QtCommandHost::ShowProgress(const std::string& text)
{
    if (m_text) {
        m_text->setText(DisplayText(text));
    }
}

void QtCommandHost::ShowMessage(const std::string& text, MessageKind kind, const std::string& caption)
{
    QMessageBox::Icon icon = QMessageBox::Critical;
    if (kind == MessageKind::Warning) {
        icon = QMessageBox::Warning;
    } else if (kind == MessageKind::Information) {
        icon = QMessageBox::Information;
    }
    QString shown = DisplayText(text);
    // The optional m_detail gets the original text, not the converted one, and an empty answer
    // adds no line.
    if (const QString detail = m_detail ? m_detail(text) : QString(); !detail.isEmpty()) {
        shown += QLatin1Char('\n') + detail;
    }
    ::ShowMessage(BoxParent(), shown, icon, ToQString(caption));
}

bool QtCommandHost::AskYesNo(const std::string& text, const std::string& caption)
{
    // The leading :: selects the free function; without it the name would resolve to this method.
    return ::AskYesNo(BoxParent(), DisplayText(text), ToQString(caption));
}

std::optional<int> QtCommandHost::AskAccessCode()
{
    AccessCodeDialog dialog(BoxParent());
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Code();
}

void QtCommandHost::ShowProgressCount(int done, int total)
{
    if (m_bar) {
        // A range of 0 to 0 would turn the bar into a busy indicator, so the maximum is at least
        // 1. A count past the end is cut: 5 of 3 shows as 3.
        m_bar->setRange(0, std::max(total, 1));
        m_bar->setValue(std::clamp(done, 0, std::max(total, 1)));
    }
}

int QtCommandHost::RunModal(CommandRun& command)
{
    // Cancel() may call EndModal before it returns, so the flag is read again afterwards to tell
    // reject() whether the command still runs.
    CancellingDialog dialog(m_parent, [this, &command] {
        if (!m_endRequested) {
            command.Cancel();
        }
        return !m_endRequested;
    });
    dialog.setWindowTitle(QStringLiteral("Comunicándose con el equipo"));
    dialog.setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* text = new QLabel(&dialog);
    text->setMinimumWidth(320);
    auto* bar = new QProgressBar(&dialog);
    bar->setRange(0, 1);
    bar->setValue(0);
    bar->setTextVisible(false);
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(text);
    layout->addWidget(bar);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // "Cancelar", Escape and the window's close button all only ask the command to end; the command
    // closes the dialog itself, at once.
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    m_dialog = &dialog;
    m_text = text;
    m_bar = bar;
    // Cleared before the command starts; a flag left from an earlier run would make the dialog
    // look finished.
    m_endRequested = false;
    // Begin() waits for the event loop that exec() starts, so a command that ends at once closes a
    // dialog already running. The command is held by reference and must outlive this call.
    QTimer::singleShot(0, &dialog, [this, &command] { command.Begin(); });

    int result = 0;
    if (!m_endRequested) {
        result = dialog.exec();
    }
    // The stored result takes precedence over exec()'s. When Cancel() ends the command at once,
    // reject() goes on to QDialog::reject(), which replaces the code given to done() with 0.
    if (m_endRequested) {
        result = m_endResult;
    }
    // The dialog and its children die on return, so later progress calls must not find them.
    m_text = nullptr;
    m_bar = nullptr;
    m_dialog = nullptr;
    return result;
}

void QtCommandHost::EndModal(int result)
{
    // Set before done(), so the result is already recorded when the dialog closes.
    m_endRequested = true;
    m_endResult = result;
    if (m_dialog) {
        m_dialog->done(result);
    }
}

void QtCommandHost::SetTxIndicator(bool on)
{
    if (m_tx) {
        m_tx(on);
    }
}

void QtCommandHost::SetRxIndicator(bool on)
{
    if (m_rx) {
        m_rx(on);
    }
}
