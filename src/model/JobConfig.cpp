/*
 * Assembles the whole job tree and keeps its derived values in step with the installation data.
 * The constructor and CopyValue both end in Link, which reads the car count from the general
 * section and writes numbers and functions into the car controllers. It then relinks the stop
 * limits and adjusts the door options of the cars in use. Code that changes the car count by other
 * means has to call Link itself.
 */
#include "model/JobConfig.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/CoordinatorConfig.h"
#include "model/GeneralConfig.h"
#include "model/JobLimits.h"

#include <algorithm>

JobConfig::JobConfig(Edition edition, const ProgramDefinition& definition)
    : ConfigGroup("Configuración de obra"), m_edition(edition), m_definition(&definition)
{
    Add<ConfigText>("Versión", "1.1", ConfigText::kUnlimited);
    Add<ConfigText>("Producto", "VTX73", ConfigText::kUnlimited);
    Add<GeneralConfig>(edition);
    Add<CoordinatorConfig>();
    AddArray(CarControllerConfig(edition, definition), kMaxCars);
    Link();
}

std::unique_ptr<ConfigItem> JobConfig::Clone() const
{
    return std::unique_ptr<ConfigItem>(new JobConfig(*this));
}

int JobConfig::CopyValue(const ConfigItem& other)
{
    // The count is taken before linking, so values that Link derives are not included in it.
    const int changes = ConfigGroup::CopyValue(other);
    Link();
    return changes;
}

void JobConfig::Link()
{
    GeneralConfig& general = General();
    const int cars = general.CarCount().Value();
    for (int car = 1; car <= kMaxCars; ++car) {
        CarControllerConfig& controller = CarController(car);
        // A lone car, or the first of two, works without a coordinator and takes over its role.
        int function = 1;
        // With one car, car 1 gets 2; with two, car 1 gets 3 and car 2 gets 1; with three or more,
        // all get 1.
        if (car == 1 && cars == 1) {
            function = 2;
        } else if (car == 1 && cars == 2) {
            function = 3;
        }
        controller.CarNumber().ChangeValue(car);
        // Cleared after ChangeValue, which may set the flag, so that a derived number does not
        // look like an edit.
        controller.CarNumber().SetChanged(false);
        controller.Function().ChangeValue(function);
        controller.Function().SetChanged(false);
    }
    general.LinkStopLimits();
    // The car count may lie outside its range here: above kMaxCars, CarController would throw, so
    // the loop is capped, and at 0 or below it does not run.
    for (int car = 1; car <= std::min(cars, kMaxCars); ++car) {
        CarController(car).AdjustDoorOptions(*m_definition);
    }
}

ConfigText& JobConfig::Version() const
{
    return ChildRef<ConfigText>(kVersion);
}

ConfigText& JobConfig::Product() const
{
    return ChildRef<ConfigText>(kProduct);
}

GeneralConfig& JobConfig::General() const
{
    return ChildRef<GeneralConfig>(kGeneral);
}

CoordinatorConfig& JobConfig::Coordinator() const
{
    return ChildRef<CoordinatorConfig>(kCoordinator);
}

ConfigGroup& JobConfig::CarControllers() const
{
    return ChildRef<ConfigGroup>(kCarControllers);
}

CarControllerConfig& JobConfig::CarController(int car) const
{
    // Cars count from 1 but children from 0, so car 1 is child 0.
    return CarControllers().ChildRef<CarControllerConfig>(car - 1);
}

std::unique_ptr<JobConfig> BuildJobTree(Edition edition, const ProgramDefinition& definition)
{
    return std::make_unique<JobConfig>(edition, definition);
}
