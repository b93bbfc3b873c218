#include "MainFrameFixture.h"

#include "comm/CComunicaciones.h"
#include "comm/ControllerSimulator.h"
#include "comm/LoopbackPort.h"
#include "comm/SimulatedController.h"
#include "comm/transport/QtEventQueue.h"
#include "model/ConfigText.h"
#include "ui/CChildFrame.h"
#include "ui/QtCommandHost.h"

#include <QInputDialog>

namespace {

using uitest::ModalDriver;

// The in-process line as a cable: always there to send on, as the serial port says of itself, so the
// device commands are enabled between commands too.
class CableLoopbackPort : public LoopbackPort
{
public:
    using LoopbackPort::LoopbackPort;
    bool IsOpen() const override { return true; }
};

// The main window talking to the controller simulator through the in-process line: the progress dialog
// runs each command in its own event loop, as it does on a serial line.
class CommunicationTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        AppSettings().SetComMode(0);
        m_comm = std::make_unique<CComunicaciones>(m_queue, m_host);
        m_frame = MakeFrame(m_comm.get());
        m_host.SetParentWindow(m_frame.get());
        CMainFrame* frame = m_frame.get();
        m_host.SetIndicatorHandlers(
            [frame, this](bool on) {
                frame->SetTxIndicator(on);
                m_txChanges += 1;
            },
            [frame](bool on) { frame->SetRxIndicator(on); });
        m_simulator = new ControllerSimulator(Edition::BAS, *m_definition);
        m_comm->AsignarPuerto(
            std::make_unique<CableLoopbackPort>(m_queue, std::unique_ptr<DeviceEndpoint>(m_simulator)));
        m_frame->UpdateCommandUi();
    }
    void TearDown() override { m_frame.reset(); }

    /// Answers the access-code prompt with the controllers' code, leaves the progress dialog to the
    /// command and accepts every message, noting its text.
    void Drive(ModalDriver& driver)
    {
        driver.Otherwise([this](QDialog* d) {
            if (auto* input = qobject_cast<QInputDialog*>(d)) {
                ++m_codePrompts;
                input->setIntValue(SimulatedController::kFactoryAccessCode);
                input->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(d)) {
                m_messages.append(box->text());
                box->accept();
            } else {
                ++m_progressDialogs;
            }
        });
    }

    QtEventQueue m_queue;
    QtCommandHost m_host;
    std::unique_ptr<CComunicaciones> m_comm;
    ControllerSimulator* m_simulator = nullptr;
    int m_codePrompts = 0;
    int m_progressDialogs = 0;
    int m_txChanges = 0;
    QStringList m_messages;
};

TEST_F(CommunicationTest, ReceivingWithoutAJobOpensTheReceivedOne)
{
    ASSERT_TRUE(m_frame->Action(Cmd::kReceiveConfiguration)->isEnabled());
    ModalDriver driver;
    Drive(driver);
    m_frame->Dispatch(Cmd::kReceiveConfiguration);
    EXPECT_EQ(m_codePrompts, 1);
    EXPECT_EQ(m_progressDialogs, 1);
    EXPECT_GT(m_txChanges, 0);
    ASSERT_TRUE(Doc().IsOpen()) << m_messages.join(QLatin1Char('|')).toStdString();
    // The new job carries the number the controller holds (that of its factory image here).
    EXPECT_EQ(Doc().SerialNumber(), 0);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Doc().Document().IsControllerModified(1));
    EXPECT_FALSE(Doc().Document().IsControllerModified(2));
    ASSERT_NE(m_frame->FindFrame(Cmd::kDiagramView), nullptr);
    EXPECT_TRUE(
        m_frame->FindFrame(Cmd::kDiagramView)->windowTitle().startsWith(QStringLiteral("Obra 00000 - ")));
    // The code was taken: the key shows, and the next command asks none.
    m_frame->UpdateCommandUi();
    EXPECT_TRUE(m_comm->Access().Granted());
}

TEST_F(CommunicationTest, SendingANewJobAsksBecauseNothingWasModified)
{
    NewJob(77);
    m_simulator->Controller(1).SetSerialNumber(77);
    {
        ModalDriver driver;
        // The not-modified question comes first and is declined: nothing is sent.
        driver.Then(uitest::Answer(QMessageBox::No));
        m_frame->Dispatch(Cmd::kSendConfiguration);
        EXPECT_EQ(driver.Seen(), 1);
        EXPECT_EQ(m_simulator->Stats().frames, 0u);
    }

    ModalDriver again;
    again.Then(uitest::Answer(QMessageBox::Yes));
    Drive(again);
    m_frame->Dispatch(Cmd::kSendConfiguration);
    EXPECT_EQ(m_codePrompts, 1);
    EXPECT_EQ(m_progressDialogs, 1);
    EXPECT_GT(m_simulator->Stats().frames, 0u);
    EXPECT_EQ(m_comm->LastResult(), CommandResult::Ok) << m_messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(CommunicationTest, ClearingTheConfigurationAsksFirst)
{
    ModalDriver driver;
    driver.Then(uitest::Answer(QMessageBox::No));
    m_frame->Dispatch(Cmd::kClearConfiguration);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Texts()[0],
              QStringLiteral(
                  "Está seguro que desea borrar la configuración del equipo conectado con este programa?"));
    EXPECT_EQ(m_simulator->Stats().frames, 0u);
}

} // namespace
