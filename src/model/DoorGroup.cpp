/*
 * Builds the door options as a flat list of switches and attempt counts, in the order of the
 * header's index constants.
 */
#include "model/DoorGroup.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"

DoorGroup::DoorGroup() : ConfigGroup("Puerta")
{
    Add<ConfigBool>("Puerta automática", true);
    Add<ConfigBool>("Zona de puerta máxima", false);
    Add<ConfigBool>("Preapertura", false);
    Add<ConfigBool>("Abre siempre que llega", true);
    Add<ConfigBool>("Pulsadores de cabina cierran puerta", false);
    Add<ConfigBool>("Apertura condicionada", false);
    Add<ConfigBool>("Puerta en independiente", false);
    // The two integers sit at 7 and 8 among the switches, so moving a line puts the wrong item
    // behind a constant.
    Add<ConfigInt>("Intentos de cierre", 2, 1, 9);
    Add<ConfigInt>("Intentos de apertura", 2, 1, 9);
    Add<ConfigBool>("Reapertura por cualquier pulsador externo", false);
}

std::unique_ptr<ConfigItem> DoorGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new DoorGroup(*this));
}
