// The line the commands go over: the port made from the options, the simulator medium, the options
// dialog and the modem's call.
#include "ui/CommController.h"

#include "comm/CComunicaciones.h"
#include "comm/CommandResult.h"
#include "comm/Port.h"
#include "comm/modem/TapiConstants.h"
#include "comm/transport/CComModem.h"
#include "comm/transport/CComSerial.h"
#include "comm/transport/ModemScan.h"
#include "comm/transport/QtEventQueue.h"
#include "comm/transport/SerialPortNames.h"
#include "document/Settings.h"
#include "model/ProgramDefinition.h"
#include "support/Edition.h"
#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CVtxDoc.h"
#include "ui/UiText.h"
#include "ui/comm/CommOptions.h"
#include "ui/comm/DialingDialog.h"
#include "ui/comm/ModemLineWatch.h"
#include "ui/comm/OptionsDialog.h"
#include "ui/comm/SimulatorLine.h"
#include "ui/comm/SimulatorPort.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

/// The selector's names of the equipment: "Coordinador", "Controlador de cabina 1" and on.
constexpr int kFirstEquipmentName = 500;

} // namespace

// ---------------------------------------------------------------------------------------------------
// The port

void CommController::CreatePortFromSettings()
{
    if (!m_comm) {
        return;
    }
    const CommOptions options = CommOptions::FromSettings(AppSettings());
    try {
        std::unique_ptr<Port> port = MakePort(options);
        if (!port && options.medium == Settings::kModem) {
            TV_Log(kLogWarning, "CommController::CreatePortFromSettings - sin modem (dispositivo %d)",
                   options.modemDevice);
        }
        if (port) {
            InstallPort(std::move(port));
        }
    } catch (const TV_BaseExc& e) {
        ShowMessage(m_window, DisplayText(e.Text()), QMessageBox::Critical);
    }
}

std::unique_ptr<Port> CommController::MakePort(const CommOptions& options)
{
    std::unique_ptr<CComBase> line;
    switch (options.medium) {
    case Settings::kSerialCable:
        line = options.port.device.empty()
                   ? std::make_unique<CComSerial>(options.port.number, options.stopBits)
                   : std::make_unique<CComSerial>(options.port.device, options.stopBits);
        break;
    case Settings::kModem:
        line = std::make_unique<CComModem>(static_cast<uint32_t>(std::max(0, options.modemDevice)),
                                           options.telephone);
        break;
    case Settings::kSimulator:
        if (!m_simulatorQueue) {
            m_simulatorQueue = std::make_unique<QtEventQueue>();
        }
        Simulator().PlugInto(SelectedEquipment());
        return std::make_unique<SimulatorPort>(*m_simulatorQueue, m_simulator);
    default:
        return nullptr;
    }
    // A failure of the line found by the worker ("Error de comunicaciónes") is shown to the user, on the
    // user-interface thread whichever thread reports it.
    line->SetErrorHandler([this](const std::string& message) {
        QMetaObject::invokeMethod(
            this,
            [this, message] {
                ShowMessage(m_window, DisplayText(message), QMessageBox::Critical);
                UpdateIndicators();
                emit PortStateChanged();
            },
            Qt::QueuedConnection);
    });
    return line;
}

std::vector<std::string> CommController::ModemLineDevices()
{
    std::vector<std::string> devices = SystemSerialPorts();
    const std::string& chosen = AppSettings().ComDevice();
    if (!chosen.empty() && std::find(devices.begin(), devices.end(), chosen) == devices.end()) {
        devices.push_back(chosen);
    }
    return devices;
}

SimulatorLine& CommController::Simulator()
{
    if (!m_simulator) {
        m_simulator = std::make_shared<SimulatorLine>(RunningEdition(), [this]() -> const ProgramDefinition* {
            return m_doc ? &m_doc->Document().Definition() : nullptr;
        });
        m_simulator->PlugInto(SelectedEquipment());
    }
    return *m_simulator;
}

bool CommController::IsSimulatorLine() const
{
    return m_comm && dynamic_cast<const SimulatorPort*>(m_comm->Puerto()) != nullptr;
}

void CommController::UpdateSimulatorNotice()
{
    const bool simulator = IsSimulatorLine();
    if (simulator && !m_simulatorNotice && m_statusBar) {
        // Beside the indicators, for as long as no real controller is on the line.
        m_simulatorNotice = new QLabel(QString::fromUtf8(SimulatorPort::kNotice), m_statusBar);
        m_simulatorNotice->setObjectName(QStringLiteral("simulatorNotice"));
        m_simulatorNotice->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-weight: bold; }"));
        m_statusBar->addPermanentWidget(m_simulatorNotice);
    }
    if (m_simulatorNotice) {
        m_simulatorNotice->setVisible(simulator);
    }
}

CComModem* CommController::CurrentModem() const
{
    return m_comm ? dynamic_cast<CComModem*>(m_comm->Puerto()) : nullptr;
}

void CommController::InstallPort(std::unique_ptr<Port> port)
{
    if (!m_comm) {
        return;
    }
    m_comm->AsignarPuerto(std::move(port));
    UpdateSimulatorNotice();
    UpdateIndicators();
    emit PortReplaced();
}

bool CommController::SelectEquipment(int equipment)
{
    if (m_comm && !m_comm->SeleccionarControlador(equipment)) {
        ShowMessage(m_window, QStringLiteral("Error inicializando las comunicaciones"));
        return false;
    }
    // The technician moves the simulator's cable to the equipment chosen.
    if (m_simulator) {
        m_simulator->PlugInto(equipment);
    }
    return true;
}

int CommController::SelectedEquipment() const
{
    return m_comm ? m_comm->Controlador() : AppSettings().Equipment();
}

bool CommController::PortOpen() const
{
    return m_comm && m_comm->Puerto() && m_comm->Puerto()->IsOpen();
}

bool CommController::IsModemLine() const
{
    const Port* port = m_comm ? m_comm->Puerto() : nullptr;
    return port && port->LineKind() == Port::Kind::Modem;
}

bool CommController::ModemConnected() const
{
    return IsModemLine() && m_lineWatch->Connected();
}

QString CommController::MessageDetail(const std::string& text) const
{
    if (text != CommandResultMessage(CommandResult::Timeout) || !m_comm || !m_comm->Puerto()) {
        return {};
    }
    return QStringLiteral("Puerto: %1 - Equipo: %2")
        .arg(ToQString(m_comm->Puerto()->Description()),
             TableText(kFirstEquipmentName + m_comm->Controlador()));
}

// ---------------------------------------------------------------------------------------------------
// The options and the modem's call

void CommController::OnOptions(int /*id*/)
{
    // The dialog opens at once; the modems fill its list as they answer. A failed enumeration shows its
    // text and the dialog opens without devices.
    std::vector<TapiDevice> modems;
    std::unique_ptr<ModemScan> scan;
    try {
        if (m_modemLister) {
            modems = m_modemLister();
        } else {
            scan = StartModemScan();
        }
    } catch (const TV_BaseExc& e) {
        ShowMessage(m_window, DisplayText(e.Text()), QMessageBox::Critical);
    }
    const CommOptions current = CommOptions::FromSettings(AppSettings());
    OptionsDialog dialog(current, SerialPortChoice(m_portLister(), current.port), modems, m_window);
    if (scan) {
        dialog.SetSearchingModems(true);
        connect(scan.get(), &ModemScan::Found, &dialog, &OptionsDialog::AddModem);
        connect(scan.get(), &ModemScan::Finished, &dialog, [&dialog] { dialog.SetSearchingModems(false); });
        scan->Start();
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The devices asked and not answered yet are let go before a port is made on one of them.
    scan.reset();
    if (!accepted) {
        return;
    }
    ApplyOptions(dialog.Chosen());
}

std::unique_ptr<ModemScan> CommController::StartModemScan()
{
    // The devices as they are now, unless a call holds one of them.
    Telephony& telephony = Telephony::Instance();
    if (!telephony.CallAttemptActive()) {
        telephony.Init(ModemLineDevices());
    }
    return telephony.ScanDevices(kMediaModeDataModem);
}

bool CommController::ApplyOptions(const CommOptions& options)
{
    if (!m_comm) {
        options.Store(AppSettings());
        return true;
    }
    // A call in progress ends before the line is given up.
    if (CComModem* modem = CurrentModem(); modem && m_lineWatch->Connected()) {
        if (!HangUp(*modem)) {
            return false;
        }
    }
    try {
        std::unique_ptr<Port> port = MakePort(options);
        if (port && options.medium == Settings::kSerialCable) {
            // A device that cannot be opened is found now, while the old port is still there to keep.
            port->Create();
            port->Open();
            port->Close();
        }
        InstallPort(std::move(port));
    } catch (const TV_BaseExc& e) {
        ShowMessage(m_window, DisplayText(e.Text()), QMessageBox::Critical);
        emit PortStateChanged();
        return false;
    }
    options.Store(AppSettings());
    return true;
}

void CommController::OnDial(int /*id*/)
{
    CComModem* modem = CurrentModem();
    if (!modem || m_dialing || m_lineWatch->Connected()) {
        return;
    }
    m_dialing = true;
    {
        // The dialog hears the call from its first event on; the call starts before it shows.
        DialingDialog dialog(*modem, m_window);
        try {
            modem->Marcar();
            dialog.Run();
        } catch (const TV_BaseExc& e) {
            dialog.Abandon();
            ShowMessage(m_window, DisplayText(e.Text()), QMessageBox::Critical);
        }
    }
    m_dialing = false;
    UpdateIndicators();
    emit PortStateChanged();
}

void CommController::OnHangUp(int /*id*/)
{
    if (CComModem* modem = CurrentModem()) {
        HangUp(*modem);
    }
    UpdateIndicators();
    emit PortStateChanged();
}

bool CommController::HangUp(CComModem& modem)
{
    // The end of the call that follows is the user's doing, not a lost connection.
    m_lineWatch->ExpectHangUp();
    try {
        modem.Colgar();
    } catch (const TV_BaseExc& e) {
        m_lineWatch->HangUpFailed();
        ShowMessage(m_window, DisplayText(e.Text()), QMessageBox::Critical);
        return false;
    }
    return true;
}
