// vtx73ctl info, send, receive, events, clear-events, clear-times, clear-config and set-code: the device
// commands run from the command line, with the progress texts and messages on standard error.
//
//   info                        the lines of "Resultado de la comunicación"
//   send FILE [--verify]        sends the job's configuration as "Enviar configuración" does; --verify
//                               reads it back and fails when a value it carries differs
//   receive [FILE] -o OUT       receives a configuration as "Recibir configuración" does (into the job of
//                               FILE when the controller holds it, else into a new job) and stores it
//   events                      the event records and counters as the records dialog lists them
//   clear-events, clear-times   clear the controller's events or times
//   clear-config                asks first (answered by --yes), then clears the configuration
//   set-code --new-code C       gives the controller a new access code
//
// Every one of them takes --equipment N (0 the coordinator, 1 to 6 a car controller; default 1), --code C
// (the access code), --yes, and the line: --sim plugs in the controller simulator of the edition, whose
// cable follows the equipment selected; --serial N sets the job number its controllers report (default
// the job's, else 0) and --sim-job FILE gives them a job's configuration to hold.
//
// Exit 0 when the command succeeded, 1 when it ended with another result (its message is written), 2 for
// bad usage or a file that cannot be read or written.

#include "ConsoleCommandHost.h"
#include "CtlEnvironment.h"
#include "CtlSubcommands.h"
#include "CtlTransportOptions.h"

#include "comm/CComunicaciones.h"
#include "comm/ControllerSimulator.h"
#include "comm/EventRecord.h"
#include "comm/JobDeviceAdapter.h"
#include "comm/LoopbackPort.h"
#include "comm/VersionInfo.h"
#include "comm/transport/QtEventQueue.h"
#include "document/JobDocument.h"
#include "model/ConfigDiff.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/StringTable.h"
#include "support/TV_BaseExc.h"
#include "support/TextFormat.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kMaxAccessCode = 9999;
constexpr int kMaxJobNumber = 65535;

// Texts of the string table.
constexpr int kTextClearConfigurationQuestion = 35400;
constexpr int kTextCarRecordsCaption = 35250;
constexpr int kTextColumnNumber = 202;
constexpr int kTextColumnOrigin = 203;
constexpr int kTextColumnStop = 204;
constexpr int kTextColumnType = 205;
constexpr int kTextColumnDescription = 206;

struct DeviceOptions
{
    bool sim = false;
    TransportOptions transport;
    int equipment = 1;
    std::optional<int> code;
    std::optional<int> serial;
    std::string simJob;
    bool yes = false;
    // Per command.
    std::optional<int> newCode;
    bool verify = false;
    std::string file;
    std::string output;
};

/// One device command's surroundings: Qt's loop and the console host, the command layer and the line.
class DeviceSession
{
public:
    DeviceSession(CtlEnvironment& environment, const DeviceOptions& options)
        : m_environment(environment), m_options(options), m_host(environment.Context().yes, options.code),
          m_com(m_queue, m_host)
    {
        // The command, its line and its timers run on Qt's event loop of this thread.
        EnsureQtApplication();
        m_com.SetEdition(environment.GetEdition());
        m_com.SeleccionarControlador(options.equipment);
    }

    /// Installs the line; false, with the failure written, when there is none. `jobSerial` is the number
    /// of the job the command works with, if any: the simulator's controllers report it unless --serial
    /// says otherwise.
    bool Connect(std::optional<int> jobSerial)
    {
        if (m_options.transport.Given()) {
            std::string error;
            std::unique_ptr<Port> line = MakeTransport(m_options.transport, error);
            if (!line) {
                m_environment.Fail(kExitNegative, error);
                return false;
            }
            m_com.AsignarPuerto(std::move(line));
            return true;
        }
        if (!m_options.sim) {
            m_environment.Fail(kExitUsage, "no line to a controller: give --sim, --port or --modem");
            return false;
        }
        const ProgramDefinition* definition = m_environment.Definition();
        if (definition == nullptr) {
            return false;
        }
        auto simulator = std::make_unique<ControllerSimulator>(m_environment.GetEdition(), *definition);
        if (!m_options.simJob.empty()) {
            std::unique_ptr<JobDocument> held = m_environment.OpenDocument(m_options.simJob);
            if (!held) {
                return false;
            }
            simulator->LoadJob(held->Job());
        }
        // The job number the controllers report: --serial, else the one of the job they hold, else the
        // command's job's, else 0.
        if (m_options.serial || m_options.simJob.empty()) {
            const int serial = m_options.serial.value_or(jobSerial.value_or(0));
            for (int equipment = 0; equipment < ControllerSimulator::kEquipmentCount; ++equipment) {
                simulator->Controller(equipment).SetSerialNumber(static_cast<uint16_t>(serial));
            }
        }
        // The technician has the cable on the controller the command is for.
        simulator->PlugInto(m_options.equipment);
        m_com.AsignarPuerto(std::make_unique<LoopbackPort>(m_queue, std::move(simulator)));
        return true;
    }

    /// After a command that ended with another result than Ok: its message, unless it has been shown.
    void Failed(int messagesBefore)
    {
        if (m_host.MessagesShown() == messagesBefore) {
            std::string message = CommandResultMessage(m_com.LastResult());
            if (message.empty()) {
                message = "the command did not succeed";
            }
            m_environment.Fail(kExitNegative, message);
        } else {
            m_environment.Context().exitCode = kExitNegative;
        }
    }

    /// Runs `command`; true when it returned true. An exception's text is written (exit 1).
    bool Run(const std::function<bool()>& command)
    {
        const int before = m_host.MessagesShown();
        try {
            if (command()) {
                return true;
            }
        } catch (const TV_BaseExc& e) {
            m_environment.Fail(kExitNegative, e.Text());
            return false;
        }
        Failed(before);
        return false;
    }

    CComunicaciones& Com() { return m_com; }
    ConsoleCommandHost& Host() { return m_host; }

private:
    CtlEnvironment& m_environment;
    const DeviceOptions& m_options;
    QtEventQueue m_queue;
    ConsoleCommandHost m_host;
    CComunicaciones m_com;
};

// ---- The commands ----

void RunInfo(CtlContext& context, const DeviceOptions& options)
{
    CtlEnvironment environment(context, "info");
    DeviceSession session(environment, options);
    if (!session.Connect(std::nullopt)) {
        return;
    }
    VersionInfo info;
    if (!session.Run([&] { return session.Com().PedirInfo(info); })) {
        return;
    }
    std::printf("Equipo: %s\n", VersionEquipmentText(info).c_str());
    if (VersionShowsSerial(info)) {
        std::printf("N° Serie: %s\n", VersionSerialText(info).c_str());
    }
    std::printf("Versión: %s\n", VersionNumberText(info).c_str());
    if (VersionShowsCar(info)) {
        std::printf("Cabina: %s\n", VersionCarText(info).c_str());
    }
    context.exitCode = kExitSuccess;
}

void RunEvents(CtlContext& context, const DeviceOptions& options)
{
    CtlEnvironment environment(context, "events");
    DeviceSession session(environment, options);
    if (!session.Connect(std::nullopt)) {
        return;
    }
    EventRecord record;
    int days = 0, hours = 0, operations = 0;
    if (!session.Run([&] { return session.Com().PedirRegistros(record, days, hours, operations); })) {
        return;
    }
    const ProgramDefinition* definition = environment.Definition();
    const bool car = options.equipment != 0;
    std::printf("%s\n", car ? TextPrintf(kTextCarRecordsCaption, options.equipment).c_str()
                            : "Registros del Coordinador");
    std::printf("Eventos: %d\n", record.count);
    std::printf("Tiempo encendido: %d días\n", days);
    if (car) {
        std::printf("Horas: %d\n", hours);
        std::printf("Operaciones: %d\n", operations);
    }
    std::printf("%s\t%s\t%s\t%s\t%s\n", LoadText(kTextColumnNumber).c_str(),
                LoadText(kTextColumnOrigin).c_str(), LoadText(kTextColumnStop).c_str(),
                LoadText(kTextColumnType).c_str(), LoadText(kTextColumnDescription).c_str());
    // The first stored event carries the highest number.
    for (size_t i = 0; i < record.events.size(); ++i) {
        const EventEntry& entry = record.events[i];
        std::printf("%d\t%s\t%s\t%s\t%s\n", record.count - static_cast<int>(i),
                    EventOriginText(entry.origin).c_str(), EventStopText(entry.stop).c_str(),
                    definition->EventType(entry.code).c_str(),
                    definition->EventDescription(entry.code).c_str());
    }
    context.exitCode = kExitSuccess;
}

void RunClear(CtlContext& context, const DeviceOptions& options, const char* name,
              bool (CComunicaciones::*command)())
{
    CtlEnvironment environment(context, name);
    DeviceSession session(environment, options);
    if (!session.Connect(std::nullopt)) {
        return;
    }
    if (command == &CComunicaciones::BorrarConfiguracion &&
        !session.Host().AskYesNo(LoadText(kTextClearConfigurationQuestion), {})) {
        context.exitCode = kExitNegative;
        return;
    }
    if (session.Run([&] { return (session.Com().*command)(); })) {
        context.exitCode = kExitSuccess;
    }
}

void RunSetCode(CtlContext& context, const DeviceOptions& options)
{
    CtlEnvironment environment(context, "set-code");
    DeviceSession session(environment, options);
    if (!session.Connect(std::nullopt)) {
        return;
    }
    if (session.Run([&] { return session.Com().CambiarCodigo(*options.newCode); })) {
        context.exitCode = kExitSuccess;
    }
}

/// A value text as the verify lines show it: texts in quotes, so that blanks at their ends show.
std::string Shown(const std::string& text, ConfigKind kind)
{
    return kind == ConfigKind::Text ? "\"" + text + "\"" : text;
}

/// Writes every value that differs between what was sent and what was read back; returns how many.
int ListDifferences(const ConfigItem& sent, const ConfigItem& received)
{
    const ConfigDiff diff(sent, received);
    for (const ConfigDiff::Difference& difference : diff.Differences()) {
        std::fprintf(stderr, "vtx73ctl send: %s: sent %s, read back %s\n", difference.path.c_str(),
                     Shown(difference.left, difference.kind).c_str(),
                     Shown(difference.right, difference.kind).c_str());
    }
    return static_cast<int>(diff.Differences().size());
}

void RunSend(CtlContext& context, const DeviceOptions& options)
{
    CtlEnvironment environment(context, "send", options.file);
    std::unique_ptr<JobDocument> document = environment.OpenDocument(options.file);
    if (!document) {
        return;
    }
    const int number = document->Job().General().SerialNumber().Value();
    DeviceSession session(environment, options);
    if (!session.Connect(number)) {
        return;
    }
    JobDeviceAdapter device(session.Com());
    document->SetDevice(&device);
    device.SetJobNumber(number);

    const int before = session.Host().MessagesShown();
    switch (document->Send(options.equipment)) {
    case JobDocument::SendResult::Sent:
        break;
    case JobDocument::SendResult::Failed:
        session.Failed(before);
        return;
    case JobDocument::SendResult::Invalid:
        context.exitCode = kExitNegative;
        return;
    default:
        environment.Fail(kExitNegative, "the configuration was not sent");
        return;
    }
    context.exitCode = kExitSuccess;
    if (!options.verify) {
        return;
    }

    // Read back into a copy of the job: what the packets do not carry stays as sent.
    std::unique_ptr<JobConfig> readBack = BuildJobTree(document->GetEdition(), document->Definition());
    readBack->CopyValue(document->Job());
    if (!session.Run([&] { return session.Com().RecibirConfiguracion(*readBack); })) {
        return;
    }
    const int differences = ListDifferences(document->Job(), *readBack);
    if (differences > 0) {
        environment.Fail(kExitNegative,
                         StrPrintf("%d carried value(s) read back differ from those sent", differences));
    }
}

void RunReceive(CtlContext& context, const DeviceOptions& options)
{
    CtlEnvironment environment(context, "receive", options.file);
    std::unique_ptr<JobDocument> document =
        options.file.empty() ? environment.MakeDocument() : environment.OpenDocument(options.file);
    if (!document) {
        return;
    }
    std::optional<int> number;
    if (document->IsOpen()) {
        number = document->Job().General().SerialNumber().Value();
    }
    DeviceSession session(environment, options);
    if (!session.Connect(number)) {
        return;
    }
    JobDeviceAdapter device(session.Com());
    document->SetDevice(&device);
    if (number) {
        device.SetJobNumber(*number);
    } else {
        session.Com().SetJobOpen(false);
    }

    const int before = session.Host().MessagesShown();
    switch (document->Receive(options.equipment)) {
    case JobDocument::ReceiveResult::Received:
        break;
    case JobDocument::ReceiveResult::Failed:
        session.Failed(before);
        return;
    case JobDocument::ReceiveResult::Invalid:
        context.exitCode = kExitNegative;
        return;
    case JobDocument::ReceiveResult::Kept:
        environment.Fail(kExitNegative, "the open job could not be stored; nothing was taken over");
        return;
    }
    if (!document->SaveTo(options.output)) {
        environment.Fail(kExitUsage, options.output + ": the job file could not be written");
        return;
    }
    context.exitCode = kExitSuccess;
}

/// The options every device command takes.
std::shared_ptr<DeviceOptions> AddDeviceOptions(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<DeviceOptions>();
    sub.add_flag("--sim", options->sim, "Talk to the controller simulator (its cable follows --equipment)");
    AddTransportOptions(sub, options->transport);
    sub.add_option("--equipment", options->equipment,
                   "0 the coordinator, 1 to 6 a car controller (default 1)")
        ->check(CLI::Range(0, JobDocument::kEquipmentCount - 1));
    sub.add_option("--code", options->code, "The access code, 0 to 9999")
        ->check(CLI::Range(0, kMaxAccessCode));
    sub.add_option("--serial", options->serial, "The job number the simulator's controllers report")
        ->check(CLI::Range(0, kMaxJobNumber));
    sub.add_option("--sim-job", options->simJob,
                   "A job file whose configuration the simulator's controllers hold")
        ->type_name("FILE");
    sub.add_flag("--yes", context.yes, "Answer Yes to every question (else No)");
    return options;
}

/// Makes `run` the subcommand's callback. A device command that does not get as far as a result counts as
/// the command's negative outcome, so the exit code starts there and `run` sets it when it ends otherwise.
template <class Run>
void OnRun(CLI::App& sub, const std::shared_ptr<DeviceOptions>& options, CtlContext& context, Run run)
{
    sub.callback([options, &context, run] {
        context.exitCode = kExitNegative;
        run(context, *options);
    });
}

} // namespace

void SetupInfoCommand(CLI::App& sub, CtlContext& context)
{
    auto options = AddDeviceOptions(sub, context);
    OnRun(sub, options, context, RunInfo);
}

void SetupSendCommand(CLI::App& sub, CtlContext& context)
{
    auto options = AddDeviceOptions(sub, context);
    sub.add_option("file", options->file, "The job file to send")->required()->type_name("FILE");
    sub.add_flag("--verify", options->verify, "Read the configuration back and compare what it carries");
    OnRun(sub, options, context, RunSend);
}

void SetupReceiveCommand(CLI::App& sub, CtlContext& context)
{
    auto options = AddDeviceOptions(sub, context);
    sub.add_option("file", options->file, "The job open while receiving (default: none)")->type_name("FILE");
    sub.add_option("-o,--output", options->output, "Where to store the received job")
        ->required()
        ->type_name("OUT");
    OnRun(sub, options, context, RunReceive);
}

void SetupEventsCommand(CLI::App& sub, CtlContext& context)
{
    auto options = AddDeviceOptions(sub, context);
    OnRun(sub, options, context, RunEvents);
}

void SetupClearEventsCommand(CLI::App& sub, CtlContext& context)
{
    auto options = AddDeviceOptions(sub, context);
    OnRun(sub, options, context, [](CtlContext& c, const DeviceOptions& o) {
        RunClear(c, o, "clear-events", &CComunicaciones::BorrarEventos);
    });
}

void SetupClearTimesCommand(CLI::App& sub, CtlContext& context)
{
    auto options = AddDeviceOptions(sub, context);
    OnRun(sub, options, context, [](CtlContext& c, const DeviceOptions& o) {
        RunClear(c, o, "clear-times", &CComunicaciones::BorrarTiempos);
    });
}

void SetupClearConfigCommand(CLI::App& sub, CtlContext& context)
{
    auto options = AddDeviceOptions(sub, context);
    OnRun(sub, options, context, [](CtlContext& c, const DeviceOptions& o) {
        RunClear(c, o, "clear-config", &CComunicaciones::BorrarConfiguracion);
    });
}

void SetupSetCodeCommand(CLI::App& sub, CtlContext& context)
{
    auto options = AddDeviceOptions(sub, context);
    sub.add_option("--new-code", options->newCode, "The new access code, 0 to 9999")
        ->required()
        ->check(CLI::Range(0, kMaxAccessCode));
    OnRun(sub, options, context, RunSetCode);
}
