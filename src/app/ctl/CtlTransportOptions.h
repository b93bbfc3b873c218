#pragma once

#include <memory>
#include <string>

namespace CLI {
class App;
}
class Port;

/// The line options of the device commands: a serial cable or a modem instead of the simulator.
///
///   --port DEV [--stop-bits 1|2]     the serial port: a device path (/dev/ttyUSB0, /dev/pts/3), or a
///                                    port number as the options keep it (see SerialPortNames.h)
///   --modem DEV --number NUMBER      a Hayes modem on the serial device DEV (or the line device of that
///                                    number), dialling NUMBER
struct TransportOptions
{
    std::string port;
    int stopBits = 1;
    std::string modem;
    std::string number;

    /// Whether a line was asked for.
    bool Given() const { return !port.empty() || !modem.empty(); }
};

/// Adds --port, --stop-bits, --modem and --number to a device command.
void AddTransportOptions(CLI::App& sub, TransportOptions& options);

/// The line the options name, ready for CComunicaciones::AsignarPuerto: a serial port, or a modem whose
/// call has been dialled and is connected (the progress goes to standard error; hang-up comes when the
/// port is destroyed). The transport and the dialling run on Qt's event loop of this thread, like the
/// device commands. Null, with the reason in `error`, when the line cannot be had.
std::unique_ptr<Port> MakeTransport(const TransportOptions& options, std::string& error);

/// Makes the QCoreApplication the device commands run on, once per process (no display is needed).
void EnsureQtApplication();
