#pragma once

#include "comm/modem/ModemCapabilities.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The telephone number on its way into the modem's dial command.
//
// The number typed in the options goes into "ATD<number>" unchanged but for its separators, so every
// character that could end or extend the command is refused before anything is sent: a carriage return
// would end the dial command and start another, a ';' would return the modem to command mode, and so on.

/// The characters a telephone number may hold: digits, the tone keys '*' and '#', the pause ',', the dial
/// modifiers 'W' (wait for a dial tone), '@' (quiet answer), '$' (billing tone), '!' (flash), 'P' and 'T'
/// (pulse and tone dialling), in either case, and as separators blanks, hyphens and parentheses.
bool IsDialCharacter(char c);

/// The longest telephone number dialled, in characters (what the dialling dialog shows of it too).
inline constexpr size_t kMaxDialStringLength = 255;

/// Nothing when the number can be dialled; otherwise the message that refuses it ("No se pudo traducir la
/// dirección: ..."), which says that it is longer than kMaxDialStringLength, names the first character
/// that is not allowed, or says that no digit is left.
std::optional<std::string> DialStringProblem(std::string_view number);

/// The number as the modem gets it: without blanks, hyphens and parentheses. The number must have passed
/// DialStringProblem.
std::string DialableString(std::string_view number);

/// The parts in which `dialable` is dialled. The characters whose modifier the line lacks ('$' without
/// billing tone, 'W' and 'w' without dial-tone detection, '@' without quiet answer) and '?' split the
/// number there and are dropped. Nothing when the number needs more than one part and the line cannot
/// dial in parts. An empty number gives one empty part.
std::optional<std::vector<std::string>> SplitDialString(std::string_view dialable,
                                                        const ModemCapabilities& capabilities);

/// The dial commands of the parts, without their carriage return: "ATD<part>;" for every part but the
/// last, which is "ATD<part>".
std::vector<std::string> DialCommands(const std::vector<std::string>& parts);
