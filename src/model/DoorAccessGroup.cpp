/*
 * Builds the door switches of one stop, created with true for the primary door and false for the
 * secondary.
 */
#include "model/DoorAccessGroup.h"

#include "model/ConfigBool.h"

DoorAccessGroup::DoorAccessGroup() : ConfigGroup("Accesos habilitados")
{
    Add<ConfigBool>("Puerta primaria", true);
    Add<ConfigBool>("Puerta secundaria", false);
}

std::unique_ptr<ConfigItem> DoorAccessGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new DoorAccessGroup(*this));
}
