/*
 * Tests the message buffers, the queue that owns them and the recursive lock. The queue tests tell
 * buffers apart by their size, and see destruction through a counter that a derived buffer raises
 * in its destructor. The lock test needs a second thread, since a recursive lock can be entered
 * again by its own holder and so cannot show from there that it was left.
 */
#include "support/TV_Lock.h"
#include "support/TV_MsgBuf.h"
#include "support/TV_MsgQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

TEST(MsgBuf, IsZeroFilled)
{
    for (uint32_t size : {1u, 7u, 64u, 4096u}) {
        // Leave dirty memory behind for the allocator to hand out again.
        auto dirty = std::make_unique<unsigned char[]>(size);
        std::memset(dirty.get(), 0xAA, size);
        // Freed just before the buffer is built, so that the allocator is likely to hand the 0xAA
        // bytes out again. Fresh memory is often zero already and would prove little.
        dirty.reset();

        TV_MsgBuf buffer(size);
        EXPECT_EQ(buffer.Size(), size);
        ASSERT_NE(buffer.Data(), nullptr);
        for (uint32_t i = 0; i < size; ++i) {
            ASSERT_EQ(buffer.Data()[i], 0) << "size " << size << " byte " << i;
        }
    }
    TV_MsgBuf empty(0);
    EXPECT_EQ(empty.Size(), 0u);
}

/// A buffer that counts its destructions.
class CountedBuf : public TV_MsgBuf
{
public:
    CountedBuf(uint32_t size, int& destroyed) : TV_MsgBuf(size), m_destroyed(destroyed) {}
    ~CountedBuf() override { ++m_destroyed; }

private:
    // The counter belongs to the test and must outlive the buffer and any queue that holds it.
    int& m_destroyed;
};

TEST(MsgQueue, FirstInFirstOut)
{
    TV_MsgQueue queue;
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(queue.Pop(), nullptr);
    for (uint32_t size : {3u, 1u, 2u}) {
        queue.Push(std::make_unique<TV_MsgBuf>(size));
    }
    // A null push is dropped: the count stays at 3, and the pops below meet only real buffers.
    queue.Push(nullptr);
    EXPECT_EQ(queue.Count(), 3u);
    for (uint32_t size : {3u, 1u, 2u}) {
        std::unique_ptr<TV_MsgBuf> head = queue.Pop();
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->Size(), size);
    }
    EXPECT_EQ(queue.Count(), 0u);
    EXPECT_EQ(queue.Pop(), nullptr);
}

TEST(MsgQueue, ClearAndDestructionDestroyTheQueuedBuffers)
{
    int destroyed = 0;
    {
        TV_MsgQueue queue;
        queue.Push(std::make_unique<CountedBuf>(4, destroyed));
        queue.Push(std::make_unique<CountedBuf>(5, destroyed));
        queue.Clear();
        EXPECT_EQ(destroyed, 2);
        EXPECT_EQ(queue.Count(), 0u);
        EXPECT_EQ(queue.Pop(), nullptr);

        queue.Push(std::make_unique<CountedBuf>(6, destroyed));
        std::unique_ptr<TV_MsgBuf> taken = queue.Pop();
        queue.Push(std::make_unique<CountedBuf>(7, destroyed));
        EXPECT_EQ(destroyed, 2) << "a popped buffer belongs to the caller";
    }
    // Two from Clear, one from `taken` and one still queued when the scope ends: 2 + 1 + 1 = 4.
    EXPECT_EQ(destroyed, 4);
}

TEST(Lock, GuardLeavesTheLockWhenAnExceptionPasses)
{
    auto lock = std::make_shared<TV_Lock>();
    try {
        TV_LockGuard guard(*lock);
        TV_LockGuard again(*lock); // recursive
        throw std::runtime_error("fallo");
    } catch (const std::runtime_error&) {
    }
    // Another thread can take the lock now. Detached: if the lock were still held, the test fails at the
    // time-out instead of hanging on a join.
    auto taken = std::make_shared<std::promise<void>>();
    std::future<void> done = taken->get_future();
    // The shared pointers are captured by value because the detached thread may outlive this
    // function.
    std::thread([lock, taken] {
        TV_LockGuard guard(*lock);
        taken->set_value();
    }).detach();
    EXPECT_EQ(done.wait_for(std::chrono::seconds(30)), std::future_status::ready);
}

} // namespace
