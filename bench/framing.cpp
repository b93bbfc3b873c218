// Throughput of the packet layer: parsing a long stream of valid reply frames, and framing requests.

#include "comm/CComPaquetes.h"
#include "comm/Frame.h"
#include "comm/LinkCodes.h"
#include "comm/Port.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

class CountingPaquetes : public CComPaquetes
{
public:
    void OnTimeout() override {}
    void OnPacket(std::vector<uint8_t> payload) override
    {
        ++packets;
        bytes += payload.size();
    }
    size_t packets = 0;
    size_t bytes = 0;
};

class NullPort : public Port
{
public:
    void Open() override {}
    void Close() override {}
    bool IsOpen() const override { return true; }
    void SendData(const uint8_t* bytes, size_t length) override
    {
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(length);
    }
    std::string Name() const override { return "null"; }
};

/// A configuration packet reply: 200 data bytes after the two header bytes, with some 0x55 to unstuff.
std::vector<uint8_t> ReplyPayload(int seed)
{
    std::vector<uint8_t> payload{0x00, 0x76};
    for (int i = 0; i < 200; ++i) {
        payload.push_back(static_cast<uint8_t>((i * 37 + seed) % 251));
    }
    return payload;
}

/// `count` reply frames, split into the 255-byte reads of a serial transport. A completed frame drops
/// the rest of its chunk, so every frame starts a chunk of its own, as replies do on a real line.
std::vector<std::vector<uint8_t>> ReplyChunks(int count, size_t& totalBytes)
{
    std::vector<std::vector<uint8_t>> chunks;
    totalBytes = 0;
    for (int n = 0; n < count; ++n) {
        const std::vector<uint8_t> payload = ReplyPayload(n);
        const std::vector<uint8_t> frame =
            BuildFrame(kCarLink.host, kCarLink.device, payload.data(), payload.size());
        for (size_t at = 0; at < frame.size(); at += 255) {
            const size_t end = std::min(frame.size(), at + 255);
            chunks.emplace_back(frame.begin() + at, frame.begin() + end);
        }
        totalBytes += frame.size();
    }
    return chunks;
}

void BM_ParseReplyStream(benchmark::State& state)
{
    size_t totalBytes = 0;
    const auto chunks = ReplyChunks(1000, totalBytes);
    CountingPaquetes paquetes;
    paquetes.SetCodes(kCarLink);
    for (auto _ : state) {
        for (const auto& chunk : chunks) {
            paquetes.OnData(chunk.data(), chunk.size());
        }
    }
    if (paquetes.packets != 1000 * static_cast<size_t>(state.iterations()) ||
        paquetes.Messages().Count() != 0) {
        state.SkipWithError("the stream did not parse cleanly");
    }
    state.SetBytesProcessed(static_cast<int64_t>(totalBytes) * state.iterations());
    state.counters["packets/s"] =
        benchmark::Counter(static_cast<double>(paquetes.packets), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ParseReplyStream);

void BM_SendConfigurationPacket(benchmark::State& state)
{
    NullPort port;
    CountingPaquetes paquetes;
    paquetes.SetPort(&port);
    paquetes.SetCodes(kCarLink);
    std::vector<uint8_t> request{0x61, 0x12, 0x34};
    const std::vector<uint8_t> data = ReplyPayload(7);
    request.insert(request.end(), data.begin(), data.end());
    for (auto _ : state) {
        paquetes.ClearReplyPending();
        benchmark::DoNotOptimize(paquetes.SendPacket(request));
    }
    state.SetBytesProcessed(static_cast<int64_t>(request.size()) * state.iterations());
}
BENCHMARK(BM_SendConfigurationPacket);

} // namespace
