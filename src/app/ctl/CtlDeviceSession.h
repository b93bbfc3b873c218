#pragma once

// What the device commands of vtx73ctl share: their options, the session that runs one command on Qt's
// event loop through the console host, and the line it talks on (the simulator, a serial port, a modem).

#include "ConsoleCommandHost.h"
#include "CtlContext.h"
#include "CtlTransportOptions.h"

#include "comm/CComunicaciones.h"
#include "comm/transport/QtEventQueue.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class CtlEnvironment;

inline constexpr int kMaxAccessCode = 9999;
inline constexpr int kMaxJobNumber = 65535;

struct DeviceOptions
{
    bool sim = false;
    TransportOptions transport;
    int equipment = 1;
    std::optional<int> code;
    std::string codeFile;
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
    DeviceSession(CtlEnvironment& environment, const DeviceOptions& options);

    /// Installs the line; false, with the failure written, when there is none. `jobSerial` is the number
    /// of the job the command works with, if any: the simulator's controllers report it unless --serial
    /// says otherwise.
    bool Connect(std::optional<int> jobSerial);

    /// After a command that ended with another result than Ok: its message, unless it has been shown.
    void Failed(int messagesBefore);

    /// Runs `command`; true when it returned true. An exception's text is written (exit 1).
    bool Run(const std::function<bool()>& command);

    CComunicaciones& Com() { return m_com; }
    ConsoleCommandHost& Host() { return m_host; }

private:
    CtlEnvironment& m_environment;
    const DeviceOptions& m_options;
    QtEventQueue m_queue;
    ConsoleCommandHost m_host;
    CComunicaciones m_com;
};

/// The options every device command takes.
std::shared_ptr<DeviceOptions> AddDeviceOptions(CLI::App& sub, CtlContext& context);

/// Finds the command's access code (see CtlAccessCode.h) and keeps it in `options.code`; false, with the
/// reason written and the usage exit code, when the code file or the environment is wrong.
bool ResolveDeviceCode(DeviceOptions& options, CtlContext& context);

/// Makes `run` the subcommand's callback. A device command that does not get as far as a result counts as
/// the command's negative outcome, so the exit code starts there and `run` sets it when it ends otherwise.
template <class Run>
void OnRun(CLI::App& sub, const std::shared_ptr<DeviceOptions>& options, CtlContext& context, Run run)
{
    sub.callback([options, &context, run] {
        if (!ResolveDeviceCode(*options, context)) {
            return;
        }
        context.exitCode = kExitNegative;
        run(context, *options);
    });
}
