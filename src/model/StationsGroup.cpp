/*
 * Builds a nested station and two emergency stops in the order of the class's index constants, by
 * which the accessors fetch them.
 */
#include "model/StationsGroup.h"

#include "model/ConfigInt.h"
#include "model/JobLimits.h"
#include "model/StationGroup.h"

StationsGroup::StationsGroup() : ConfigGroup("Estaciones")
{
    Add<StationGroup>("Funcionamiento aislado");
    // The defaults, 1 here and 0 below, already satisfy ValidateJob's rule that the two differ.
    Add<ConfigInt>("Emergencia primaria", 1, 1, kMaxStops);
    Add<ConfigInt>("Emergencia secundaria", 0, 0, kMaxStops);
}

std::unique_ptr<ConfigItem> StationsGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new StationsGroup(*this));
}

StationGroup& StationsGroup::Standalone() const
{
    return ChildRef<StationGroup>(kStandalone);
}

ConfigInt& StationsGroup::PrimaryEmergency() const
{
    return ChildRef<ConfigInt>(kPrimaryEmergency);
}

ConfigInt& StationsGroup::SecondaryEmergency() const
{
    return ChildRef<ConfigInt>(kSecondaryEmergency);
}
