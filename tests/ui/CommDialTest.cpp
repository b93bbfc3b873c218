/*
 * Drives the dial, hang-up and options commands of the main window against an emulated Hayes modem
 * on a pseudo-terminal, and checks the texts shown, the commands enabled and the lines the modem
 * received. SetUp starts the pseudo-terminal, hands it to the Telephony singleton and stores the
 * modem settings before it builds CComunicaciones and the frame; TearDown lets the window go first
 * and the line last. The dialogs are modal, so a test puts its handlers on a ModalDriver before it
 * dispatches the command that opens them. Two further tests do without this line: one calls the
 * event methods of the dialing dialog itself, the other starts and ends the whole application.
 */
#include "MainFrameFixture.h"

#include "comm/CComunicaciones.h"
#include "comm/ControllerSimulator.h"
#include "comm/SimulatedController.h"
#include "comm/modem/HayesModemEmulator.h"
#include "comm/modem/TapiConstants.h"
#include "comm/modem/TapiTexts.h"
#include "comm/transport/CComModem.h"
#include "comm/transport/PtySimulatorHost.h"
#include "comm/transport/QtEventQueue.h"
#include "comm/transport/Telephony.h"
#include "ui/CVtxApp.h"
#include "ui/QSettingsStore.h"
#include "ui/QtCommandHost.h"
#include "ui/comm/AccessCodeDialog.h"
#include "ui/comm/DialingDialog.h"
#include "ui/comm/ModemLineWatch.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

using uitest::ModalDriver;

/// The main window on a telephone line: the modem of the settings is a Hayes modem on a pseudo-terminal
/// with the controller simulator behind it, as `vtx73ctl simulate --pty --modem` serves it, and the
/// window listens to the line's events as the application makes it.
class CommDialTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        Telephony::Timing& times = Telephony::Instance().Times();
        // The timings belong to the singleton and would outlive the test, so they are kept here
        // and put back in TearDown. `times` is a reference: the assignments below change the live
        // values.
        m_savedTimes = times;
        times.guardMs = 100;
        times.replyMs = 2000;
        PtySimulatorHost::Options options;
        options.modem = true;
        m_line = std::make_unique<PtySimulatorHost>(m_simulator, options);
        // Init gets a list with one entry, which is why the device index stored below is 0.
        Telephony::Instance().Init({m_line->StartPty()});
        // The tests find a modem line right after SetUp, so the settings have to be stored before
        // the objects below are built.
        AppSettings().SetComMode(Settings::kModem);
        AppSettings().SetTapiDevice(0);
        AppSettings().SetTapiAddress("0114551234");
        m_comm = std::make_unique<CComunicaciones>(m_queue, m_host);
        m_frame = MakeFrame(m_comm.get());
        m_host.SetParentWindow(m_frame.get());
        Telephony::Instance().Register(&m_frame->Comm().LineWatch());
    }
    void TearDown() override
    {
        // As the program ends: the line's events stop reaching the window before it goes.
        Telephony::Instance().Unregister(&m_frame->Comm().LineWatch());
        // The frame was given m_comm as a raw pointer, so it goes before m_comm does.
        m_frame.reset();
        m_comm.reset();
        // Checked before Shutdown, so that a call attempt left over by a test shows up in that
        // test and not in a later one.
        EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
        Telephony::Instance().Shutdown();
        Telephony::Instance().Times() = m_savedTimes;
        m_line->Stop();
    }

    /// A modem of the settings with another number.
    void Number(const std::string& number)
    {
        AppSettings().SetTapiAddress(number);
        // Storing the number does not change a port that exists already; the port is made again
        // from the new settings.
        m_frame->Comm().CreatePortFromSettings();
    }

    /// "Marcando" as the user sees it: what it said when it appeared, then nothing more to do.
    void Dial(ModalDriver& driver)
    {
        // This handler takes the first dialog and neither accepts nor rejects it, so Dial returns
        // only if the end of the call closes the dialog.
        driver.Then([this](QDialog* d) {
            auto* dialog = qobject_cast<DialingDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            m_textShown = dialog->Text()->text();
        });
        // Takes the dialogs after the first; one that is neither a message box nor the code prompt
        // is left to end by itself. The handlers stay on the caller's driver after Dial returns
        // and serve whatever the test does next.
        driver.Otherwise([this](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d)) {
                m_messages.append(box->text());
                box->accept();
            } else if (auto* input = qobject_cast<AccessCodeDialog*>(d)) {
                input->Edit()->setText(QString::number(SimulatedController::kFactoryAccessCode));
                input->accept();
            }
        });
        m_frame->Dispatch(Cmd::kDial);
    }

    bool ModemInCall()
    {
        bool inCall = false;
        // The lambda writes to a local by reference, so this relies on RunOnHost returning only
        // after the lambda has run.
        m_line->RunOnHost([&] { inCall = m_line->Modem()->InCall(); });
        return inCall;
    }
    std::vector<std::string> ModemCommands()
    {
        std::vector<std::string> lines;
        // The list is copied on the host's side, so the caller searches a snapshot.
        m_line->RunOnHost([&] { lines = m_line->Modem()->CommandLines(); });
        return lines;
    }

    Telephony::Timing m_savedTimes;
    // Declared before m_line, which is constructed from it, and therefore destroyed after it.
    ControllerSimulator m_simulator{Edition::BAS};
    std::unique_ptr<PtySimulatorHost> m_line;
    QtEventQueue m_queue;
    QtCommandHost m_host;
    std::unique_ptr<CComunicaciones> m_comm;
    QString m_textShown;
    // Joined with '|' into the failure output, so that an unexpected message can be read there.
    QStringList m_messages;
};

TEST_F(CommDialTest, DiallingConnectsTheLineAndHangingUpEndsItQuietly)
{
    ASSERT_TRUE(m_frame->Comm().IsModemLine());
    // With a modem chosen but no call made, dialling is possible, while hanging up and the
    // commands to the controller are not.
    EXPECT_TRUE(m_frame->Action(Cmd::kDial)->isEnabled());
    EXPECT_FALSE(m_frame->Action(Cmd::kHangUp)->isEnabled());
    EXPECT_FALSE(m_frame->Action(Cmd::kReceiveVersion)->isEnabled());

    ModalDriver driver;
    Dial(driver);
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_EQ(m_textShown, QStringLiteral("Marcando 0114551234 ..."));
    ASSERT_TRUE(m_frame->Comm().ModemConnected()) << m_messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(m_frame->Action(Cmd::kDial)->isEnabled());
    EXPECT_TRUE(m_frame->Action(Cmd::kHangUp)->isEnabled());
    EXPECT_TRUE(m_frame->Action(Cmd::kReceiveVersion)->isEnabled());
    EXPECT_TRUE(ModemInCall());

    // The controller answers over the call.
    VersionInfo info;
    EXPECT_TRUE(m_comm->PedirInfo(info)) << m_messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(info.controller, 1);

    m_frame->Dispatch(Cmd::kHangUp);
    EXPECT_FALSE(m_frame->Comm().ModemConnected());
    EXPECT_FALSE(ModemInCall());
    EXPECT_TRUE(m_frame->Action(Cmd::kDial)->isEnabled());
    EXPECT_FALSE(m_frame->Action(Cmd::kHangUp)->isEnabled());
    // A hang-up of the user's is no lost connection.
    QTest::qWait(0);
    // The turn of the event loop above would have delivered a report queued by the hang-up, so the
    // list is checked only now.
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('|')).toStdString();
    const std::vector<std::string> commands = ModemCommands();
    // Other lines may stand around these two, so they are searched for and the list is not
    // compared as a whole.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "ATD0114551234"), commands.end());
    EXPECT_NE(std::find(commands.begin(), commands.end(), "ATH"), commands.end());
}

TEST_F(CommDialTest, ABusyLineAndAFailedCallAreShownAndTheDialogCloses)
{
    // A busy line has a text of its own; the other two failures share an opening and give the
    // reason on a second line.
    const std::pair<const char*, const char*> cases[] = {
        {"0114550000", "La linea se encuentra ocupada"},
        {"0114551111", "No se pudo conectar:\nEl sistema remoto no contesta"},
        {"0114552222", "No se pudo conectar:\nNo hay tono de marcado"},
    };
    for (const auto& [number, text] : cases) {
        Number(number);
        // The whole list is compared below, so a message of the previous number must not remain in
        // it.
        m_messages.clear();
        ModalDriver driver;
        Dial(driver);
        // Two dialogs: the dialing dialog, then the message box.
        EXPECT_EQ(driver.Seen(), 2) << number;
        EXPECT_EQ(m_messages, QStringList{QString::fromUtf8(text)}) << number;
        EXPECT_FALSE(m_frame->Comm().ModemConnected()) << number;
        EXPECT_TRUE(m_frame->Action(Cmd::kDial)->isEnabled()) << number;
        EXPECT_FALSE(Telephony::Instance().CallAttemptActive()) << number;
    }
}

TEST_F(CommDialTest, CortarHangsUpWithoutAMessageAndASecondDialWaits)
{
    ModalDriver driver;
    driver.Then([this](QDialog* d) {
        auto* dialog = qobject_cast<DialingDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        // The dial button again while the call is being made: nothing more happens.
        m_frame->Comm().OnDial(Cmd::kDial);
        dialog->CutButton()->click();
    });
    // A further dialog would be a failure here. Its title is kept for the output, and it is
    // rejected so that the test does not hang.
    driver.Otherwise([this](QDialog* d) {
        m_messages.append(d->windowTitle());
        d->reject();
    });
    m_frame->Dispatch(Cmd::kDial);
    EXPECT_EQ(driver.Seen(), 1) << m_messages.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(m_frame->Comm().ModemConnected());
    EXPECT_FALSE(Telephony::Instance().CallAttemptActive());
    EXPECT_FALSE(ModemInCall());
    QTest::qWait(0);
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_TRUE(m_frame->Action(Cmd::kDial)->isEnabled());
}

TEST_F(CommDialTest, ALostConnectionIsReportedWithItsReason)
{
    // A modem made after the window started listening to the line, as "Opciones" makes one.
    Number("0114551234");
    ModalDriver driver;
    Dial(driver);
    ASSERT_TRUE(m_frame->Comm().ModemConnected());
    // The modem goes away in the middle of the call.
    m_line->Vanish();
    // The loss is noticed while the event loop runs, so it is polled for; the box goes to the
    // handlers Dial left on `driver`.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_messages.isEmpty(); }, 5000));
    EXPECT_EQ(m_messages, QStringList{QStringLiteral("Se perdió la conexión:\n") +
                                      QString::fromStdString(DisconnectModeText(kDisconnectUnavailable))});
    EXPECT_FALSE(m_frame->Comm().ModemConnected());
    EXPECT_TRUE(m_frame->Action(Cmd::kDial)->isEnabled());
    // Nothing can be sent on the line any more.
    EXPECT_FALSE(m_frame->Action(Cmd::kReceiveVersion)->isEnabled());
}

TEST_F(CommDialTest, LeavingAConnectedModemHangsItUpFirst)
{
    ModalDriver driver;
    Dial(driver);
    ASSERT_TRUE(ModemInCall());
    // The first driver still exists, but the options dialog goes to this newer one, as its count
    // below shows.
    ModalDriver options;
    options.Then([](QDialog* d) {
        auto* medium = d->findChild<QComboBox*>(QStringLiteral("medium"));
        // Chosen by its stored value, so the order of the entries does not matter.
        medium->setCurrentIndex(medium->findData(Settings::kSimulator));
        d->accept();
    });
    options.Otherwise([this](QDialog* d) {
        m_messages.append(d->windowTitle());
        d->reject();
    });
    // The dialog gets an empty list of modems and does not depend on the devices of the machine.
    m_frame->Comm().SetModemLister([] { return std::vector<TapiDevice>{}; });
    m_frame->Dispatch(Cmd::kOptions);
    EXPECT_EQ(options.Seen(), 1);
    EXPECT_FALSE(ModemInCall());
    EXPECT_FALSE(m_frame->Comm().IsModemLine());
    const std::vector<std::string> commands = ModemCommands();
    // The command in the modem's record shows that the call was ended by ATH and not merely
    // dropped with the port.
    EXPECT_NE(std::find(commands.begin(), commands.end(), "ATH"), commands.end());
    QTest::qWait(0);
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('|')).toStdString();
}

TEST(DialingDialogTest, TheTextFollowsTheCallAndConnectingClosesIt)
{
    // The modem is only constructed here, so /dev/null will do as its device. With 300 digits the
    // number is longer than the text may show.
    CComModem modem(std::string("/dev/null"), std::string(300, '5'));
    DialingDialog dialog(modem, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Marcando"));
    EXPECT_EQ(dialog.CutButton()->text(), QStringLiteral("Cortar"));
    dialog.OnDialTone();
    EXPECT_EQ(dialog.Text()->text(), QStringLiteral("Obteniendo tono de marcado..."));
    // The number shown is cut to 255 characters.
    dialog.OnDialing();
    EXPECT_EQ(dialog.Text()->text(), QStringLiteral("Marcando %1 ...").arg(QString(255, QLatin1Char('5'))));
    ModalDriver driver;
    // The event arrives while Run is in its modal loop and has to end that loop with Accepted.
    driver.Then([&](QDialog* /*shown*/) { dialog.OnConnect(nullptr); });
    EXPECT_EQ(dialog.Run(), QDialog::Accepted);
    EXPECT_EQ(dialog.Text()->text(), QStringLiteral("Conectado"));
    EXPECT_EQ(driver.Seen(), 1);
}

} // namespace

namespace {

TEST(CommStartupTest, StartUpMakesTheStoredMediumAndListensToTheLineUntilExit)
{
    uitest::ClearSettings();
    SetProgramDefinitionSearchPath("");
    SetProgramDefinitionInstance(nullptr);
    AppSettings().SetComMode(Settings::kSimulator);
    {
        // The medium is in the store before the application exists, as an earlier run would leave
        // it.
        QSettingsStore store;
        AppSettings().Save(store);
    }
    CVtxApp app;
    // Must exist before InitInstance, whose message would otherwise wait for a user.
    ModalDriver driver;
    driver.Otherwise(uitest::Accept); // the job of the command line does not exist
    ASSERT_TRUE(app.InitInstance({QStringLiteral("vtx73"), QStringLiteral("/nonexistent/obra.e73")}));
    EXPECT_TRUE(Telephony::Instance().IsUp());
    // Belongs to the main window, so it is used only before ExitInstance.
    CommController& comm = app.MainFrame()->Comm();
    EXPECT_TRUE(Telephony::Instance().IsRegistered(&comm.LineWatch()));
    EXPECT_TRUE(comm.IsSimulatorLine());
    EXPECT_TRUE(comm.PortOpen());

    app.ExitInstance();
    EXPECT_FALSE(Telephony::Instance().IsUp());
    // The definition and the settings are shared by the whole process; later tests should not find
    // those of this one.
    SetProgramDefinitionInstance(nullptr);
    uitest::ClearSettings();
}

} // namespace
