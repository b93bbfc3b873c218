#pragma once

#include <string>
#include <string_view>

/// "Error: <code> - <description>" with the system's description of the error code, or "Error: <code>"
/// when the system has none; every whitespace character of the description becomes a blank. At most 2047
/// characters. Leaves errno as it found it.
std::string SystemErrorText(int code);

/// The same text built from a description given by the caller (empty: the system has none).
std::string SystemErrorTextFrom(int code, std::string_view description);

/// The system's description of the current errno, whitespace turned into blanks, or "" when it has none.
/// Callers put it with the code into their own texts ("... - Error:%d - %s"). Leaves errno as it found it.
std::string LastErrorText();
