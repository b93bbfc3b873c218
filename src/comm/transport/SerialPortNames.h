#pragma once

#include <string>
#include <vector>

// How the configurator names serial ports.
//
// The options keep a port number ("COM", 1 to 50). On Windows port N is "COMN". Elsewhere the system does
// not number its ports, so port N is the N-th of the serial ports the system lists (QSerialPortInfo), in
// name order with numbers compared as numbers (ttyS2 before ttyS10; ttyACM0 before ttyS0 before
// ttyUSB0); a number beyond the list names "COMN", which no device answers to, so opening it fails with
// that name. A device path given instead of a number ("/dev/ttyUSB0", "/dev/pts/3", "ttyUSB0") is used as
// it stands.

/// Whether `a` comes before `b` in the order above (by name without the folder).
bool PortNameLess(const std::string& a, const std::string& b);

/// The system's serial ports as device paths, in the order above.
std::vector<std::string> SystemSerialPorts();

/// The device of port number `number` among `ports` (already in order), by the rule above.
std::string SerialPortForNumber(int number, const std::vector<std::string>& ports);
/// The same among the system's ports now.
std::string SerialPortForNumber(int number);
