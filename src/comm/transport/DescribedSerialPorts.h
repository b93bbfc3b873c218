#pragma once

#include "comm/SerialPortChoice.h"

#include <vector>

/// The system's serial ports in the order their numbers follow (SerialPortNames.h), each with the
/// system's description of it (a USB adapter's product name, say).
std::vector<SerialPortChoice::Port> DescribedSerialPorts();
