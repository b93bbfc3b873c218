// A program definition file from any stored bytes: the check byte, the descrambling and the profile
// reading, then every table the program asks for, and a new job of the edition built on what was read.
// A text that scrambles and descrambles must come back as it was.

#include "model/DefinitionScramble.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/Edition.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

/// Asks the definition for everything the job tree, the sheet and the reports read from it.
void ReadEveryTable(const ProgramDefinition& definition)
{
    for (int i = 0; i < ProgramDefinition::kRelayCount; ++i) {
        (void)definition.RelayName(i);
        (void)definition.RelayShortName(i);
        (void)definition.RelayDescription(i);
    }
    for (int i = 0; i < ProgramDefinition::kEventCount; ++i) {
        (void)definition.EventType(i);
        (void)definition.EventDescription(i);
    }
    for (int i = 0; i < definition.TimeCount(); ++i) {
        (void)definition.TimeName(i);
        (void)definition.TimeShortName(i);
        (void)definition.TimeDescription(i);
        (void)definition.TimeDefault(i);
        (void)definition.TimeMinimum(i);
        (void)definition.TimeMaximum(i);
        (void)definition.TimeUnit(i);
    }
    for (int j = 0; j < definition.ScreenCodeCount(); ++j) {
        (void)definition.ScreenDescription(j);
        (void)definition.ScreenPAS(j);
        (void)definition.ScreenPAD(j);
        (void)definition.ScreenEXS(j);
        (void)definition.ScreenEXD(j);
    }
    for (int j = 0; j < definition.ScreenSystemCount(); ++j) {
        for (int block = 1; block <= 4; ++block) {
            for (int k = 0; k < 8; ++k) {
                (void)definition.ScreenTerminal(j, block, k);
            }
        }
    }
    for (int k = 0; k < definition.AuxCount(); ++k) {
        const std::string name = definition.AuxName(k);
        const std::string shown = definition.AuxDisplayName(name);
        (void)definition.AuxDefault(name);
        (void)definition.AuxIsBits(shown);
    }
}

} // namespace

// The first byte chooses the edition; the rest is the stored file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    const auto edition = static_cast<Edition>(1 + data[0] % 3);
    const std::string_view stored(reinterpret_cast<const char*>(data + 1), size - 1);

    const std::optional<std::string> plain = DescrambleDefinition(stored);
    if (plain && ScrambleDefinition(*plain) != stored) {
        std::abort();
    }
    const std::optional<std::string> again = DescrambleDefinition(ScrambleDefinition(stored));
    if (!again || *again != stored) {
        std::abort();
    }

    ProgramDefinition definition(edition);
    if (!definition.LoadFromBytes(stored)) {
        return 0;
    }
    ReadEveryTable(definition);
    const std::unique_ptr<JobConfig> job = BuildJobTree(edition, definition);
    job->Link();
    return 0;
}
