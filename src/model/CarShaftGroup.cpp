/*
 * Builds one car's three values with their defaults and limits, and gives typed access to its two
 * stops by position.
 */
#include "model/CarShaftGroup.h"

#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/JobLimits.h"

CarShaftGroup::CarShaftGroup() : ConfigGroup("Cabina")
{
    // The order of these calls fixes the positions that kCarName, kFirstStop and kLastStop refer
    // to.
    Add<ConfigText>("Nombre de cabina", "??", 2);
    Add<ConfigInt>("Primera parada del pasadizo", 1, 1, kMaxStops);
    Add<ConfigInt>("Última parada del pasadizo", 2, 2, kMaxStops);
}

std::unique_ptr<ConfigItem> CarShaftGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new CarShaftGroup(*this));
}

ConfigInt& CarShaftGroup::FirstStop() const
{
    return ChildRef<ConfigInt>(kFirstStop);
}

ConfigInt& CarShaftGroup::LastStop() const
{
    return ChildRef<ConfigInt>(kLastStop);
}
