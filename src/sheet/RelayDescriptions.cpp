#include "sheet/RelayDescriptions.h"

#include "model/ProgramDefinition.h"
#include "support/TextFormat.h"

namespace {

/// The text of coordinator relay function 0; the following codes follow in order.
constexpr int kFirstCoordinatorRelayText = 450;

} // namespace

std::string CoordinatorRelayDescription(int functionCode, int car, int station)
{
    if (functionCode < 0 || functionCode > kCoordinatorRelayMaxFunction) {
        return {};
    }
    // Every text takes the car first and the station second; those that name fewer ignore the rest.
    return TextPrintf(kFirstCoordinatorRelayText + functionCode, car, station);
}

std::string CarRelayMnemonic(const ProgramDefinition& definition, int code)
{
    return definition.RelayShortName(code);
}

std::string CarRelayDescription(const ProgramDefinition& definition, int code)
{
    return definition.RelayDescription(code);
}

std::vector<int> DefinedRelayFunctions(const ProgramDefinition& definition)
{
    std::vector<int> codes;
    for (int code = 0; code < ProgramDefinition::kRelayCount; ++code) {
        if (!definition.RelayShortName(code).empty()) {
            codes.push_back(code);
        }
    }
    return codes;
}
