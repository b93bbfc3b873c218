#pragma once

#include <cstddef>
#include <string>

// The numbered packet trace file of debug builds. Every write is one numbered record: the counter, a bar,
// then the record's text or bytes. The file is opened and closed around every write, so it can be read or
// deleted while the program runs. All functions may be called from any thread.

enum class TraceRadix
{
    Decimal,
    Hexadecimal,
};

/// Longest trace path accepted.
inline constexpr size_t kDebugTraceMaxPath = 510;

/// Decides whether tracing is on: it is when `enable` is true, the path is given with a length from 1 to
/// 510, and the file can be opened for appending. Resets the record counter to 0. Returns the decision.
bool DebugTraceOpen(bool enable, const char* path, size_t pathLength);
/// Writes "<counter>|<text>\n".
void DebugTraceText(const char* text);
/// Writes "<counter>|" and the bytes: each one as signed or unsigned decimal or as "0X%02X", followed by
/// `separator` unless it is 0; a line end before every group of `perLine` bytes after the first (when
/// perLine > 0) and one after the last byte.
void DebugTraceBytes(const unsigned char* data, size_t length, TraceRadix radix, bool isSigned, int perLine,
                     char separator);
/// Ends tracing.
void DebugTraceClose();
bool DebugTraceEnabled();

/// Where the trace file goes: beside the executable, named after it without its extension and followed by
/// "_dbg.txt", when the executable's folder is writable; otherwise the same name in `userDataDir`.
std::string DebugTracePathFor(const std::string& exePath, bool folderWritable,
                              const std::string& userDataDir);
/// DebugTracePathFor with the folder's writability asked of the system (access W_OK) and the user data
/// folder $XDG_DATA_HOME/vtx73, or ~/.local/share/vtx73. Creates nothing.
std::string DefaultDebugTracePath(const std::string& exePath);
