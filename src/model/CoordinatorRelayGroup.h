#pragma once

#include "model/ConfigGroup.h"

/// "Relé": what one of the coordinator's relays signals, and for which car and station.
class CoordinatorRelayGroup : public ConfigGroup
{
public:
    static constexpr int kFunctionCode = 0;   ///< "Código de función"
    static constexpr int kCarOrdinal = 1;     ///< "Ordinal de cabina"
    static constexpr int kStationOrdinal = 2; ///< "Ordinal de estación"

    CoordinatorRelayGroup();

    std::unique_ptr<ConfigItem> Clone() const override;

protected:
    CoordinatorRelayGroup(const CoordinatorRelayGroup& other) = default;
};
