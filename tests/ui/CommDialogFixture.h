#pragma once

// The main window talking to the controller simulator over the in-process line, for the tests of the
// communication dialogs: the progress dialog runs each command in its own event loop, as on a serial line.

#include "MainFrameFixture.h"

#include "comm/CComunicaciones.h"
#include "comm/ControllerSimulator.h"
#include "comm/LoopbackPort.h"
#include "comm/SimulatedController.h"
#include "comm/transport/QtEventQueue.h"
#include "ui/CPaneStatusBar.h"
#include "ui/QtCommandHost.h"
#include "ui/comm/AccessCodeDialog.h"

#include <QLineEdit>
#include <QStringList>

/// The in-process line as a cable: always there to send on, as the serial port says of itself.
class CommCableLoopback : public LoopbackPort
{
public:
    using LoopbackPort::LoopbackPort;
    bool IsOpen() const override { return true; }
};

class CommDialogFixture : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        AppSettings().SetComMode(0);
        m_comm = std::make_unique<CComunicaciones>(m_queue, m_host);
        m_frame = MakeFrame(m_comm.get());
        m_host.SetParentWindow(m_frame.get());
        m_simulator = new ControllerSimulator(Edition::BAS, *m_definition);
        m_comm->AsignarPuerto(
            std::make_unique<CommCableLoopback>(m_queue, std::unique_ptr<DeviceEndpoint>(m_simulator)));
        m_frame->UpdateCommandUi();
    }
    void TearDown() override { m_frame.reset(); }

    /// A handler that types `code` into the access-code prompt and accepts it.
    static uitest::ModalDriver::Handler TypeAccessCode(int code)
    {
        return [code](QDialog* d) {
            auto* prompt = qobject_cast<AccessCodeDialog*>(d);
            ASSERT_NE(prompt, nullptr) << d->metaObject()->className();
            prompt->Edit()->setText(QString::number(code));
            prompt->accept();
        };
    }
    /// A handler for the progress dialog: the command runs in it and closes it.
    static void LeaveRunning(QDialog* /*progress*/) {}
    /// A handler that notes a message box's text and closes it.
    uitest::ModalDriver::Handler NoteMessage()
    {
        return [this](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            ASSERT_NE(box, nullptr) << d->metaObject()->className();
            m_messages.append(box->text());
            box->accept();
        };
    }

    QString AccessImage() const
    {
        CPaneStatusBar* bar = m_frame->PaneStatusBar();
        return bar->PaneImage(bar->CommandToIndex(Pane::kAccess));
    }

    QtEventQueue m_queue;
    QtCommandHost m_host;
    std::unique_ptr<CComunicaciones> m_comm;
    ControllerSimulator* m_simulator = nullptr;
    QStringList m_messages;
};
