#pragma once

#include "support/TV_LogHub.h"

#include <cstdarg>
#include <cstdint>

/// Formats and dispatches one record through g_logHub: reads the local time, formats the message into a
/// stack buffer (cut at TV_LogRecord::kMaxMessage bytes, never inside a UTF-8 character), builds the record
/// and hands it to the hub. Does nothing without a hub or when no client wants the level. Never throws.
void TV_LogDispatch(uint32_t level, const char* format, va_list args) noexcept;

/// The same with the arguments themselves; what the inline TV_Log below calls once a client wants the level.
void TV_LogFormatted(uint32_t level, const char* format, ...) noexcept __attribute__((format(printf, 2, 3)));

/// Whether some client wants `level` now: a call site whose arguments are costly to build (a dump of a
/// packet) asks first, so that nothing is built for a level nobody wants.
inline bool TV_LogWanted(uint32_t level) noexcept
{
    const TV_LogHub* hub = g_logHub;
    return hub != nullptr && (hub->CombinedMask() & level) != 0;
}

/// The formatted log call, usable from any thread. A level nobody wants costs the null test of g_logHub
/// and one AND with its combined mask: nothing is formatted and nothing is allocated.
void TV_Log(uint32_t level, const char* format, ...) noexcept __attribute__((format(printf, 2, 3)));

#if defined(__GNUC__) && !defined(__clang__)
// A C++ variadic function that uses va_start is never inlined, so the test above would cost a call.
// GCC's gnu_inline form is inlined at every call and forwards the arguments with __builtin_va_arg_pack;
// the ordinary definition in TV_Log.cpp serves everything else (its address, other compilers).
extern inline __attribute__((always_inline, gnu_inline)) void TV_Log(uint32_t level, const char* format,
                                                                     ...) noexcept
{
    const TV_LogHub* hub = g_logHub;
    if (hub != nullptr && (hub->CombinedMask() & level) != 0) {
        TV_LogFormatted(level, format, __builtin_va_arg_pack());
    }
}
#endif
