#include "ui/CommController.h"

#include "comm/CComunicaciones.h"
#include "comm/CommandNote.h"
#include "comm/CommandResult.h"
#include "comm/JobDeviceAdapter.h"
#include "comm/Port.h"
#include "comm/modem/TapiConstants.h"
#include "comm/transport/CComModem.h"
#include "comm/transport/CComSerial.h"
#include "comm/transport/DescribedSerialPorts.h"
#include "comm/transport/ModemScan.h"
#include "comm/transport/QtEventQueue.h"
#include "comm/transport/SerialPortNames.h"
#include "document/Settings.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/Edition.h"
#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"
#include "ui/CMainFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandIds.h"
#include "ui/UiText.h"
#include "ui/comm/ChangeAccessCodeDialog.h"
#include "ui/comm/CommOptions.h"
#include "ui/comm/DialingDialog.h"
#include "ui/comm/EventRecordsDialog.h"
#include "ui/comm/JobComparison.h"
#include "ui/comm/ModemLineWatch.h"
#include "ui/comm/OptionsDialog.h"
#include "ui/comm/SimulatorLine.h"
#include "ui/comm/SimulatorPort.h"
#include "ui/comm/VersionResultDialog.h"

#include <QFileDialog>
#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace {

constexpr int kClearConfigurationQuestion = 35400;
/// The selector's names of the equipment: "Coordinador", "Controlador de cabina 1" and on.
constexpr int kFirstEquipmentName = 500;

} // namespace

CommController::CommController(CComunicaciones* comm, QWidget* window)
    : m_comm(comm), m_window(window), m_comparison(std::make_unique<JobComparison>(comm, window)),
      m_lineWatch(new ModemLineWatch(window, this)), m_portLister(DescribedSerialPorts)
{
    // The line's state decides which of dialling and hanging up is enabled. It is told once every receiver
    // of the line event has heard it, the modem's port among them.
    connect(m_lineWatch, &ModemLineWatch::ConnectedChanged, this, &CommController::PortStateChanged,
            Qt::QueuedConnection);
    if (m_comm) {
        m_jobDevice = std::make_unique<JobDeviceAdapter>(*m_comm);
        // The equipment the commands address, as stored.
        if (!m_comm->SeleccionarControlador(AppSettings().Equipment())) {
            ShowMessage(m_window, QStringLiteral("Error inicializando las comunicaciones"));
        }
    }
}

CommController::~CommController()
{
    // The simulator's port answers through this object's queue: it does not stay behind it.
    if (m_comm && IsSimulatorLine()) {
        try {
            m_comm->AsignarPuerto(nullptr);
        } catch (const TV_BaseExc& e) {
            TV_Log(kLogError, "CommController - %s", e.Text().c_str());
        }
    }
}

void CommController::SetJobOpen(bool open)
{
    if (m_comm) {
        m_comm->SetJobOpen(open);
    }
}

void CommController::SetStatusBar(CPaneStatusBar* bar)
{
    m_statusBar = bar;
    UpdateSimulatorNotice();
    UpdateIndicators();
}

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
// The status-bar panes

int CommController::AccessMark() const
{
    if (m_comm && m_comm->Access().Locked()) {
        return 2;
    }
    return m_comm && m_comm->Access().Granted() ? 1 : 0;
}

void CommController::SetLineIndicator(int paneId, bool on)
{
    if (!m_statusBar) {
        return;
    }
    const int index = m_statusBar->CommandToIndex(paneId);
    m_statusBar->SetPaneEnabled(index, on);
    // At once: the packet is being written or read now.
    if (QWidget* pane = m_statusBar->PaneWidget(index)) {
        pane->repaint();
    }
}

void CommController::SetTxIndicator(bool on)
{
    m_txOn = on;
    SetLineIndicator(Pane::kTx, on);
}

void CommController::SetRxIndicator(bool on)
{
    m_rxOn = on;
    SetLineIndicator(Pane::kRx, on);
}

void CommController::UpdateIndicators()
{
    if (!m_statusBar) {
        return;
    }
    // The access pane: the lock after too many refused codes, the key while access is granted.
    const int access = m_statusBar->CommandToIndex(Pane::kAccess);
    const int mark = AccessMark();
    if (mark != 0) {
        m_statusBar->SetPaneKind(access, CPaneStatusBar::kKindBitmap | CPaneStatusBar::kAlignHCenter);
        m_statusBar->SetPaneEnabled(access, mark == 1);
    } else {
        m_statusBar->SetPaneKind(access, 0);
    }
    // The line LEDs, only while there is an open port.
    const bool portOpen = PortOpen();
    const std::pair<int, bool> leds[] = {{Pane::kTx, m_txOn}, {Pane::kRx, m_rxOn}};
    for (const auto& [id, on] : leds) {
        const int index = m_statusBar->CommandToIndex(id);
        m_statusBar->SetPaneKind(index,
                                 portOpen ? CPaneStatusBar::kKindBitmap | CPaneStatusBar::kAlignHCenter : 0);
        m_statusBar->SetPaneEnabled(index, on);
    }
}

// ---------------------------------------------------------------------------------------------------
// The device commands

void CommController::ShowException(const std::exception& error)
{
    auto* base = dynamic_cast<const TV_BaseExc*>(&error);
    ShowMessage(m_window, DisplayText(base ? base->Text() : std::string(error.what())),
                QMessageBox::Critical);
}

void CommController::RunCommand(const std::function<void()>& work)
{
    RunCheckedCommand(
        [&work] {
            work();
            return true;
        },
        -1);
}

void CommController::RunCheckedCommand(const std::function<bool()>& work, int noteKind)
{
    const int accessBefore = AccessMark();
    const bool openBefore = PortOpen();
    const unsigned runsBefore = m_comm ? m_comm->RunCount() : 0;
    emit CommandStarted();
    bool endedWell = false;
    try {
        endedWell = work();
    } catch (const std::exception& e) {
        ShowException(e);
    }
    // A command that ran and ended well says so for a few seconds.
    if (endedWell && m_comm && m_comm->RunCount() != runsBefore &&
        m_comm->LastResult() == CommandResult::Ok && m_statusBar) {
        const int kind = noteKind >= 0 ? noteKind : m_comm->LastKind();
        m_statusBar->showMessage(ToQString(CommandNote(kind, m_comm->Controlador())), kNoteMs);
    }
    UpdateIndicators();
    emit CommandEnded();
    if (AccessMark() != accessBefore) {
        emit AccessChanged();
    }
    if (PortOpen() != openBefore) {
        emit PortStateChanged();
    }
}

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

void CommController::OnReceiveConfiguration(int /*id*/)
{
    if (!m_doc) {
        return;
    }
    bool newJob = false;
    RunCommand([this, &newJob] {
        const JobDocument::ReceiveResult result = m_doc->Receive(AppSettings().Equipment(), newJob);
        newJob = newJob && result == JobDocument::ReceiveResult::Received;
    });
    if (newJob) {
        emit NewJobReceived();
    }
}

void CommController::OnSendConfiguration(int /*id*/)
{
    if (!m_doc || !m_doc->IsOpen()) {
        return;
    }
    RunCheckedCommand(
        [this] {
            const int equipment = AppSettings().Equipment();
            // The send and its read-back go over one opening of the line.
            std::optional<CComunicaciones::PortHold> hold;
            if (m_comm) {
                hold.emplace(*m_comm);
            }
            if (m_doc->Send(equipment) != JobDocument::SendResult::Sent) {
                return false;
            }
            // With verification on, the send counts only when the controller gives back what it was sent.
            return !AppSettings().VerifyAfterSend() || m_comparison->VerifySend(m_doc->Job(), equipment);
        },
        static_cast<int>(CComunicaciones::Kind::SendConfiguration));
}

void CommController::OnReceiveVersion(int /*id*/)
{
    if (!m_comm) {
        return;
    }
    VersionInfo info;
    bool received = false;
    RunCommand([this, &info, &received] { received = m_comm->PedirInfo(info); });
    // A failed request has shown its message already.
    if (received) {
        VersionResultDialog result(info, m_window);
        result.exec();
    }
}

void CommController::OnChangeAccessCode(int /*id*/)
{
    if (!m_comm) {
        return;
    }
    ChangeAccessCodeDialog dialog(m_window);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const int code = dialog.NewCode();
    RunCommand([this, code] { m_comm->CambiarCodigo(code); });
}

void CommController::OnRecords(int /*id*/)
{
    if (!m_comm) {
        return;
    }
    const ProgramDefinition& definition =
        m_doc ? m_doc->Document().Definition() : ProgramDefinitionInstance();
    EventRecordsDialog dialog(*m_comm, definition, SelectedEquipment(), m_window);
    dialog.SetCommandRunner([this](const std::function<void()>& work) { RunCommand(work); });
    if (auto* frame = qobject_cast<CMainFrame*>(m_window)) {
        dialog.SetHelp([frame] { frame->Dispatch(Cmd::kHelp); });
    }
    dialog.exec();
}

void CommController::OnClearConfiguration(int /*id*/)
{
    if (!m_comm || !AskYesNo(m_window, TableText(kClearConfigurationQuestion))) {
        return;
    }
    RunCommand([this] { m_comm->BorrarConfiguracion(); });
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

void CommController::OnCompareWithController(int /*id*/)
{
    if (!m_comm || !m_doc || !m_doc->IsOpen()) {
        return;
    }
    // The differences window says what was done: no note of a receive, since nothing was taken over.
    RunCheckedCommand(
        [this] {
            m_comparison->CompareWithController(m_doc->Job(), AppSettings().Equipment());
            return false;
        },
        -1);
}

void CommController::OnCompareWithFile(int /*id*/)
{
    if (!m_doc || !m_doc->IsOpen()) {
        return;
    }
    QStringList filters;
    for (const FileFilterEntry& entry : EditionFileFilter(m_doc->Job().GetEdition())) {
        filters.append(ToQString(entry.description));
    }
    const QString path =
        QFileDialog::getOpenFileName(m_window, PlainMenuText(TableText(Cmd::kCompareWithFileText)), QString(),
                                     filters.join(QStringLiteral(";;")));
    if (!path.isEmpty()) {
        CompareWithFile(path);
    }
}

void CommController::CompareWithFile(const QString& path)
{
    if (!m_doc || !m_doc->IsOpen()) {
        return;
    }
    try {
        m_comparison->CompareWithFile(m_doc->Job(), path, *m_doc);
    } catch (const std::exception& e) {
        ShowException(e);
    }
}
