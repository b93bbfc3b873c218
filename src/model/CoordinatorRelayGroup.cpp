/*
 * Builds the settings of one relay, three integers added in the order of the header's index
 * constants.
 */
#include "model/CoordinatorRelayGroup.h"

#include "model/ConfigInt.h"

CoordinatorRelayGroup::CoordinatorRelayGroup() : ConfigGroup("Relé")
{
    Add<ConfigInt>("Código de función", 0, 0, 7);
    Add<ConfigInt>("Ordinal de cabina", 0, 0, 6);
    Add<ConfigInt>("Ordinal de estación", 0, 0, 6);
}

std::unique_ptr<ConfigItem> CoordinatorRelayGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new CoordinatorRelayGroup(*this));
}
