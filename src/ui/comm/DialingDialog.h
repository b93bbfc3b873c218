#pragma once

#include "comm/modem/TapiListener.h"

#include <QDialog>

#include <cstdint>
#include <string>

class CComModem;
class QLabel;
class QPushButton;

/// "Marcando": follows the call the modem is dialling, as a receiver of the telephony layer's dialling
/// events for its whole life. It says what the call is doing, closes with success once connected, and
/// with a message when the line is busy or the call fails. "Cortar" (or Escape) hangs the modem up.
///
/// The caller makes the dialog, starts the call, then calls Run: the call may already have ended while it
/// was being started, and Run then returns at once.
class DialingDialog : public QDialog, public TapiListener
{
    Q_OBJECT
public:
    DialingDialog(CComModem& modem, QWidget* parent);
    ~DialingDialog() override;

    /// Shows the dialog until the call is connected (Accepted) or not (Rejected).
    int Run();
    /// The call could not be started (its reason has been shown): nothing more is shown.
    void Abandon();

    QLabel* Text() const { return m_text; }
    QPushButton* CutButton() const { return m_cut; }

    void OnDialTone() override;
    void OnDialing() override;
    void OnBusy() override;
    void OnIdle() override;
    void OnSpecialInfo() override;
    void OnDisconnect(uint32_t mode) override;
    void OnConnect(ModemLine* line) override;

public slots:
    void reject() override;

private:
    /// How the call went, the strongest news first.
    enum class Outcome
    {
        None,
        Ended,
        Failed,
        Busy,
        Connected,
    };

    void Note(Outcome outcome);
    /// Acts on the outcome once the telephony layer has finished telling it.
    void Conclude();
    void Finish(int result);
    void Cut();

    CComModem& m_modem;
    QLabel* m_text;
    QPushButton* m_cut;
    Outcome m_outcome = Outcome::None;
    uint32_t m_mode = 0;
    bool m_concludePending = false;
    bool m_finished = false;
    bool m_cancelling = false;
    int m_result = QDialog::Rejected;
};
