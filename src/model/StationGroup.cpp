/*
 * Builds a station's four settings in the order of the class's index constants, by which FirstStop
 * and ZoneWidth fetch their children.
 */
#include "model/StationGroup.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/JobLimits.h"

StationGroup::StationGroup(std::string name) : ConfigGroup(std::move(name))
{
    Add<ConfigInt>("Primera parada de estación", 0, 0, kMaxStops);
    Add<ConfigInt>("Amplitud de zona de estación", 0, 0, kMaxStops);
    Add<ConfigBool>("Puerta en estación", false);
    Add<ConfigInt>("Tiempo de retención", 0, 0, 99);
}

std::unique_ptr<ConfigItem> StationGroup::Clone() const
{
    // The copy constructor is protected, so std::make_unique could not call it.
    return std::unique_ptr<ConfigItem>(new StationGroup(*this));
}

ConfigInt& StationGroup::FirstStop() const
{
    return ChildRef<ConfigInt>(kFirstStop);
}

ConfigInt& StationGroup::ZoneWidth() const
{
    return ChildRef<ConfigInt>(kZoneWidth);
}
