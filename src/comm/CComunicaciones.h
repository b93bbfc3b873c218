#pragma once

#include "comm/AccessState.h"
#include "comm/CComPaquetes.h"
#include "comm/CommandHost.h"
#include "comm/CommandResult.h"
#include "comm/VersionInfo.h"
#include "support/Edition.h"
#include "support/EventQueue.h"
#include "support/TV_Lock.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class JobConfig;
class Port;
struct EventRecord;

/// The device commands: the eight short conversations the configurator holds with one controller. There is
/// one object for the whole run; it owns the port, keeps the access state and the version information of
/// the connected controller, and knows the equipment selected and the serial number of the job open.
///
/// Each public operation opens the port, runs its command modally through the CommandHost and closes the
/// port; it returns true when the command ended with CommandResult::Ok (LastResult() tells which result
/// it was; the host has shown its message). A command is a sequence of steps: each sends one request and
/// arms the reply timer; each accepted reply runs the next step. A time-out sends the current request
/// again, up to kRetries times for the whole command, then the command ends with "Tiempo de espera
/// agotado". The reply timer runs on the EventQueue that the port delivers through.
///
/// A TV_BaseExc (or any other exception) raised while the command runs ends the run; its text is added
/// to Messages() and it is thrown on to the caller of the public operation, and the port is left open.
class CComunicaciones : public CComPaquetes, public CommandRun
{
public:
    /// The commands, by the number they are known by in the messages.
    enum class Kind : int
    {
        Info = 0,
        ChangeCode = 1,
        SendConfiguration = 2,
        ReceiveConfiguration = 3,
        Records = 4,
        ClearEvents = 5,
        ClearTimes = 6,
        ClearConfiguration = 7,
    };

    /// While one lives, the port stays open between commands, so that commands run one after the other (a
    /// send and its read-back) do not close and reopen the line between them; when it goes, the port is
    /// closed as after any command.
    class PortHold
    {
    public:
        explicit PortHold(CComunicaciones& comm);
        ~PortHold();
        PortHold(const PortHold&) = delete;
        PortHold& operator=(const PortHold&) = delete;

    private:
        CComunicaciones& m_comm;
        bool m_before;
    };

    static constexpr int kReplyTimeoutMs = 4000;
    /// Resends a command may make after time-outs, in all its steps together.
    static constexpr int kRetries = 4;

    /// `queue` carries the reply timer; `host` shows the command. Both must outlive this object.
    CComunicaciones(EventQueue& queue, CommandHost& host);
    ~CComunicaciones() override;

    // The commands. Each returns true when it ended with result Ok.

    /// Kind 0: the version information of the connected controller.
    bool PedirInfo(VersionInfo& info);
    /// Kind 1: gives the controller a new access code (0 to 9999); on success it is the code from now on.
    bool CambiarCodigo(int newCode);
    /// Kind 2: sends packets 1 and 2 of the selected controller's configuration image, encoded from `job`.
    bool EnviarConfiguracion(const JobConfig& job);
    /// Kind 3: receives packets 1 and 2 of the selected controller and decodes them into `job`.
    bool RecibirConfiguracion(JobConfig& job);
    /// Kind 4: the event log and the three counters (days powered on; hours and operations from a car
    /// controller only).
    bool PedirRegistros(EventRecord& events, int& first, int& second, int& third);
    /// Kinds 5, 6 and 7. Clearing the configuration asks no code and sends no version request.
    bool BorrarEventos();
    bool BorrarTiempos();
    bool BorrarConfiguracion();

    /// Selects the controller the commands address (0 the coordinator, 1 to 6 a car controller) and sets
    /// the link codes. Returns true.
    bool SeleccionarControlador(int index);
    int Controlador() const { return m_index; }

    /// Installs the port: creates the new one (a failure leaves the old one in place and is thrown on),
    /// destroys the old one and becomes the new one's receiver. Null leaves the layer without a port.
    void AsignarPuerto(std::unique_ptr<Port> port);
    Port* Puerto() const { return m_port.get(); }

    /// The serial number of the open job, which the controller must report (set by the job document).
    void SetExpectedSerial(int serial) { m_expectedSerial = serial; }
    int ExpectedSerial() const { return m_expectedSerial; }
    /// Whether a job document is open: a controller that does not match it is then only accepted when the
    /// user says so; without a job it is accepted silently.
    void SetJobOpen(bool open) { m_jobOpen = open; }
    bool JobOpen() const { return m_jobOpen; }

    /// The edition whose controllers the commands accept; Edition::None (the default) follows the running
    /// edition.
    void SetEdition(Edition edition) { m_edition = edition; }
    Edition AcceptedEdition() const;

    AccessState& Access() { return m_access; }
    const AccessState& Access() const { return m_access; }
    /// What the last version reply said about the connected controller (controller -1 while unknown).
    const VersionInfo& Connected() const { return m_connected; }
    /// How the last command ended.
    CommandResult LastResult() const { return m_result; }
    /// The kind of the last command, and how many commands have been started so far (a caller tells by
    /// it whether its work ran a command at all).
    int LastKind() const { return m_kind; }
    unsigned RunCount() const { return m_runCount; }
    /// Whether a command is running (between the start of its modal run and its end).
    bool IsRunning() const { return m_running; }
    int Step() const { return m_step; }
    /// The requests the command of `kind` sends when every one is answered at once (0 for a number
    /// outside the table).
    static int RequestsOf(int kind);
    /// Of the running or last command: the requests answered and the resends made after time-outs.
    int Answered() const { return m_answered; }
    int Resends() const { return m_resends; }

    // CommandRun: called by the host.
    void Begin() override;
    void Cancel() override;

    // CComPaquetes.
    void SetTxIndicator(bool on) override;
    void SetRxIndicator(bool on) override;
    /// The reply timer ran out: resends while retries are left, else ends with the time-out.
    void OnTimeout() override;
    void OnPacket(std::vector<uint8_t> payload) override;

protected:
    /// Runs command `kind` on the open port (the public operations wrap it); any number is accepted so
    /// that a number outside the table ends with UnknownCommand.
    CommandResult Ejecutar(int kind);
    /// Moves the running command to another step (a test reaches a step beyond the table so).
    void SetStep(int step) { m_step = step; }

private:
    /// What the public operations share: open, run, close, and the exception path.
    bool Run(const char* operation, Kind kind);
    bool PedirCodigoAcceso();

    /// One step: the resend after a time-out, the step of the command, the reply timer.
    void Paso();
    void RunStep();
    /// Runs the step of the running command whose number is the current step; a number outside the list
    /// ends the command with UnknownStep.
    void RunSteps(std::initializer_list<std::function<void()>> steps);
    void StepInfo();
    void StepChangeCode();
    void StepSendConfiguration();
    void StepReceiveConfiguration();
    /// How a packet of the configuration goes (sent, or asked for) and how the reply to it is judged.
    using PacketRequest = void (CComunicaciones::*)(int packet);
    using PacketCheck = bool (CComunicaciones::*)(int packet, CommandResult& result) const;
    /// The steps of kinds 2 and 3: the version request, packet 1 once the controller has passed the checks,
    /// packet 2 once packet 1's reply was Ok, the end with packet 2's reply. `checking1` and `checking2`
    /// are the progress texts shown while the reply to packet 1 or 2 is checked.
    void StepPackets(PacketRequest request, PacketCheck check, int checking1, int checking2);
    void StepRecords();
    void StepClear(uint8_t command, int sendingText, int waitingText);
    void StepClearConfiguration();
    /// A step that sends: shows text `sending`, sends `command` with `data` and, once the request went,
    /// moves on to the next step and shows text `waiting`.
    void SendStep(int sending, uint8_t command, const std::vector<uint8_t>& data, int waiting);
    /// Step 1 of the commands that address the job's controller: the reply to the version request
    /// checked (version, edition, identity), then SendStep.
    void SendStepAfterChecks(int sending, uint8_t command, const std::vector<uint8_t>& data, int waiting);
    /// Sends the step's request; true, with the command on its next step, once it went (a refused send
    /// ends the command on the step it was on).
    bool SendAndAdvance(uint8_t command, const std::vector<uint8_t>& data);
    /// The first step of every command but clearing the configuration: the version request.
    void SendVersionRequest();
    /// The version check and, for every kind but Info, the check of edition and identity; false once the
    /// command has been ended.
    bool CheckVersion();
    bool CheckIdentity();
    /// Message 35402 with the job numbers (and the car numbers) that differ, the open job's and the
    /// controller's, between its two lines.
    std::string NotExpectedQuestion() const;
    /// Sends packet `packet` of the configuration (step 1 and 2 of kind 2).
    void SendConfigurationPacket(int packet);
    void RequestConfigurationPacket(int packet);
    /// The acknowledgement of packet `packet`: Ok, a result that ends the command, or nothing (wait).
    bool CheckAcknowledgement(int packet, CommandResult& result) const;
    bool CheckReceivedPacket(int packet, CommandResult& result) const;
    /// The last step of kind 4: the counters of the reply handed out.
    void CheckCounters();

    /// Builds and sends one request; false (and the command ended with SendRefused) when refused.
    bool EnviarComando(uint8_t command, const std::vector<uint8_t>& data = {});
    void Terminar(CommandResult result);
    /// An exception left a step: the run ends and the public operation throws it on.
    void Fail(std::exception_ptr error);
    void ShowProgress(int textId);
    void ShowProgress(const std::string& text);
    /// Tells the host the answered requests and resends against the command's total.
    void ShowProgressCount();

    void StartTimer();
    void StopTimer();
    /// Runs `work` and turns an exception into the end of the run.
    template <typename Work> void Guarded(Work&& work);

    EventQueue& m_queue;
    CommandHost& m_host;
    std::unique_ptr<Port> m_port;

    // The command running or last run.
    int m_kind = 0;
    unsigned m_runCount = 0;
    int m_step = 0;
    bool m_running = false;
    CommandResult m_result = CommandResult::Ok;
    std::exception_ptr m_error;
    int m_answered = 0;
    int m_resends = 0;

    // Its arguments.
    VersionInfo* m_infoOut = nullptr;
    uint16_t m_newCode = 0;
    const JobConfig* m_sendJob = nullptr;
    JobConfig* m_receiveJob = nullptr;
    EventRecord* m_eventsOut = nullptr;
    int* m_counterOut[3] = {nullptr, nullptr, nullptr};

    // The last accepted reply.
    uint8_t m_replyFirstByte = 0;
    std::vector<uint8_t> m_reply;

    VersionInfo m_connected;
    AccessState m_access;
    int m_expectedSerial = 0;
    bool m_jobOpen = false;
    int m_index = 0;
    Edition m_edition = Edition::None;
    /// A PortHold lives: Run leaves the port open.
    bool m_holdPortOpen = false;

    // The reply timer; the lock guards the retries and the flags against a time-out during a step.
    TV_Lock m_timerLock;
    TimerId m_timer = kNoTimer;
    int m_retriesLeft = kRetries;
    bool m_fired = false;
};
