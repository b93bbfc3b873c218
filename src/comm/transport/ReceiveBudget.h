#pragma once

#include <atomic>
#include <cstddef>

/// The bound on received bytes that wait for the user-interface thread: bytes a transport's worker has read
/// off the device and handed on (in its signals, then gathered for the receiver) that the receiver has not
/// had yet. The worker takes bytes into the budget before it hands them on and drops what does not fit; the
/// user-interface side gives them back once the receiver has them or they are discarded. A peer that sends
/// faster than the packet layer parses (noise at the speed of a pseudo-terminal) then costs at most the
/// limit in memory, and the user-interface thread's queue stays short enough for its timers to run.
///
/// The limit has room: a whole configuration exchange is about 1 KB, the largest burst a working controller
/// sends a few KB, and a read of the worker at most ComWorker::kReadChunk bytes.
///
/// Safe between one taking thread (the worker) and one giving thread (the user-interface thread).
class ReceiveBudget
{
public:
    /// Bytes that may wait for the user-interface thread: 64 KiB.
    static constexpr size_t kDefaultLimit = size_t{64} * 1024;

    explicit ReceiveBudget(size_t limit = kDefaultLimit) : m_limit(limit) {}

    /// On the worker: whether `length` more bytes fit; if they do they count as waiting from now on.
    bool TryTake(size_t length);
    /// On the user-interface thread: `length` bytes taken before wait no more (never below nothing).
    void Give(size_t length);

    /// Bytes waiting now.
    size_t Waiting() const { return m_waiting.load(std::memory_order_relaxed); }
    size_t Limit() const { return m_limit; }

private:
    const size_t m_limit;
    std::atomic<size_t> m_waiting{0};
};
