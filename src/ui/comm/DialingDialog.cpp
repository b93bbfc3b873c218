/*
 * Shows the progress of a modem call and turns its end into a dialog result. The telephony layer
 * calls the On... methods; those that report an outcome go through Note, which keeps the strongest
 * one and queues a single Conclude on the event loop. Conclude shows any message and calls Finish.
 * Once m_finished is set, by Conclude, Finish, Abandon or Cut, later news no longer changes the
 * outcome.
 */
#include "ui/comm/DialingDialog.h"

#include "comm/modem/DialString.h"
#include "comm/modem/TapiTexts.h"
#include "comm/transport/CComModem.h"
#include "comm/transport/Telephony.h"
#include "support/TV_BaseExc.h"
#include "ui/UiText.h"
#include "ui/comm/DialogTitle.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

DialingDialog::DialingDialog(CComModem& modem, QWidget* parent)
    : QDialog(parent), m_modem(modem), m_text(new QLabel(this)),
      m_cut(new QPushButton(QStringLiteral("Cortar")))
{
    setWindowTitle(QStringLiteral("Marcando"));
    m_text->setObjectName(QStringLiteral("dialText"));
    m_text->setMinimumWidth(300);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(m_cut, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_cut, &QPushButton::clicked, this, &DialingDialog::Cut);
    // "Cortar" ends the call: the title bar offers no other way out.
    PrepareDialogFrame(*this, false);
    // Registered last, since events may arrive from here on and several On... methods write to
    // m_text.
    Telephony::Instance().Register(this);
}

DialingDialog::~DialingDialog()
{
    Telephony::Instance().Unregister(this);
}

// When an outcome is noted but Conclude still waits in the event queue, exec shows the dialog and
// Conclude then closes it.
int DialingDialog::Run()
{
    if (m_finished) {
        return m_result;
    }
    return exec();
}

void DialingDialog::Abandon()
{
    m_finished = true;
    m_result = QDialog::Rejected;
}

void DialingDialog::OnDialTone()
{
    m_text->setText(QStringLiteral("Obteniendo tono de marcado..."));
}

void DialingDialog::OnDialing()
{
    const std::string number = m_modem.Number().substr(0, kMaxDialStringLength);
    m_text->setText(QStringLiteral("Marcando %1 ...").arg(ToQString(number)));
}

void DialingDialog::OnBusy()
{
    Note(Outcome::Busy);
}

void DialingDialog::OnIdle()
{
    Note(Outcome::Ended);
}

void DialingDialog::OnSpecialInfo()
{
    Note(Outcome::Ended);
}

void DialingDialog::OnDisconnect(uint32_t mode)
{
    m_mode = mode;
    Note(Outcome::Failed);
}

void DialingDialog::OnConnect(ModemLine* /*line*/)
{
    m_text->setText(QStringLiteral("Conectado"));
    Note(Outcome::Connected);
}

void DialingDialog::Note(Outcome outcome)
{
    if (m_finished) {
        return;
    }
    // The order of the enumerators is the ranking: an idle line followed by a busy one gives
    // max(Ended = 1, Busy = 3), so Busy stays.
    m_outcome = std::max(m_outcome, outcome);
    // The telephony layer tells one change of the call to several receivers, and a busy line or a failure
    // comes after the idle line of its hang-up: the dialog acts once it has heard all of it.
    if (!m_concludePending) {
        m_concludePending = true;
        QTimer::singleShot(0, this, &DialingDialog::Conclude);
    }
}

void DialingDialog::Conclude()
{
    m_concludePending = false;
    if (m_finished) {
        return;
    }
    QWidget* boxParent = isVisible() ? this : parentWidget();
    switch (m_outcome) {
    case Outcome::None:
        return;
    case Outcome::Connected:
        Finish(QDialog::Accepted);
        return;
    case Outcome::Busy:
        // Set before the message is shown, so that news arriving while it is open is dropped by
        // Note.
        m_finished = true;
        ShowMessage(boxParent, QStringLiteral("La linea se encuentra ocupada"));
        break;
    case Outcome::Failed:
        m_finished = true;
        if (!m_cancelling) {
            ShowMessage(boxParent, DisplayText("No se pudo conectar:\r\n" + DisconnectModeText(m_mode)),
                        QMessageBox::Critical);
        }
        break;
    case Outcome::Ended:
        break;
    }
    Finish(QDialog::Rejected);
}

void DialingDialog::Finish(int result)
{
    m_finished = true;
    m_result = result;
    // A dialog that is not on screen only stores the result, for Run to return.
    if (isVisible()) {
        done(result);
    }
}

void DialingDialog::Cut()
{
    if (m_finished) {
        QDialog::reject();
        return;
    }
    // The hang-up may itself be reported as a failed call; this flag keeps Conclude from showing a
    // message for it.
    m_cancelling = true;
    try {
        m_modem.Colgar();
    } catch (const TV_BaseExc& e) {
        ShowMessage(this, DisplayText(e.Text()), QMessageBox::Critical);
    }
    // Reached even when hanging up threw, so the dialog closes either way. A Conclude still queued
    // finds the flag set and returns at once.
    m_finished = true;
    m_result = QDialog::Rejected;
    QDialog::reject();
}

void DialingDialog::reject()
{
    // Escape is "Cortar".
    Cut();
}
