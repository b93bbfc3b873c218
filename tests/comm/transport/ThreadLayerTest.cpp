#include "TransportTestSupport.h"

#include "comm/transport/ThreadLayer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

/// A gate the test opens; shared, so a thread left running still finds it.
struct Gate
{
    std::mutex lock;
    std::condition_variable changed;
    bool open = false;
    bool entered = false;
    bool left = false;

    void Open()
    {
        std::lock_guard<std::mutex> guard(lock);
        open = true;
        changed.notify_all();
    }
    template <class Predicate> bool WaitUntil(Predicate predicate)
    {
        std::unique_lock<std::mutex> guard(lock);
        return changed.wait_for(guard, std::chrono::seconds(5), predicate);
    }
};

/// A body that waits at the gate, and stops when asked only if it is cooperative.
class GatedThread : public ThreadLayer
{
public:
    explicit GatedThread(bool cooperative) : m_cooperative(cooperative) {}
    ~GatedThread() override
    {
        if (IsThreadRunning()) {
            CloseThread();
        }
    }

    int Run() override
    {
        // Only the shares are used: the object may be gone when the gate opens.
        std::shared_ptr<Gate> gate = m_gate;
        std::shared_ptr<std::atomic<bool>> stop = StopFlag();
        const bool cooperative = m_cooperative;
        std::unique_lock<std::mutex> guard(gate->lock);
        gate->entered = true;
        gate->changed.notify_all();
        gate->changed.wait(guard, [&] { return gate->open || (cooperative && stop->load()); });
        gate->left = true;
        gate->changed.notify_all();
        return 7;
    }
    void SignalStop() override
    {
        std::lock_guard<std::mutex> guard(m_gate->lock);
        m_gate->changed.notify_all();
    }

    void Start() { OpenThread(); }
    bool Stop() { return CloseThread(); }
    std::shared_ptr<Gate> TheGate() const { return m_gate; }

private:
    bool m_cooperative;
    std::shared_ptr<Gate> m_gate = std::make_shared<Gate>();
};

TEST(ThreadLayer, StopsACooperativeWorkerWithinItsTimeOut)
{
    TestLog log;
    GatedThread thread(true);
    thread.Start();
    ASSERT_TRUE(thread.TheGate()->WaitUntil([&] { return thread.TheGate()->entered; }));
    EXPECT_TRUE(thread.IsThreadRunning());
    EXPECT_NE(thread.ThreadId(), 0u);
    EXPECT_TRUE(thread.Stop());
    EXPECT_TRUE(thread.LastCloseClean());
    EXPECT_FALSE(thread.IsThreadRunning());
    EXPECT_TRUE(log.Contains("ThreadLayer::Close - ThreadId (", kLogGeneral));
    EXPECT_TRUE(log.Contains("ThreadLayer::Close - SALGO", kLogGeneral));
    EXPECT_FALSE(log.Contains("Timeout", kLogError));
    // Closing again does nothing.
    EXPECT_TRUE(thread.Stop());
}

TEST(ThreadLayer, LeavesAWorkerThatDoesNotStopDetachedInsteadOfKillingIt)
{
    TestLog log;
    std::shared_ptr<Gate> gate;
    {
        GatedThread thread(false);
        gate = thread.TheGate();
        thread.SetCloseTimeoutMs(50);
        thread.Start();
        ASSERT_TRUE(gate->WaitUntil([&] { return gate->entered; }));
        EXPECT_FALSE(thread.Stop());
        EXPECT_FALSE(thread.LastCloseClean());
        EXPECT_TRUE(log.Contains("ThreadLayer::Close - Timeout (50)", kLogError));
    }
    // The object is gone; the thread still runs and ends by itself once it may.
    {
        std::lock_guard<std::mutex> guard(gate->lock);
        EXPECT_FALSE(gate->left);
    }
    gate->Open();
    EXPECT_TRUE(gate->WaitUntil([&] { return gate->left; }));
}

} // namespace
