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

#include "CtlDeviceSession.h"
#include "CtlEnvironment.h"
#include "CtlSubcommands.h"
#include "CtlTexts.h"
#include "CtlValidators.h"
#include "TerminalText.h"

#include "comm/CComunicaciones.h"
#include "comm/ConfigReadBack.h"
#include "comm/EventRecord.h"
#include "comm/JobDeviceAdapter.h"
#include "comm/VersionInfo.h"
#include "document/JobDocument.h"
#include "model/ConfigDiff.h"
#include "model/ConfigInt.h"
#include "model/DiffListing.h"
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

// Texts of the string table.
constexpr int kTextClearConfigurationQuestion = 35400;
constexpr int kTextCarRecordsCaption = 35250;
constexpr int kTextColumnNumber = 202;
constexpr int kTextColumnOrigin = 203;
constexpr int kTextColumnStop = 204;
constexpr int kTextColumnType = 205;
constexpr int kTextColumnDescription = 206;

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
    // The texts come from the controller's reply: shown, never sent to the terminal as they are.
    std::printf("Equipo: %s\n", EscapeControls(VersionEquipmentText(info)).c_str());
    if (VersionShowsSerial(info)) {
        std::printf("N° Serie: %s\n", EscapeControls(VersionSerialText(info)).c_str());
    }
    std::printf("Versión: %s\n", EscapeControls(VersionNumberText(info)).c_str());
    if (VersionShowsCar(info)) {
        std::printf("Cabina: %s\n", EscapeControls(VersionCarText(info)).c_str());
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
                    EscapeControls(definition->EventType(entry.code)).c_str(),
                    EscapeControls(definition->EventDescription(entry.code)).c_str());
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

/// Writes every value that differs between what was sent and what was read back; returns how many.
int ListDifferences(const ConfigItem& sent, const ConfigItem& received)
{
    const ConfigDiff diff(sent, received);
    for (const ConfigDiff::Difference& difference : diff.Differences()) {
        std::fprintf(stderr, "vtx73ctl send: %s: se envió %s, se leyó %s\n",
                     EscapeControls(difference.path).c_str(),
                     EscapeControls(DiffListing::Shown(difference.left, difference.kind)).c_str(),
                     EscapeControls(DiffListing::Shown(difference.right, difference.kind)).c_str());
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

    // The send and its read-back go over one opening of the line.
    const CComunicaciones::PortHold hold(session.Com());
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
        environment.Fail(kExitNegative, "no se envió la configuración");
        return;
    }
    context.exitCode = kExitSuccess;
    if (!options.verify) {
        return;
    }

    // Read back into a copy of the job: what the packets do not carry stays as sent.
    std::unique_ptr<JobConfig> readBack;
    if (!session.Run([&] {
            readBack = ReceiveIntoCopy(session.Com(), document->Job());
            return readBack != nullptr;
        })) {
        return;
    }
    const int differences = ListDifferences(document->Job(), *readBack);
    if (differences > 0) {
        environment.Fail(
            kExitNegative,
            differences == 1
                ? std::string("1 valor de los que lleva la configuración se leyó distinto del enviado")
                : StrPrintf("%d valores de los que lleva la configuración se leyeron distintos de los "
                            "enviados",
                            differences));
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
        environment.Fail(kExitNegative, "no se pudo guardar la obra abierta; no se tomó nada del equipo");
        return;
    }
    if (!document->SaveTo(options.output)) {
        environment.Fail(kExitUsage, CannotWriteText("el archivo de obra", options.output, 0));
        return;
    }
    context.exitCode = kExitSuccess;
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
    sub.add_option("file", options->file, "El archivo de obra que se envía")
        ->required()
        ->type_name("ARCHIVO");
    sub.add_flag("--verify", options->verify, "Vuelve a leer la configuración y compara lo que lleva");
    OnRun(sub, options, context, RunSend);
}

void SetupReceiveCommand(CLI::App& sub, CtlContext& context)
{
    auto options = AddDeviceOptions(sub, context);
    sub.add_option("file", options->file, "La obra abierta mientras se recibe (por defecto, ninguna)")
        ->type_name("ARCHIVO");
    sub.add_option("-o,--output", options->output, "Dónde se guarda la obra recibida")
        ->required()
        ->type_name("SALIDA");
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
    sub.add_option("--new-code", options->newCode, "El nuevo código de acceso, de 0 a 9999")
        ->required()
        ->transform(IntegerRange(0, kMaxAccessCode));
    OnRun(sub, options, context, RunSetCode);
}
