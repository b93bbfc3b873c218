#pragma once

#include <string_view>

/// What one line a Hayes modem sends in command mode means. The modem is set to verbose result codes
/// (V1); numeric codes, echoed commands and information text are AtResult::None.
enum class AtResult
{
    None,       ///< not a result code: an empty line, an echo, information text
    Ok,         ///< "OK"
    Connect,    ///< "CONNECT", with or without a rate and protocol after it
    Ring,       ///< "RING": an incoming call, ignored
    NoCarrier,  ///< "NO CARRIER"
    Error,      ///< "ERROR"
    NoDialTone, ///< "NO DIALTONE" or "NO DIAL TONE"
    Busy,       ///< "BUSY"
    NoAnswer,   ///< "NO ANSWER"
    Ringing,    ///< "RINGING": the far end is being rung
    Progress,   ///< "CARRIER ...", "PROTOCOL: ...", "COMPRESSION: ...": the connection is being set up
    Refused,    ///< "DELAYED", "BLACKLISTED": the modem will not dial the number now
};

/// The meaning of one line (without its line end). Leading and trailing blanks are ignored, and so is the
/// case of the letters.
AtResult ClassifyAtLine(std::string_view line);

/// A short name of the result for the log ("OK", "NO CARRIER", ...).
const char* AtResultName(AtResult result);
