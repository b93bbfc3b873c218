// The controllers' end of the line: whatever the host writes, in pieces of any size, reaches the simulated
// installation, which parses the frames and answers the requests (version, images, events, codes). Every
// reply it sends must be one whole frame that the host's parser accepts.

#include "FuzzDefinition.h"
#include "comm/ControllerSimulator.h"
#include "comm/FrameParser.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

// The first byte chooses the edition, the equipment plugged in and the chunk size; the rest is what the
// host writes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const uint8_t selector = data[0];
    ++data;
    --size;

    const Edition edition = FuzzEdition(selector);
    ControllerSimulator simulator(edition); // images of filler: building a job for each input is slow
    simulator.PlugInto((selector / 3) % ControllerSimulator::kEquipmentCount);

    FrameParser host;
    std::vector<uint8_t> received;
    const DeviceEndpoint::Reply reply = [&](std::vector<uint8_t> bytes) {
        received.insert(received.end(), bytes.begin(), bytes.end());
    };
    const size_t chunk = 1 + (selector / 21) % 13 * 5;
    for (size_t at = 0; at < size; at += chunk) {
        simulator.OnHostBytes(data + at, size - at < chunk ? size - at : chunk, reply);
        if (simulator.Parser().Buffered() > FrameParser::kMaxBody) {
            std::abort();
        }
    }
    (void)host.Feed(received.data(), received.size());
    if (host.RejectedTotal() != 0 || host.CurrentState() != FrameParser::State::WaitStart) {
        std::abort(); // a reply the host could not read
    }
    return 0;
}
