#pragma once

#include "model/ConfigGroup.h"

class ConfigInt;

/// A station: an element of the general "Estación" list, and a car controller's "Funcionamiento aislado".
class StationGroup : public ConfigGroup
{
public:
    static constexpr int kFirstStop = 0; ///< "Primera parada de estación"
    static constexpr int kZoneWidth = 1; ///< "Amplitud de zona de estación"
    static constexpr int kDoor = 2;      ///< "Puerta en estación"
    static constexpr int kHoldTime = 3;  ///< "Tiempo de retención"

    explicit StationGroup(std::string name);

    std::unique_ptr<ConfigItem> Clone() const override;

    ConfigInt& FirstStop() const;
    ConfigInt& ZoneWidth() const;

protected:
    StationGroup(const StationGroup& other) = default;
};
