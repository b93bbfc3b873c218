// vtx73ctl simulate: the controller simulator at the far end of a line, for the desktop program, the
// device commands and the tests to talk to.
//
//   simulate [--pty] [--modem] [--equipment K] [--edition E] [--serial N] [--code C] [--pace]
//            [--faults LIST] [--trace]
//
// The simulator holds the controllers of one installation of the edition (with the configuration of a
// new job) and is plugged into equipment K (0 the coordinator, 1 to 6 a car controller; default 1).
// --serial N makes every controller report job number N, --code C gives them access code C (default
// 1234), --faults LIST plays the faults of the simulator (see comm/FaultPlan.h), --trace writes a line
// per frame on standard error.
//
// With --pty it serves a pseudo-terminal: the path of its slave side is the first line on standard
// output, and the configurator opens that path as its serial port (--port PATH, or the modem's device).
// Without --pty it serves standard input and output as the line, byte for byte.
//
// --modem puts a Hayes modem in front: it answers AT commands, dials with ATD (the outcome after a short
// delay: "CONNECT 19200", or by how the number ends "0000" BUSY, "1111" NO ANSWER, "2222" NO DIALTONE,
// "3333" NO CARRIER, and "4444" connects and then drops the call with NO CARRIER after the first reply),
// passes the data through once connected, escapes to command mode on "+++" between guard times (S12)
// and hangs up on ATH. --pace sends at the real rate of the line, 19200 baud with 10 bits per byte.
//
// It serves until SIGINT or SIGTERM; with --pty also until standard input, when it is a pipe, is closed
// (the parent process went away); without --pty until standard input ends.

#include "CtlEnvironment.h"
#include "CtlSubcommands.h"
#include "CtlValidators.h"

#include "comm/ControllerSimulator.h"
#include "comm/FaultPlan.h"
#include "comm/transport/PtySimulatorHost.h"
#include "model/ProgramDefinition.h"
#include "support/TV_BaseExc.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct SimulateOptions
{
    bool pty = false;
    bool modem = false;
    int equipment = 1;
    std::string edition;
    std::optional<int> serial;
    std::optional<int> code;
    bool pace = false;
    std::string faults;
    bool trace = false;
};

bool StdinIsPipe()
{
    struct stat info
    {
    };
    return fstat(STDIN_FILENO, &info) == 0 && S_ISFIFO(info.st_mode);
}

/// Serves until a stop signal, or until the host ends by itself (the input of the streams ended), or,
/// with `watchStdin`, until standard input closes.
void Serve(PtySimulatorHost& host, int signals, bool watchStdin)
{
    for (;;) {
        pollfd fds[2] = {{signals, POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        const int ready = poll(fds, watchStdin ? 2 : 1, 250);
        if (ready > 0 && (fds[0].revents & POLLIN) != 0) {
            signalfd_siginfo info{};
            [[maybe_unused]] const ssize_t got = read(signals, &info, sizeof info);
            return;
        }
        if (watchStdin && ready > 0 && (fds[1].revents & (POLLIN | POLLHUP)) != 0) {
            char buffer[256];
            if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
                return; // the parent closed its end
            }
        }
        if (!host.Running()) {
            return;
        }
    }
}

void RunSimulate(CtlContext& context, const SimulateOptions& options)
{
    if (!options.edition.empty()) {
        context.edition = options.edition;
    }
    CtlEnvironment environment(context, "simulate");
    const ProgramDefinition* definition = environment.Definition();
    if (definition == nullptr) {
        return;
    }
    std::string problem;
    const std::optional<FaultPlan> faults = FaultPlan::Parse(options.faults, &problem);
    if (!faults) {
        // The simulator's fault list is a developer's tool and words its problems itself.
        environment.Fail(kExitUsage, "--faults: lista de fallas no válida (" + problem + ")");
        return;
    }
    ControllerSimulator simulator(environment.GetEdition(), *definition);
    simulator.SetFaults(*faults);
    for (int equipment = 0; equipment < ControllerSimulator::kEquipmentCount; ++equipment) {
        if (options.serial) {
            simulator.Controller(equipment).SetSerialNumber(static_cast<uint16_t>(*options.serial));
        }
        if (options.code) {
            simulator.Controller(equipment).SetAccessCode(static_cast<uint16_t>(*options.code));
        }
    }
    simulator.PlugInto(options.equipment);
    if (options.trace) {
        simulator.SetTrace([](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    }

    // The stop signals are taken by the main thread alone, as a descriptor it waits on; the serving
    // thread inherits the blocked mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &stopSignals, &previous);
    const int signals = signalfd(-1, &stopSignals, SFD_CLOEXEC);

    PtySimulatorHost::Options hostOptions;
    hostOptions.modem = options.modem;
    hostOptions.pace = options.pace;
    PtySimulatorHost host(simulator, hostOptions);
    try {
        if (options.pty) {
            const std::string path = host.StartPty();
            std::printf("%s\n", path.c_str());
            std::fflush(stdout);
            Serve(host, signals, StdinIsPipe());
        } else {
            host.StartStreams(STDIN_FILENO, STDOUT_FILENO);
            Serve(host, signals, false);
        }
    } catch (const TV_BaseExc& e) {
        environment.Fail(kExitUsage, e.Text());
    }
    host.Stop();
    if (signals >= 0) {
        close(signals);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    if (options.trace) {
        const ControllerSimulator::Statistics stats = simulator.Stats();
        std::fprintf(stderr,
                     "simulate: %zu tramas, %zu respondidas, %zu descartadas, %zu rechazadas, %zu bytes "
                     "recibidos, %zu bytes "
                     "enviados\n",
                     stats.frames, stats.answered, stats.dropped, stats.rejectedFrames, host.BytesIn(),
                     host.BytesOut());
    }
}

} // namespace

void SetupSimulateCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<SimulateOptions>();
    sub.add_flag("--pty", options->pty,
                 "Atiende un pseudoterminal y muestra primero la ruta de su lado esclavo");
    sub.add_flag("--modem", options->modem,
                 "Responde primero como un módem Hayes y luego como los controladores");
    sub.add_option("--equipment", options->equipment,
                   "Equipo en que está enchufado el cable: 0 el coordinador, 1 a 6 una cabina")
        ->transform(IntegerRange(0, 6));
    sub.add_option("--edition", options->edition, "Edición de los controladores: BAS, HV o MDX")
        ->transform(OneOf({"BAS", "HV", "MDX"}, true));
    sub.add_option("--serial", options->serial, "El número de obra que informa cada controlador")
        ->transform(IntegerRange(0, 65535));
    sub.add_option("--code", options->code, "El código de acceso de cada controlador")
        ->transform(IntegerRange(0, 9999));
    sub.add_flag("--pace", options->pace, "Envía a 19200 baudios, 10 bits por byte");
    sub.add_option("--faults", options->faults,
                   "Fallas que se simulan, por ejemplo \"drop=2,chunk=3\" (ver FaultPlan)")
        ->type_name("LISTA");
    sub.add_flag("--trace", options->trace, "Escribe una línea por trama en la salida de errores");
    sub.callback([options, &context] { RunSimulate(context, *options); });
}
