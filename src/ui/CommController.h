#pragma once

#include <QObject>
#include <QPointer>

#include "comm/SerialPortChoice.h"
#include "comm/transport/Telephony.h"

#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CComModem;
class CComunicaciones;
class CPaneStatusBar;
class CVtxDoc;
class JobComparison;
class JobDevice;
class ModemLineWatch;
class ModemScan;
class Port;
class QLabel;
class QWidget;
class QtEventQueue;
class SimulatorLine;
struct CommOptions;

/// The main window's side of the talk with the controllers. It owns the use of the command layer: the
/// port made from the stored settings, the equipment the commands address, the device commands of the
/// menus and the toolbar, and the access, transmit and receive panes of the status bar. It asks the port
/// what kind of line it is. The window follows it through its signals.
class CommController : public QObject
{
    Q_OBJECT
public:
    /// `comm` is the communication layer (null: the program runs without one); `window` is where the
    /// messages and questions appear. With a layer, it is told the stored equipment.
    CommController(CComunicaciones* comm, QWidget* window);
    ~CommController() override;

    /// What the job document sends and receives through; null without a communication layer.
    JobDevice* Device() const { return m_jobDevice.get(); }
    /// The job that "Enviar configuración" sends and "Recibir configuración" fills.
    void SetDocument(CVtxDoc* doc) { m_doc = doc; }
    /// Tells the command layer whether a job is open (what a received configuration becomes).
    void SetJobOpen(bool open);
    /// The status bar whose access, transmit and receive panes this keeps.
    void SetStatusBar(CPaneStatusBar* bar);

    /// Makes the port of the stored settings (1 the serial cable, 2 the modem, 3 the built-in simulator;
    /// anything else leaves no port) and installs it.
    void CreatePortFromSettings();
    /// Puts `port` in place of the one in use (null: no port).
    void InstallPort(std::unique_ptr<Port> port);

    /// Addresses `equipment` (0 the coordinator, N car N); false, with the message shown, when the
    /// communication layer refuses it.
    bool SelectEquipment(int equipment);
    /// The equipment the commands address (the stored one without a communication layer).
    int SelectedEquipment() const;
    /// Whether there is a port and it says it can send.
    bool PortOpen() const;
    /// Whether the line in use is a telephone line.
    bool IsModemLine() const;
    /// Whether the telephone line is connected to a controller.
    bool ModemConnected() const;

    /// Follows the telephony layer's line events (the application registers it as their receiver).
    ModemLineWatch& LineWatch() const { return *m_lineWatch; }
    /// The built-in simulator of the "Simulador" medium, made at its first use; it lives for the run.
    SimulatorLine& Simulator();
    /// Whether the port in use is the built-in simulator.
    bool IsSimulatorLine() const;

    /// The second line of a device command's message: for a time-out, the port and the equipment it
    /// waited for; empty for any other message.
    QString MessageDetail(const std::string& text) const;
    /// How long the status bar tells what a command did.
    static constexpr int kNoteMs = 5000;

    /// The devices the telephony layer offers as modem lines: the system's serial ports, and a device path
    /// chosen for the cable when it is none of them (a modem on a USB adapter or a pseudo-terminal).
    static std::vector<std::string> ModemLineDevices();

    /// Where "Opciones" finds the modems and the serial ports (a test gives its own); by default the
    /// telephony layer's scan, which fills the open dialog as the modems answer, and the system's ports.
    using ModemLister = std::function<std::vector<TapiDevice>()>;
    using PortLister = std::function<std::vector<SerialPortChoice::Port>()>;
    void SetModemLister(ModemLister lister) { m_modemLister = std::move(lister); }
    void SetPortLister(PortLister lister) { m_portLister = std::move(lister); }

    /// The command layer's transmit and receive activity: the LED changes at once.
    void SetTxIndicator(bool on);
    void SetRxIndicator(bool on);
    /// Shows the access state and the line LEDs as they stand now.
    void UpdateIndicators();

    // The handlers of the device commands; each receives its command id.
    void OnOptions(int id);
    void OnReceiveConfiguration(int id);
    void OnSendConfiguration(int id);
    void OnReceiveVersion(int id);
    void OnChangeAccessCode(int id);
    void OnRecords(int id);
    void OnClearConfiguration(int id);
    void OnDial(int id);
    void OnHangUp(int id);
    /// "Comparar con el equipo...": the open job against what the selected controller holds.
    void OnCompareWithController(int id);
    /// "Comparar con archivo...": the open job against a job file the user chooses.
    void OnCompareWithFile(int id);
    /// The comparison of the open job with the job file at `path` (what OnCompareWithFile runs once the
    /// file is chosen).
    void CompareWithFile(const QString& path);
    /// The comparisons and the check after a send, with the dialog of the last one.
    JobComparison& Comparison() const { return *m_comparison; }

signals:
    /// Another port took the place of the one in use (or the last one went).
    void PortReplaced();
    /// The port in use opened, closed or failed.
    void PortStateChanged();
    /// A device command starts, and has ended (whatever its result).
    void CommandStarted();
    void CommandEnded();
    /// The access state changed: granted, refused, locked.
    void AccessChanged();
    /// "Recibir configuración" made the received configuration a new job in the document.
    void NewJobReceived();

private:
    /// Runs one device command: the signals around it, a failure shown as its message, and what it did
    /// in the status bar once it ended well.
    void RunCommand(const std::function<void()>& work);
    /// The same for work made of several commands that says itself whether it ended well (false: no
    /// note); the note names command `noteKind` (the command layer's number; -1 the last one that ran).
    void RunCheckedCommand(const std::function<bool()>& work, int noteKind);
    void ShowException(const std::exception& error);
    /// A scan of the telephony layer's devices as they are now, for "Opciones"; not started yet.
    std::unique_ptr<ModemScan> StartModemScan();
    void SetLineIndicator(int paneId, bool on);
    /// 0 no access state, 1 granted, 2 locked.
    int AccessMark() const;

    /// The port `options` describe (not yet created); throws TV_BaseExc.
    std::unique_ptr<Port> MakePort(const CommOptions& options);
    /// Makes and installs the port of the options the user accepted, and keeps them; false, with the
    /// reason shown and the old port in place, when the new one fails.
    bool ApplyOptions(const CommOptions& options);
    /// The modem of the port in use, null for another line.
    CComModem* CurrentModem() const;
    /// Hangs the modem up as the user asked; false (the reason shown) when that failed.
    bool HangUp(CComModem& modem);
    void UpdateSimulatorNotice();

    CComunicaciones* m_comm;
    QPointer<QWidget> m_window;
    std::unique_ptr<JobDevice> m_jobDevice;
    CVtxDoc* m_doc = nullptr;
    CPaneStatusBar* m_statusBar = nullptr;
    bool m_txOn = false;
    bool m_rxOn = false;
    std::unique_ptr<JobComparison> m_comparison;

    ModemLineWatch* m_lineWatch;
    ModemLister m_modemLister;
    PortLister m_portLister;
    /// The simulator's line and the queue it answers through; they outlive the ports made on them.
    std::unique_ptr<QtEventQueue> m_simulatorQueue;
    std::shared_ptr<SimulatorLine> m_simulator;
    QLabel* m_simulatorNotice = nullptr;
    /// A dial is in progress: no second one.
    bool m_dialing = false;
};
