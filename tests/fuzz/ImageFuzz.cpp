// A received configuration image of any bytes: decoded into a new job of the edition as receiving does,
// linked and validated with corrections. Decoding what the encoder makes of the decoded job gives that
// same image again: nothing decoded can be out of what the encoder can write.

#include "FuzzDefinition.h"
#include "comm/ImageDecoder.h"
#include "comm/ImageEncoder.h"
#include "comm/ImageLayout.h"
#include "model/ErrorReport.h"
#include "model/JobConfig.h"
#include "model/ValidateJob.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>

// The first byte chooses the edition and the equipment; the rest is the packet, whose own first byte is
// its number.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) {
        return 0;
    }
    const Edition edition = FuzzEdition(data[0]);
    const int equipment = (data[0] / 3) % 7;
    const std::span<const uint8_t> packet(data + 1, size - 1);
    const int number = packet[0] == 2 ? 2 : 1;
    const ProgramDefinition& definition = FuzzDefinition(edition);

    std::unique_ptr<JobConfig> job = BuildJobTree(edition, definition);
    if (!DecodeImage(*job, equipment, number, packet)) {
        return 0;
    }
    const std::optional<ImagePacket> encoded = EncodeImage(*job, equipment, number);
    if (!encoded) {
        std::abort();
    }
    std::unique_ptr<JobConfig> again = BuildJobTree(edition, definition);
    if (!DecodeImage(*again, equipment, number, *encoded)) {
        std::abort();
    }
    const std::optional<ImagePacket> reencoded = EncodeImage(*again, equipment, number);
    if (!reencoded || *reencoded != *encoded) {
        for (size_t i = 0; i < encoded->size(); ++i) {
            if ((*reencoded)[i] != (*encoded)[i]) {
                std::fprintf(stderr, "byte %zu: %u then %u\n", i, (*encoded)[i], (*reencoded)[i]);
                break;
            }
        }
        std::abort();
    }

    job->Link();
    ErrorReport report;
    (void)ValidateJob(*job, equipment, &report, true);
    return 0;
}
