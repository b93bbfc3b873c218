#pragma once

#include "model/ConfigGroup.h"

class ConfigInt;

/// "Cabina": one element of the general list of cars, with the stops its shaft serves.
class CarShaftGroup : public ConfigGroup
{
public:
    static constexpr int kCarName = 0;   ///< "Nombre de cabina"
    static constexpr int kFirstStop = 1; ///< "Primera parada del pasadizo"
    static constexpr int kLastStop = 2;  ///< "Última parada del pasadizo"

    CarShaftGroup();

    std::unique_ptr<ConfigItem> Clone() const override;

    ConfigInt& FirstStop() const;
    ConfigInt& LastStop() const;

protected:
    CarShaftGroup(const CarShaftGroup& other) = default;
};
