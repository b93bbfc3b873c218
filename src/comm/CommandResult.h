#pragma once

#include <string>

/// How a device command ended. The numbers are those the progress dialog ends with.
enum class CommandResult : int
{
    Ok = 0,
    SendRefused = 1,     ///< the packet layer refused a request
    Timeout = 2,         ///< no reply after the last retry
    WrongController = 3, ///< another family, another edition, or the user did not want this controller
    PortNotOpen = 4,     ///< before any dialog
    AccessDenied = 5,    ///< a reply refused the code, or no code was given
    UnknownCommand = 6,
    UnknownStep = 7,
    Cancelled = 8,
    BadLength = 10,
    BadFormat = 11,
    InvalidData = 12,
    BadPacketNumber = 13,
    FixedInRom = 14,
    /// Not a result of the protocol: an exception left the run and is thrown on by the public operation.
    Exception = -1,
};

/// The message box text of a result, empty for Ok and Exception: for UnknownCommand with the command kind,
/// for UnknownStep with the step and the kind.
std::string CommandResultMessage(CommandResult result, int kind = 0, int step = 0);
