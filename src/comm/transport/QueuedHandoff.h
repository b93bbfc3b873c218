#pragma once

// Qt is not built with ThreadSanitizer: the order its event queue makes between the thread that posts a
// queued call (or emits a signal across threads) and the thread that runs it is invisible to the
// sanitizer, which then takes every piece of data the call carries for a race. The transports mark each
// such handoff themselves: a release on the posting side, an acquire where the call runs, on the same
// token. Nothing happens in other builds.

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

/// The posting side of a queued call or signal: what was written before is visible to the other side.
inline void HandoffRelease(const void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_release(const_cast<void*>(token));
#else
    (void)token;
#endif
}

/// Where the queued call or signal runs.
inline void HandoffAcquire(const void* token)
{
#if defined(__SANITIZE_THREAD__)
    __tsan_acquire(const_cast<void*>(token));
#else
    (void)token;
#endif
}
