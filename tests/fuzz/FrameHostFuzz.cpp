// The configurator's end of the line: received bytes, in chunks of any size, through the packet layer, and
// every accepted payload through the decoders of the version and event replies; the messages of the faults
// stay bounded. A frame the parser accepts must also be the frame its own payload builds again.

#include "comm/CComPaquetes.h"
#include "comm/EventRecord.h"
#include "comm/Frame.h"
#include "comm/FrameParser.h"
#include "comm/LinkCodes.h"
#include "comm/VersionInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

class ReceivingLayer : public CComPaquetes
{
public:
    void OnTimeout() override {}
    void OnPacket(std::vector<uint8_t> payload) override
    {
        if (payload.size() < kMinPayload) {
            std::abort(); // the layer promises at least the two header bytes
        }
        VersionInfo info;
        (void)DecodeVersionReply(std::span<const uint8_t>(payload).subspan(kMinPayload), info);
        EventRecord record;
        (void)DecodeEvents(std::span<const uint8_t>(payload).subspan(kMinPayload), record);
        ++packets;
    }

    size_t packets = 0;
};

/// The parser alone: whatever it accepts, framed again and parsed by a fresh parser, comes back the same.
void CheckParserAlone(const uint8_t* data, size_t size, size_t minPayload)
{
    FrameParser parser(minPayload);
    for (size_t i = 0; i < size; ++i) {
        FrameParser::Step step = parser.Push(data[i]);
        if (step.frame && step.rejection) {
            std::abort();
        }
        if (parser.Buffered() > FrameParser::kMaxBody) {
            std::abort();
        }
        if (!step.frame) {
            continue;
        }
        const FrameParser::Frame& frame = *step.frame;
        if (frame.payload.size() < minPayload) {
            std::abort();
        }
        const std::vector<uint8_t> wire =
            BuildFrame(frame.destination, frame.origin, frame.payload.data(), frame.payload.size());
        if (wire.size() > MaxFrameSize(frame.payload.size())) {
            std::abort();
        }
        FrameParser again(minPayload);
        const std::vector<FrameParser::Frame> back = again.Feed(wire.data(), wire.size());
        if (back.size() != 1 || back.front() != frame || again.RejectedTotal() != 0) {
            std::abort();
        }
    }
}

} // namespace

// The first byte chooses the chunk size and the link codes; the rest is the received stream.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const uint8_t selector = data[0];
    ++data;
    --size;

    CheckParserAlone(data, size, selector & 1U ? CComPaquetes::kMinPayload : 0);

    ReceivingLayer layer;
    layer.SetCodes(LinkCodesFor(selector & 0x80U ? 0 : 1));
    const size_t chunk = 1 + (selector >> 1U) % 64;
    for (size_t at = 0; at < size; at += chunk) {
        layer.OnData(data + at, size - at < chunk ? size - at : chunk);
    }
    // Noise never grows the messages past the written faults of each reply window and its two summary
    // lines; an accepted packet closes a window.
    const size_t windows = layer.packets + 1;
    if (layer.Messages().Lines().size() > windows * (CComPaquetes::kMaxReceiveMessages + 2)) {
        std::abort();
    }
    return 0;
}
