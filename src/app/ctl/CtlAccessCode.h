#pragma once

#include <optional>
#include <string>

// Where a device command of vtx73ctl takes the controller's access code from, first found first:
//   --code-file FILE   a file only its owner may read or write (mode 0600 or stricter), holding the code;
//   VTX73_CODE         the environment variable;
//   --code N           kept for scripts, with a warning: every local user sees it in the process list;
// and without any of them, the terminal, without echo, when the controller asks and one is there.

/// The environment variable that may hold the access code.
inline constexpr const char* kAccessCodeVariable = "VTX73_CODE";

/// The code as a text holds it: an integer 0 to 9999, blanks around it allowed; nothing otherwise.
std::optional<int> ParseAccessCode(const std::string& text);

/// The access code of the command from `codeFile` (empty: none), the environment or `commandLine`, in that
/// order. False, with `error` saying why, when the file cannot be read, may be read by others or holds no
/// code, or the variable holds no code. `code` is left empty when none of them gives one.
bool ResolveAccessCode(const std::string& codeFile, std::optional<int> commandLine, std::optional<int>& code,
                       std::string& error);

/// Reads a code from the terminal without echo after `prompt`; nothing when standard input is not a
/// terminal or what was typed is not a code.
std::optional<int> ReadAccessCodeFromTerminal(const std::string& prompt);
