#pragma once

#include "model/ConfigGroup.h"

/// "Llamadas eliminadas": the coordinator's cancelled hall calls of one stop.
class CancelledCallsGroup : public ConfigGroup
{
public:
    static constexpr int kUp = 0;   ///< "Ascendente"
    static constexpr int kDown = 1; ///< "Descendente"

    CancelledCallsGroup();

    std::unique_ptr<ConfigItem> Clone() const override;

protected:
    CancelledCallsGroup(const CancelledCallsGroup& other) = default;
};
