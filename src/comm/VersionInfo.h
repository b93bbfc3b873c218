#pragma once

#include "comm/CommandResult.h"

#include <cstdint>
#include <span>
#include <string>

/// The version information of a controller, as the version request reports it.
struct VersionInfo
{
    /// What `controller` holds for a car controller reporting a car number outside 1 to 6.
    static constexpr int kOtherCar = 100;
    /// What `controller` holds while the connected controller is not known.
    static constexpr int kUnknown = -1;
    /// Bytes of the reply data of the version request.
    static constexpr size_t kReplyLength = 13;

    int minor = 0;
    /// Tells the edition and the model of a car controller.
    int major = 0;
    /// The serial number of the job the controller holds.
    int serial = 0;
    /// 0 the coordinator, 1 to 6 the car number of a car controller, kOtherCar, or kUnknown.
    int controller = kUnknown;

    bool IsCoordinator() const { return controller == 0; }
};

/// Reads the 13 bytes of a version reply: the major number (two ASCII digits), the minor number (three
/// digits, or two after a byte that is not a digit), the family "BRN73" or "LMR73", the serial number
/// (high byte first) and 'C' or the car number. Returns Ok and fills `info`, BadLength for another length,
/// or BadFormat for another family (or a coordinator without 'C'), leaving `info` alone.
CommandResult DecodeVersionReply(std::span<const uint8_t> data, VersionInfo& info);

// The lines of the dialog "Resultado de la comunicación".

/// "Equipo:": the model and edition of a car controller ("LMR73QB-BAS"), or the coordinator's model.
std::string VersionEquipmentText(const VersionInfo& info);
/// "N° Serie:": the serial number with five digits.
std::string VersionSerialText(const VersionInfo& info);
/// "Versión:": the major number on two places, a point and the minor number with two or three digits.
std::string VersionNumberText(const VersionInfo& info);
/// "Cabina:": the car number.
std::string VersionCarText(const VersionInfo& info);
/// The serial number row is hidden for a car controller that reports another car number.
bool VersionShowsSerial(const VersionInfo& info);
/// The car row is shown for a car controller with car number 1 to 6 only.
bool VersionShowsCar(const VersionInfo& info);
