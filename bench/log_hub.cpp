// What a log call costs: nobody listening (no hub, or a hub whose clients want other levels) must stay at
// the null test and one AND; a wanted level pays for the time, the formatting and one dispatch.
#include "support/TV_Log.h"
#include "support/TV_LogHub.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace {

class CountingClient : public TV_LogClient
{
public:
    explicit CountingClient(uint32_t mask) : m_mask(mask) {}
    bool IsEnabled() const override { return true; }
    uint32_t GetLevelMask() const override { return m_mask; }
    void OnLog(const TV_LogRecord& record) override
    {
        benchmark::DoNotOptimize(record.message.data());
        m_count.fetch_add(1, std::memory_order_relaxed);
    }
    uint64_t Count() const { return m_count.load(std::memory_order_relaxed); }

private:
    uint32_t m_mask;
    std::atomic<uint64_t> m_count{0};
};

void BM_LogWithoutHub(benchmark::State& state)
{
    for (auto _ : state) {
        TV_Log(kLogGeneral, "CComBase::Open - ENTRO");
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LogWithoutHub);

void BM_LogUnwantedLevel(benchmark::State& state)
{
    TV_LogHubScope scope;
    CountingClient client(kLogError);
    scope.Hub().Register(&client);
    int step = 7;
    for (auto _ : state) {
        TV_Log(kLogGeneral, "CComBase::OnSendData - paso %d", step);
        benchmark::ClobberMemory();
    }
    scope.Hub().Unregister(&client);
    if (client.Count() != 0) {
        state.SkipWithError("an unwanted record was delivered");
    }
}
BENCHMARK(BM_LogUnwantedLevel);

void BM_LogDispatchToOneClient(benchmark::State& state)
{
    TV_LogHubScope scope;
    CountingClient client(kLogGeneral);
    scope.Hub().Register(&client);
    int step = 7;
    for (auto _ : state) {
        TV_Log(kLogGeneral, "CComBase::OnSendData - paso %d", step);
    }
    scope.Hub().Unregister(&client);
    state.counters["records"] = static_cast<double>(client.Count());
}
BENCHMARK(BM_LogDispatchToOneClient);

} // namespace
