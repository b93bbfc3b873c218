#pragma once

#include "comm/SerialPortChoice.h"

#include <string>

class Settings;

/// What the "Opciones" dialog chooses: the medium and the settings of each line, as the settings keep
/// them.
struct CommOptions
{
    int medium = 1; ///< Settings::kSerialCable, kModem or kSimulator
    SerialPortChoice::Stored port;
    int stopBits = 1;
    int modemDevice = 0;
    std::string telephone;
    bool verifyAfterSend = true;

    static CommOptions FromSettings(const Settings& settings);
    void Store(Settings& settings) const;
};
