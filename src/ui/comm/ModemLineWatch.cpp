/*
 * Follows the connected state of a telephone call and reports a call that ends unexpectedly. Line
 * events and the hang-up calls of the header all go through SetConnected, which signals real
 * changes only, so an idle event after a disconnect emits nothing more.
 */
#include "ui/comm/ModemLineWatch.h"

#include "comm/modem/TapiTexts.h"
#include "comm/transport/Telephony.h"
#include "ui/UiText.h"

#include <QTimer>
#include <QWidget>

ModemLineWatch::ModemLineWatch(QWidget* window, QObject* parent) : QObject(parent), m_window(window) {}

ModemLineWatch::~ModemLineWatch()
{
    Telephony::Instance().Unregister(this);
}

void ModemLineWatch::SetConnected(bool connected)
{
    if (m_connected != connected) {
        m_connected = connected;
        emit ConnectedChanged(connected);
    }
}

void ModemLineWatch::OnConnect(ModemLine* /*line*/)
{
    SetConnected(true);
}

void ModemLineWatch::OnIdle()
{
    SetConnected(false);
}

void ModemLineWatch::OnDisconnect(uint32_t mode)
{
    // Must be read before the flag is cleared: it is what tells a lost call from an announced
    // hang-up, which has already cleared it.
    const bool lost = m_connected;
    SetConnected(false);
    if (!lost) {
        return;
    }
    // Told from inside the telephony layer's handling of the line: the message waits until that is over.
    const std::string text = "Se perdió la conexión:\r\n" + DisconnectModeText(mode);
    // With this object as context, the pending message is dropped if the object is destroyed
    // first.
    QTimer::singleShot(0, this,
                       [this, text] { ShowMessage(m_window, DisplayText(text), QMessageBox::Critical); });
}
