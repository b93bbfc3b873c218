#pragma once

#include "model/ConfigGroup.h"

/// "Accesos habilitados": which doors of the car open at one stop.
class DoorAccessGroup : public ConfigGroup
{
public:
    static constexpr int kPrimaryDoor = 0;   ///< "Puerta primaria"
    static constexpr int kSecondaryDoor = 1; ///< "Puerta secundaria"

    DoorAccessGroup();

    std::unique_ptr<ConfigItem> Clone() const override;

protected:
    DoorAccessGroup(const DoorAccessGroup& other) = default;
};
