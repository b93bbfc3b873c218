/*
 * Copies a job tree without the parts the installation does not use. InUseCopy reads the car and
 * stop counts once, then CopyInUse recurses through the sections and UsedChildren decides how many
 * leading children of each group to keep. The source tree is left unchanged.
 */
#include "model/JobInUse.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kShaftList = "Cabina";
constexpr const char* kCarControllerList = "Configuración particular de un controlador de cabina";

struct InUse
{
    int cars;
    int stops;
};

bool IsArrayOf(const ConfigGroup& group, int count)
{
    // Recognises an array by its length and by its first and last elements being named "0" and
    // count - 1; the names between are not checked.
    return group.ChildCount() == count && group.Child(0) != nullptr && group.Child(0)->Name() == "0" &&
           group.Child(count - 1)->Name() == std::to_string(count - 1);
}

/// How many leading children of `group` are in use: the cars of a car list, the stops of a stop list, all
/// of any other group.
int UsedChildren(const ConfigGroup& group, const InUse& use)
{
    // The name is tested too because the station list also has kMaxCars elements, yet is kept
    // whole.
    if ((group.Name() == kShaftList || group.Name() == kCarControllerList) && IsArrayOf(group, kMaxCars)) {
        return std::clamp(use.cars, 0, kMaxCars);
    }
    // Shape alone decides here, so any group of kMaxStops numbered children is cut to the stop
    // count.
    if (IsArrayOf(group, kMaxStops)) {
        return std::clamp(use.stops, 0, kMaxStops);
    }
    return group.ChildCount();
}

std::unique_ptr<ConfigItem> CopyInUse(const ConfigItem& item, const InUse& use)
{
    if (item.Kind() != ConfigKind::Group) {
        return item.Clone();
    }
    const auto& group = static_cast<const ConfigGroup&>(item);
    // Groups become plain ConfigGroup objects, so casting one in the copy to its original class
    // fails.
    auto copy = std::make_unique<ConfigGroup>(group.Name());
    const int used = UsedChildren(group, use);
    for (int i = 0; i < used; ++i) {
        copy->AddChild(CopyInUse(*group.Child(i), use));
    }
    return copy;
}

} // namespace

std::unique_ptr<ConfigGroup> InUseCopy(const JobConfig& job)
{
    const GeneralConfig& general = job.General();
    const InUse use{general.CarCount().Value(), general.StopCount().Value()};
    auto copy = std::make_unique<ConfigGroup>(job.Name());
    for (int i = 0; i < job.ChildCount(); ++i) {
        // Leaving out the coordinator moves the car controllers from index 4 to 3, so find
        // children of the copy by name, not by JobConfig's constants.
        if (i == JobConfig::kCoordinator && !general.WithCoordinator().Value()) {
            continue;
        }
        copy->AddChild(CopyInUse(*job.Child(i), use));
    }
    return copy;
}
