/*
 * Drives the "Opciones" command of the main window and checks the dialog's controls, the port that
 * ends up open and the stored settings. A test scripts its dialogs on a ModalDriver first, because
 * dispatching the command runs them and returns only when they are closed. The modem and port
 * lists come from fixture members read at the moment the dialog asks for them, so a test fills
 * them before dispatching. Serial cases open a pseudo-terminal with its own simulator behind it,
 * while the simulator medium uses the one reached through the window's CommController. Two tests
 * without the fixture cover the dialog alone and the list of modem lines.
 */
#include "MainFrameFixture.h"

#include "comm/CComunicaciones.h"
#include "comm/CommandResult.h"
#include "comm/ControllerSimulator.h"
#include "comm/SimulatedController.h"
#include "comm/transport/CComSerial.h"
#include "comm/transport/PtySimulatorHost.h"
#include "comm/transport/QtEventQueue.h"
#include "comm/transport/SerialPortNames.h"
#include "support/TV_StringExc.h"
#include "ui/CPaneStatusBar.h"
#include "ui/QtCommandHost.h"
#include "ui/comm/AccessCodeDialog.h"
#include "ui/comm/OptionsDialog.h"
#include "ui/comm/SimulatorLine.h"
#include "ui/comm/SimulatorPort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using uitest::ModalDriver;

/// The main window with the command layer of the program and "Opciones" finding the modems and ports
/// the test gives it. It starts without a port.
class CommOptionsTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        // The stored mode is set to 0 before the frame is made, so that no earlier setting gives
        // it a port. The host gets its parent window afterwards, because the command layer needs
        // the host and the frame needs the command layer.
        MainFrameFixture::SetUp();
        AppSettings().SetComMode(0);
        m_comm = std::make_unique<CComunicaciones>(m_queue, m_host);
        m_frame = MakeFrame(m_comm.get());
        m_host.SetParentWindow(m_frame.get());
        CommController* comm = &m_frame->Comm();
        // The lambda keeps a plain pointer obtained from the frame, so the host may ask for
        // details only while m_frame lives.
        m_host.SetMessageDetail([comm](const std::string& text) { return comm->MessageDetail(text); });
        // Both listers read the members when they are called, not here, so a test can still change
        // m_modems, m_modemError or m_ports after SetUp. A non-null m_modemError wins over the
        // list and is thrown.
        comm->SetModemLister([this] {
            if (m_modemError) {
                throw TV_StringExc(m_modemError);
            }
            return m_modems;
        });
        comm->SetPortLister([this] { return m_ports; });
    }
    void TearDown() override
    {
        // The frame works on the raw pointer to m_comm and goes first, while the command layer and
        // the line still exist. m_line is null unless the test called LinePath.
        m_frame.reset();
        if (m_line) {
            m_line->Stop();
        }
    }

    /// A pseudo-terminal with the controller simulator behind it, to open like a serial port.
    std::string LinePath()
    {
        // The host is a member because the returned path has a simulator behind it only as long as
        // the host runs. A second call would replace the line of the first.
        m_line = std::make_unique<PtySimulatorHost>(m_lineSimulator, PtySimulatorHost::Options{});
        return m_line->StartPty();
    }

    /// Opens "Opciones", lets `fill` set its controls, and accepts it; the message boxes that follow are
    /// accepted and their texts kept.
    void ChooseOptions(const std::function<void(OptionsDialog&)>& fill)
    {
        // The first dialog goes to the scripted step and the later ones to the handler of
        // AcceptMessages. A failed ASSERT in the step leaves only the lambda, so the test itself
        // goes on after it.
        ModalDriver driver;
        driver.Then([&](QDialog* d) {
            auto* dialog = qobject_cast<OptionsDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            fill(*dialog);
            dialog->accept();
        });
        AcceptMessages(driver);
        m_frame->Dispatch(Cmd::kOptions);
    }

    // Tells the dialogs apart by class: a message box has its text noted before it is accepted,
    // and the access-code prompt gets the simulator's factory code. Any other dialog, such as the
    // progress of a command, is left open for the command to end.
    void AcceptMessages(ModalDriver& driver)
    {
        driver.Otherwise([this](QDialog* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d)) {
                m_messages.append(box->text());
                box->accept();
            } else if (auto* input = qobject_cast<AccessCodeDialog*>(d)) {
                input->Edit()->setText(QString::number(SimulatedController::kFactoryAccessCode));
                input->accept();
            }
        });
    }

    // Selects by the item's data and not by its position, so the order of the media in the list
    // does not matter. A medium that is not listed gives -1, which clears the selection.
    static void SetMedium(OptionsDialog& dialog, int medium)
    {
        dialog.Medium()->setCurrentIndex(dialog.Medium()->findData(medium));
    }

    // The queue and the host are declared before m_comm, which is built on them, so they are
    // destroyed after it.
    QtEventQueue m_queue;
    QtCommandHost m_host;
    std::unique_ptr<CComunicaciones> m_comm;
    std::vector<TapiDevice> m_modems;
    // Null means that the enumeration works; otherwise it is the text of the exception the modem
    // lister throws.
    const char* m_modemError = nullptr;
    std::vector<SerialPortChoice::Port> m_ports{{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "FT232R USB UART"}};
    // Serves only the pseudo-terminal and is separate from the simulator of the window, so traffic
    // on one does not count on the other. It is declared before m_line, which uses it, and so
    // outlives it.
    ControllerSimulator m_lineSimulator{Edition::BAS};
    std::unique_ptr<PtySimulatorHost> m_line;
    // Texts of the accepted boxes in order of appearance; nothing clears them between two
    // ChooseOptions calls of a test.
    QStringList m_messages;
};

TEST_F(CommOptionsTest, AModemWithoutDevicesCannotBeChosen)
{
    ModalDriver driver;
    bool stayed = false;
    driver.Then([&](QDialog* d) {
        auto* dialog = qobject_cast<OptionsDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Device()->count(), 0);
        SetMedium(*dialog, Settings::kModem);
        EXPECT_TRUE(dialog->Device()->isEnabled());
        EXPECT_FALSE(dialog->Port()->isEnabled());
        // The message box opens inside accept() and is answered by the second step while this one
        // still runs. When accept() returns, the dialog must still be visible and not accepted;
        // reject() then closes it, so the settings stay as they were.
        dialog->accept();
        stayed = dialog->isVisible() && dialog->result() != QDialog::Accepted;
        dialog->reject();
    });
    driver.Then(uitest::Accept); // the message
    m_frame->Dispatch(Cmd::kOptions);
    ASSERT_EQ(driver.Seen(), 2);
    EXPECT_EQ(driver.Texts()[1], QStringLiteral("Debe seleccionar un modem"));
    EXPECT_TRUE(stayed);
    EXPECT_EQ(AppSettings().ComMode(), 0);
    EXPECT_EQ(m_comm->Puerto(), nullptr);
}

TEST_F(CommOptionsTest, AFailedModemEnumerationIsShownAndTheDialogStillOpens)
{
    m_modemError = "TAPI: Error al pedir información de la línea";
    ModalDriver driver;
    // Starts at -1, so that the 0 expected at the end proves the second step ran and found an
    // empty list.
    int devices = -1;
    // The order matters: the error box comes before the dialog, so the first step accepts the
    // message and the second looks at "Opciones".
    driver.Then(uitest::Accept).Then([&](QDialog* d) {
        devices = qobject_cast<OptionsDialog*>(d)->Device()->count();
        d->reject();
    });
    m_frame->Dispatch(Cmd::kOptions);
    ASSERT_EQ(driver.Seen(), 2);
    EXPECT_EQ(driver.Texts()[0], QString::fromUtf8(m_modemError));
    EXPECT_EQ(devices, 0);
}

TEST_F(CommOptionsTest, TheModemsFoundAreListedWithTheStoredOneSelected)
{
    m_modems = {{0, "ttyS0", "/dev/ttyS0"}, {3, "ttyUSB0 (Modem USB)", "/dev/ttyUSB0"}};
    // 3 is the number of the second modem, not a position: with two entries a list index of 3
    // could not exist, so the selection must be made by device number.
    AppSettings().SetTapiDevice(3);
    AppSettings().SetTapiAddress("4555-1234");
    ModalDriver driver;
    driver.Then([](QDialog* d) {
        auto* dialog = qobject_cast<OptionsDialog*>(d);
        EXPECT_EQ(dialog->Device()->count(), 2);
        EXPECT_EQ(dialog->Device()->currentText(), QStringLiteral("ttyUSB0 (Modem USB)"));
        EXPECT_EQ(dialog->Telephone()->text(), QStringLiteral("4555-1234"));
        // The serial cable is the medium: the modem's controls wait.
        EXPECT_FALSE(dialog->Device()->isEnabled());
        EXPECT_FALSE(dialog->Telephone()->isEnabled());
        EXPECT_TRUE(dialog->StopBits()->isEnabled());
        d->reject();
    });
    m_frame->Dispatch(Cmd::kOptions);
    EXPECT_EQ(driver.Seen(), 1);
}

TEST(OptionsDialogTest, ModemsFoundAfterOpeningJoinTheListAndTheStoredOneIsChosenWhenItComes)
{
    CommOptions current;
    current.medium = Settings::kModem;
    current.modemDevice = 2;
    // The dialog starts with no modems and no ports, as when the search is still going on. The
    // stored device number is 2.
    OptionsDialog dialog(current, SerialPortChoice({}, current.port), {});
    dialog.SetSearchingModems(true);
    EXPECT_EQ(dialog.Device()->placeholderText(), QStringLiteral("Buscando modems..."));
    dialog.AddModem({0, "ttyS0", "/dev/ttyS0"});
    // The first modem to arrive has number 0 and not the stored 2, so nothing is selected yet; the
    // next one has number 2 and becomes the current item.
    EXPECT_EQ(dialog.Device()->currentIndex(), -1);
    dialog.AddModem({2, "ttyUSB1 (Modem USB)", "/dev/ttyUSB1"});
    EXPECT_EQ(dialog.Device()->currentText(), QStringLiteral("ttyUSB1 (Modem USB)"));
    dialog.SetSearchingModems(false);
    EXPECT_EQ(dialog.Device()->placeholderText(), QString());

    // The same search without a single AddModem: its end must leave the "not found" text, where
    // the dialog above, with two entries, ends with an empty one.
    OptionsDialog none(current, SerialPortChoice({}, current.port), {});
    none.SetSearchingModems(true);
    none.SetSearchingModems(false);
    EXPECT_EQ(none.Device()->placeholderText(), QStringLiteral("No se encontró ningún modem"));
}

TEST_F(CommOptionsTest, ATypedPathIsStoredBesideTheNumberAndAFailingPortKeepsTheOldOne)
{
    // A number that differs from anything typed below, to show that storing a path leaves it
    // alone.
    AppSettings().SetComPort(4);
    const std::string path = LinePath();
    ChooseOptions([&](OptionsDialog& dialog) {
        SetMedium(dialog, Settings::kSerialCable);
        dialog.Port()->setEditText(QString::fromStdString(path));
        // Index 1 is the entry for two stop bits, as the port and the settings confirm below.
        dialog.StopBits()->setCurrentIndex(1);
        dialog.Verify()->setChecked(false);
    });
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(QLatin1Char('|')).toStdString();
    // Kept to compare addresses later: after the failed open the command layer must still hold
    // this very object, not a new one on the same path.
    auto* serial = dynamic_cast<CComSerial*>(m_comm->Puerto());
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(serial->Device(), path);
    EXPECT_EQ(serial->StopBitsSetting(), 2);
    EXPECT_EQ(AppSettings().ComMode(), Settings::kSerialCable);
    EXPECT_EQ(AppSettings().ComDevice(), path);
    EXPECT_EQ(AppSettings().ComPort(), 4);
    EXPECT_EQ(AppSettings().StopBits(), 2);
    EXPECT_FALSE(AppSettings().VerifyAfterSend());
    EXPECT_TRUE(m_frame->Action(Cmd::kReceiveVersion)->isEnabled());

    // Port 7 is no device of this system: its open fails, and the port and the settings stay.
    ChooseOptions([&](OptionsDialog& dialog) {
        // The dialog opens on the stored path, which goes before the stored number 4.
        EXPECT_EQ(dialog.Port()->currentText(), QString::fromStdString(path));
        dialog.Port()->setEditText(QStringLiteral("COM 7"));
    });
    // The first round left no messages, so the single one here belongs to the failed open.
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].startsWith(QStringLiteral("No se pudo abrir el puerto")))
        << m_messages[0].toStdString();
    EXPECT_EQ(m_comm->Puerto(), serial);
    EXPECT_EQ(AppSettings().ComDevice(), path);
    EXPECT_EQ(AppSettings().ComPort(), 4);
}

TEST_F(CommOptionsTest, TheSimulatorAnswersAndFollowsTheEquipmentSelector)
{
    ChooseOptions([](OptionsDialog& dialog) {
        SetMedium(dialog, Settings::kSimulator);
        EXPECT_FALSE(dialog.Port()->isEnabled());
        EXPECT_FALSE(dialog.Device()->isEnabled());
    });
    ASSERT_NE(dynamic_cast<SimulatorPort*>(m_comm->Puerto()), nullptr);
    EXPECT_EQ(AppSettings().ComMode(), Settings::kSimulator);
    auto* notice = m_frame->PaneStatusBar()->findChild<QLabel*>(QStringLiteral("simulatorNotice"));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(notice->text(), QStringLiteral("Simulador: sin controlador real conectado"));
    ASSERT_TRUE(m_frame->Action(Cmd::kReceiveConfiguration)->isEnabled());

    // The selected car answers; what it did stays in the status bar for a while.
    ModalDriver driver;
    AcceptMessages(driver);
    m_frame->Dispatch(Cmd::kReceiveConfiguration);
    ASSERT_EQ(m_comm->LastResult(), CommandResult::Ok) << m_messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(m_frame->PaneStatusBar()->currentMessage(),
              QStringLiteral("Configuración recibida de Cabina 1"));

    // The technician moves the cable to the coordinator.
    QComboBox* selector = m_frame->EquipmentSelector();
    const int coordinator = selector->findData(0);
    ASSERT_GE(coordinator, 0);
    selector->setCurrentIndex(coordinator);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the test emits it itself.
    emit selector->activated(coordinator);
    // The reference is held across the changes of medium below, and its address is compared at the
    // end.
    ControllerSimulator& simulator = m_frame->Comm().Simulator().Simulator();
    EXPECT_EQ(simulator.PluggedInto(), 0);
    VersionInfo info;
    ASSERT_TRUE(m_comm->PedirInfo(info)) << m_messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(info.controller, 0);

    // Another medium and back: the same controllers, with what they were told.
    const size_t frames = simulator.Stats().frames;
    // The count must be the same after the round trip: a new simulator would start again, and the
    // serial line talks to m_lineSimulator instead.
    const std::string path = LinePath();
    ChooseOptions([&](OptionsDialog& dialog) {
        SetMedium(dialog, Settings::kSerialCable);
        dialog.Port()->setEditText(QString::fromStdString(path));
    });
    EXPECT_FALSE(notice->isVisible());
    ChooseOptions([](OptionsDialog& dialog) { SetMedium(dialog, Settings::kSimulator); });
    EXPECT_EQ(&m_frame->Comm().Simulator().Simulator(), &simulator);
    EXPECT_EQ(simulator.Stats().frames, frames);
    EXPECT_EQ(simulator.PluggedInto(), 0);
}

TEST_F(CommOptionsTest, ATimeOutNamesThePortAndTheEquipmentUnderItsText)
{
    ChooseOptions([](OptionsDialog& dialog) { SetMedium(dialog, Settings::kSimulator); });
    ModalDriver driver;
    driver.Then(uitest::Accept).Then(uitest::Accept);
    // The messages go straight to the host without running a command. The time-out gets a second
    // line from the detail function installed in SetUp, naming the simulator port and car 1; the
    // cancellation keeps its plain text.
    m_host.ShowMessage(CommandResultMessage(CommandResult::Timeout), CommandHost::MessageKind::Error, {});
    m_host.ShowMessage(CommandResultMessage(CommandResult::Cancelled), CommandHost::MessageKind::Error, {});
    ASSERT_EQ(driver.Seen(), 2);
    EXPECT_EQ(
        driver.Texts()[0],
        QStringLiteral("Tiempo de espera agotado\nPuerto: Simulador - Equipo: Controlador de cabina 1"));
    EXPECT_EQ(driver.Texts()[1], DisplayText(CommandResultMessage(CommandResult::Cancelled)));
}

} // namespace

namespace {

TEST(CommModemLinesTest, ADevicePathChosenForTheCableIsAlsoAModemLine)
{
    // This test has no fixture and the settings are shared by the process, so it clears them
    // before and after; otherwise the path stored here could reach a later test.
    uitest::ClearSettings();
    const std::vector<std::string> system = SystemSerialPorts();
    EXPECT_EQ(CommController::ModemLineDevices(), system);
    AppSettings().SetComDevice("/dev/pts/77");
    // The chosen path comes after the system's ports, and the comparison of vectors checks that
    // order too.
    std::vector<std::string> expected = system;
    expected.push_back("/dev/pts/77");
    EXPECT_EQ(CommController::ModemLineDevices(), expected);
    // A port the system lists already is not listed twice.
    if (!system.empty()) {
        // Needs a real port name to repeat, so a machine without serial ports skips this part.
        AppSettings().SetComDevice(system.front());
        EXPECT_EQ(CommController::ModemLineDevices(), system);
    }
    uitest::ClearSettings();
}

} // namespace
