#pragma once

#include "comm/CommandHost.h"

#include <QPointer>
#include <QString>

#include <functional>

class QDialog;
class QLabel;
class QProgressBar;
class QWidget;

/// The desktop's CommandHost: the modal progress dialog "Comunicándose con el equipo" (a text line, a bar
/// of the exchanges done and "Cancelar") in which a device command runs, its message boxes and questions,
/// the access-code prompt ("Ingrese código de acceso"), and the status bar's transmit and receive
/// indicators. "Cancelar", Escape and the close button end the command at once.
class QtCommandHost : public CommandHost
{
public:
    using IndicatorHandler = std::function<void(bool on)>;

    QtCommandHost() = default;
    ~QtCommandHost() override;

    /// The window the dialogs belong to (the main window).
    void SetParentWindow(QWidget* parent) { m_parent = parent; }
    /// Where the transmit and receive indicators go.
    void SetIndicatorHandlers(IndicatorHandler tx, IndicatorHandler rx);
    /// Gives a message of the commands a second line (empty: none), such as what a time-out waited for.
    using MessageDetail = std::function<QString(const std::string& text)>;
    void SetMessageDetail(MessageDetail detail) { m_detail = std::move(detail); }

    void ShowProgress(const std::string& text) override;
    void ShowProgressCount(int done, int total) override;
    void ShowMessage(const std::string& text, MessageKind kind, const std::string& caption) override;
    bool AskYesNo(const std::string& text, const std::string& caption) override;
    std::optional<int> AskAccessCode() override;
    int RunModal(CommandRun& command) override;
    void EndModal(int result) override;
    void SetTxIndicator(bool on) override;
    void SetRxIndicator(bool on) override;

    /// The progress dialog while a command runs, else null.
    QDialog* ProgressDialog() const { return m_dialog; }
    /// Its bar of exchanges done, else null.
    QProgressBar* ProgressBar() const { return m_bar; }

private:
    /// Where a box goes: over the progress dialog while a command runs, else over the main window.
    QWidget* BoxParent() const;

    QPointer<QWidget> m_parent;
    QPointer<QDialog> m_dialog;
    QLabel* m_text = nullptr;
    QProgressBar* m_bar = nullptr;
    IndicatorHandler m_tx;
    IndicatorHandler m_rx;
    MessageDetail m_detail;
    bool m_endRequested = false;
    int m_endResult = 0;
};
