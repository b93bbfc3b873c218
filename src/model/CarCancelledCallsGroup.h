#pragma once

#include "model/ConfigGroup.h"

/// A car controller's cancelled calls of one stop, in group service ("Llamadas eliminadas -
/// funcionamiento en batería") or when the car runs alone ("... - funcionamiento aislado").
class CarCancelledCallsGroup : public ConfigGroup
{
public:
    static constexpr int kUp = 0;   ///< "Ascendente"
    static constexpr int kDown = 1; ///< "Descendente"
    static constexpr int kCar = 2;  ///< "De cabina"

    explicit CarCancelledCallsGroup(std::string name);

    std::unique_ptr<ConfigItem> Clone() const override;

protected:
    CarCancelledCallsGroup(const CarCancelledCallsGroup& other) = default;
};
