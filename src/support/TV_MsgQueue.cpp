/*
 * Moves owned buffers through a deque under the queue's lock, in at the back and out at the front,
 * so ownership passes from pusher to popper.
 */
#include "support/TV_MsgQueue.h"

#include <utility>

TV_MsgQueue::~TV_MsgQueue() = default;

void TV_MsgQueue::Push(std::unique_ptr<TV_MsgBuf> buffer)
{
    if (!buffer) {
        return;
    }
    TV_LockGuard guard(m_lock);
    m_buffers.push_back(std::move(buffer));
}

std::unique_ptr<TV_MsgBuf> TV_MsgQueue::Pop()
{
    TV_LockGuard guard(m_lock);
    if (m_buffers.empty()) {
        return nullptr;
    }
    std::unique_ptr<TV_MsgBuf> head = std::move(m_buffers.front());
    m_buffers.pop_front();
    return head;
}

void TV_MsgQueue::Clear()
{
    // Declared outside the locked block, so the buffers are destroyed after the lock is released
    // and other threads do not wait for it.
    std::deque<std::unique_ptr<TV_MsgBuf>> gone;
    {
        TV_LockGuard guard(m_lock);
        gone.swap(m_buffers);
    }
}

size_t TV_MsgQueue::Count() const
{
    TV_LockGuard guard(m_lock);
    return m_buffers.size();
}
