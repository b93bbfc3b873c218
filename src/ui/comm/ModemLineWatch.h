#pragma once

#include "comm/modem/TapiListener.h"

#include <QObject>
#include <QPointer>

class QWidget;

/// The program's own view of the telephone line, from the telephony layer's line events: whether a call
/// to a controller is connected, and the message when a connected call is lost ("Se perdió la
/// conexión:" with the reason). A hang-up the user asked for is announced first (ExpectHangUp) and so not
/// reported as lost.
class ModemLineWatch : public QObject, public TapiListener
{
    Q_OBJECT
public:
    /// `window` is where the lost-connection message appears.
    explicit ModemLineWatch(QWidget* window, QObject* parent = nullptr);
    /// Stops listening, if it still does.
    ~ModemLineWatch() override;

    bool Connected() const { return m_connected; }

    /// The user hangs up: the end of the call that follows is no loss.
    void ExpectHangUp() { SetConnected(false); }
    /// The hang-up failed: the call is still there.
    void HangUpFailed() { SetConnected(true); }

    void OnConnect(ModemLine* line) override;
    void OnIdle() override;
    void OnDisconnect(uint32_t mode) override;

signals:
    void ConnectedChanged(bool connected);

private:
    void SetConnected(bool connected);

    QPointer<QWidget> m_window;
    bool m_connected = false;
};
