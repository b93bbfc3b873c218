#include "CommDialogFixture.h"

#include "comm/CComunicaciones.h"
#include "comm/ControllerSimulator.h"
#include "comm/LoopbackPort.h"
#include "comm/SimulatedController.h"
#include "comm/transport/QtEventQueue.h"
#include "model/ConfigText.h"
#include "ui/CChildFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/QtCommandHost.h"
#include "ui/comm/AccessCodeDialog.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using uitest::ModalDriver;

// The main window talking to the controller simulator through the in-process line: the progress dialog
// runs each command in its own event loop, as it does on a serial line.
class CommunicationTest : public CommDialogFixture
{
protected:
    void SetUp() override
    {
        CommDialogFixture::SetUp();
        CommController* comm = &m_frame->Comm();
        m_host.SetIndicatorHandlers(
            [comm, this](bool on) {
                comm->SetTxIndicator(on);
                m_txChanges += 1;
            },
            [comm](bool on) { comm->SetRxIndicator(on); });
    }

    /// Answers the access-code prompt with the controllers' code, leaves the progress dialog to the
    /// command and accepts every message, noting its text.
    void Drive(ModalDriver& driver)
    {
        driver.Otherwise([this](QDialog* d) {
            if (auto* input = qobject_cast<AccessCodeDialog*>(d)) {
                ++m_codePrompts;
                input->Edit()->setText(QString::number(SimulatedController::kFactoryAccessCode));
                input->accept();
            } else if (auto* box = qobject_cast<QMessageBox*>(d)) {
                m_messages.append(box->text());
                if (m_answerYes && box->button(QMessageBox::Yes)) {
                    box->button(QMessageBox::Yes)->click();
                } else {
                    box->accept();
                }
            } else {
                ++m_progressDialogs;
            }
        });
    }

    int m_codePrompts = 0;
    int m_progressDialogs = 0;
    int m_txChanges = 0;
    /// Whether the questions are answered Yes (else they are dismissed, which declines them).
    bool m_answerYes = false;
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
    ASSERT_NE(m_frame->Frames().FindFrame(Cmd::kDiagramView), nullptr);
    EXPECT_TRUE(m_frame->Frames()
                    .FindFrame(Cmd::kDiagramView)
                    ->windowTitle()
                    .startsWith(QStringLiteral("Obra 00000 - ")));
    // The code was taken: the key shows once the command ends, and the next command asks none.
    EXPECT_TRUE(m_comm->Access().Granted());
    CPaneStatusBar* bar = m_frame->PaneStatusBar();
    EXPECT_EQ(bar->PaneImage(bar->CommandToIndex(Pane::kAccess)), QStringLiteral("key"));
}

TEST_F(CommunicationTest, ReceivingOverAnOpenJobListsTheReceivedJobsControllers)
{
    // The controllers hold a job of two cars without a coordinator.
    NewJob(4);
    SetInstallation(2, false, false);
    m_simulator->LoadJob(Doc().Job());
    // The open job has a coordinator, and another number: the received one becomes a new job, whose
    // list the closing views of the replaced job must not overwrite.
    Doc().Document().SetModifiedFlag(false);
    NewJob(5);
    ASSERT_TRUE(Doc().WithCoordinator());
    Doc().Document().SetModifiedFlag(false);

    // The controller is not the open job's: the user goes on.
    m_answerYes = true;
    ModalDriver driver;
    Drive(driver);
    m_frame->Dispatch(Cmd::kReceiveConfiguration);
    ASSERT_TRUE(Doc().IsOpen()) << m_messages.join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(Doc().CarCount(), 2);
    ASSERT_FALSE(Doc().WithCoordinator());
    QComboBox* selector = m_frame->EquipmentSelector();
    ASSERT_EQ(selector->count(), 2);
    EXPECT_EQ(selector->itemData(0).toInt(), 1);
    EXPECT_EQ(selector->itemData(1).toInt(), 2);
    EXPECT_EQ(selector->currentData().toInt(), 1);
    // The received job's diagram is the one shown.
    ASSERT_EQ(m_frame->Frames().JobFrames().size(), 1u);
    EXPECT_NE(m_frame->Frames().FindFrame(Cmd::kDiagramView), nullptr);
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
    // The send, then the read-back that verifies it (on unless the options turn it off).
    EXPECT_EQ(m_progressDialogs, 2);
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
