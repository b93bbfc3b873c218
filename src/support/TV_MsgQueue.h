#pragma once

#include "support/TV_Lock.h"
#include "support/TV_MsgBuf.h"

#include <cstddef>
#include <deque>
#include <memory>

/// A first-in first-out queue of owned buffers, safe to use from several threads (the serial transport's
/// send queue: the user-interface thread pushes, the worker pops).
class TV_MsgQueue
{
public:
    TV_MsgQueue() = default;
    ~TV_MsgQueue();
    TV_MsgQueue(const TV_MsgQueue&) = delete;
    TV_MsgQueue& operator=(const TV_MsgQueue&) = delete;

    /// Appends the buffer at the tail; a null buffer is ignored.
    void Push(std::unique_ptr<TV_MsgBuf> buffer);
    /// Takes the head, or null when the queue is empty.
    std::unique_ptr<TV_MsgBuf> Pop();
    /// Destroys every queued buffer.
    void Clear();
    size_t Count() const;

private:
    mutable TV_Lock m_lock;
    std::deque<std::unique_ptr<TV_MsgBuf>> m_buffers;
};
