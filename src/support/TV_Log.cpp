#include "support/TV_Log.h"

#include "support/TV_Format.h"

#include <pthread.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

/// The process and thread ids of the calling thread, asked of the system once per thread rather than
/// twice per record. A forked child, whose only thread is the one that forked, asks again.
struct ThreadIds
{
    uint32_t process = 0;
    uint32_t thread = 0;
};

thread_local ThreadIds t_ids;

void ForgetIdsInChild()
{
    t_ids = ThreadIds();
}

const ThreadIds& CurrentIds()
{
    if (t_ids.thread == 0) {
        static const bool registered = pthread_atfork(nullptr, nullptr, ForgetIdsInChild) == 0;
        (void)registered;
        t_ids.process = static_cast<uint32_t>(getpid());
        t_ids.thread = static_cast<uint32_t>(gettid());
    }
    return t_ids;
}

} // namespace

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
        const ThreadIds& ids = CurrentIds();
        record.processId = ids.process;
        record.threadId = ids.thread;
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
