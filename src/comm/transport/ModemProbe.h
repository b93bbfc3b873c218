#pragma once

#include <string>
#include <vector>

/// Asks every device whether it is a modem: opens it (19200 baud, 8N1, DTR and RTS on), sends "AT" and
/// waits for "OK", all devices at once, at most `milliseconds`. The answer for each device in order; a
/// device that cannot be opened, answers ERROR or nothing is not a modem. Runs on the calling thread with
/// its event loop running meanwhile (see PumpUntil).
std::vector<bool> ProbeModems(const std::vector<std::string>& devices, int milliseconds);
