/*
 * Puts one command-line device command on a line to a controller and turns its outcome into a
 * message and an exit code. The constructor ties the command layer to the console host and the
 * chosen equipment, Connect then gives it a port, and Run executes the command over it. Run and
 * Failed compare the host's count of shown messages, so a failure already told is not told twice.
 * The constructor reads options.code, so ResolveDeviceCode must run earlier for a code file to
 * count.
 */
#include "CtlDeviceSession.h"

#include "CtlAccessCode.h"
#include "CtlEnvironment.h"
#include "CtlValidators.h"

#include "comm/CommandResult.h"
#include "comm/ControllerSimulator.h"
#include "comm/LoopbackPort.h"
#include "document/JobDocument.h"
#include "model/ProgramDefinition.h"
#include "support/TV_BaseExc.h"

#include <cstdio>

// m_com is built from m_queue and m_host, so both must stay declared before it in the class. The
// options are kept by reference and must outlive the session.
DeviceSession::DeviceSession(CtlEnvironment& environment, const DeviceOptions& options)
    : m_environment(environment), m_options(options), m_host(environment.Context().yes, options.code),
      m_com(m_queue, m_host)
{
    // The command, its line and its timers run on Qt's event loop of this thread.
    EnsureQtApplication();
    m_com.SetEdition(environment.GetEdition());
    m_com.SeleccionarControlador(options.equipment);
}

bool DeviceSession::Connect(std::optional<int> jobSerial)
{
    // A transport wins over --sim: with both given the simulator is not built, and --serial and
    // --sim-job go unread.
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
        m_environment.Fail(kExitUsage, "no hay línea a un controlador: indique --sim, --port o --modem");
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
        // With --serial 500 each controller reports 500, even beside --sim-job; with neither
        // option a job numbered 120 gives 120. The cast keeps --serial whole because its option
        // stops at 65535.
        const int serial = m_options.serial.value_or(jobSerial.value_or(0));
        for (int equipment = 0; equipment < ControllerSimulator::kEquipmentCount; ++equipment) {
            simulator->Controller(equipment).SetSerialNumber(static_cast<uint16_t>(serial));
        }
    }
    // The technician has the cable on the controller the command is for.
    simulator->PlugInto(m_options.equipment);
    // The move leaves the local pointer null, so all set-up of the simulator has to come before
    // it.
    m_com.AsignarPuerto(std::make_unique<LoopbackPort>(m_queue, std::move(simulator)));
    return true;
}

void DeviceSession::Failed(int messagesBefore)
{
    // A count of 2 before and 2 now means nothing was shown, so the result's text is written; 3
    // now means the user has been told, and only the exit code is set.
    if (m_host.MessagesShown() == messagesBefore) {
        std::string message = CommandResultMessage(m_com.LastResult());
        if (message.empty()) {
            message = "la orden no tuvo éxito";
        }
        m_environment.Fail(kExitNegative, message);
    } else {
        m_environment.Context().exitCode = kExitNegative;
    }
}

bool DeviceSession::Run(const std::function<bool()>& command)
{
    const int before = m_host.MessagesShown();
    try {
        if (command()) {
            return true;
        }
    } catch (const TV_BaseExc& e) {
        // Returning here skips Failed, which could add a second message; other exception types
        // pass through to the caller.
        m_environment.Fail(kExitNegative, e.Text());
        return false;
    }
    Failed(before);
    return false;
}

bool ResolveDeviceCode(DeviceOptions& options, CtlContext& context)
{
    std::string error;
    std::optional<int> code;
    if (!ResolveAccessCode(options.codeFile, options.code, code, error)) {
        std::fprintf(stderr, "vtx73ctl: %s\n", error.c_str());
        context.exitCode = kExitUsage;
        return false;
    }
    options.code = code;
    return true;
}

/// The options every device command takes.
std::shared_ptr<DeviceOptions> AddDeviceOptions(CLI::App& sub, CtlContext& context)
{
    // CLI11 writes into these fields when it parses, after this function has returned, so the
    // caller's callback must hold the pointer.
    auto options = std::make_shared<DeviceOptions>();
    sub.add_flag("--sim", options->sim,
                 "Habla con el simulador de controladores (su cable sigue a --equipment)");
    AddTransportOptions(sub, options->transport);
    sub.add_option("--equipment", options->equipment,
                   "0 el coordinador, 1 a 6 un controlador de cabina (por defecto 1)")
        ->transform(IntegerRange(0, JobDocument::kEquipmentCount - 1));
    sub.add_option("--code", options->code,
                   "El código de acceso, de 0 a 9999 (otros usuarios lo ven: mejor --code-file o VTX73_CODE)")
        ->transform(IntegerRange(0, kMaxAccessCode));
    sub.add_option("--code-file", options->codeFile,
                   "Un archivo que solo usted pueda leer (chmod 600) con el código de acceso")
        ->type_name("ARCHIVO");
    sub.add_option("--serial", options->serial,
                   "El número de obra que informan los controladores del simulador")
        ->transform(IntegerRange(0, kMaxJobNumber));
    sub.add_option("--sim-job", options->simJob,
                   "Un archivo de obra cuya configuración tienen los controladores del simulador")
        ->type_name("ARCHIVO");
    sub.add_flag("--yes", context.yes, "Responde Sí a todas las preguntas (si no, No)");
    return options;
}
