/*
 * Maps the way a command ended to the text for its message box, taken from the string table by
 * number. Only the unknown-command and unknown-step texts are formatted with the caller's numbers;
 * the others ignore them.
 */
#include "comm/CommandResult.h"

#include "support/StringTable.h"
#include "support/TextFormat.h"

std::string CommandResultMessage(CommandResult result, int kind, int step)
{
    switch (result) {
    case CommandResult::Ok:
        return {};
    case CommandResult::SendRefused:
        return LoadText(34004);
    case CommandResult::Timeout:
        return LoadText(34005);
    case CommandResult::WrongController:
        return LoadText(34006);
    case CommandResult::PortNotOpen:
        return LoadText(34003);
    case CommandResult::AccessDenied:
        return LoadText(34007);
    case CommandResult::UnknownCommand:
        return TextPrintf(34008, kind);
    // The step goes in before the kind, the reverse of this function's own parameter order.
    case CommandResult::UnknownStep:
        return TextPrintf(34009, step, kind);
    case CommandResult::Cancelled:
        return LoadText(34010);
    case CommandResult::BadLength:
        return LoadText(34011);
    case CommandResult::BadFormat:
        return LoadText(34012);
    // The text numbers do not follow the enum's order here, so they cannot be computed from the
    // result.
    case CommandResult::InvalidData:
        return LoadText(34014);
    case CommandResult::BadPacketNumber:
        return LoadText(34013);
    case CommandResult::FixedInRom:
        return LoadText(34015);
    case CommandResult::Exception:
        return {};
    }
    return {};
}
