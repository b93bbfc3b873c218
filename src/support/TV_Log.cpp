#include "support/TV_Log.h"

#include "support/TV_Format.h"

#include <sys/types.h>
#include <unistd.h>

void TV_LogDispatch(uint32_t level, const char* format, va_list args) noexcept
{
    TV_LogHub* hub = g_logHub;
    if (hub == nullptr || (hub->CombinedMask() & level) == 0) {
        return;
    }
    TV_LocalTime time = TV_LocalTimeNow();
    char message[TV_LogRecord::kMaxMessage + 1];
    size_t length = TV_VFormatCut(message, sizeof message, format, args);
    try {
        TV_LogRecord record;
        record.level = level;
        record.processId = static_cast<uint32_t>(getpid());
        record.threadId = static_cast<uint32_t>(gettid());
        record.message.assign(message, length);
        record.time = time;
        hub->Dispatch(record);
    } catch (...) {
        // Logging never fails its caller: a record that cannot be built or delivered is dropped.
    }
}

void TV_LogFormatted(uint32_t level, const char* format, ...) noexcept
{
    va_list args;
    va_start(args, format);
    TV_LogDispatch(level, format, args);
    va_end(args);
}

void TV_Log(uint32_t level, const char* format, ...) noexcept
{
    const TV_LogHub* hub = g_logHub;
    if (hub == nullptr || (hub->CombinedMask() & level) == 0) {
        return;
    }
    va_list args;
    va_start(args, format);
    TV_LogDispatch(level, format, args);
    va_end(args);
}
