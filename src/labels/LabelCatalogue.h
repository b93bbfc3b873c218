#pragma once

#include "support/Edition.h"

#include <memory>
#include <optional>
#include <string_view>

class CEtiqueta;
class ProgramDefinition;

/// Which controller a label is for.
struct LabelChoice
{
    enum class Kind
    {
        Coordinator,
        ExternalCalls,
        Car,
    };
    Kind kind = Kind::Coordinator;
    /// 1 to 6 for a car.
    int car = 0;

    bool operator==(const LabelChoice&) const = default;
};

/// The label view commands: 33008 coordinator, 33009 external-call controller, 33010 to 33015 car 1 to 6.
inline constexpr int kViewLabelCoordinator = 33008;
inline constexpr int kViewLabelExternal = 33009;
inline constexpr int kViewLabelFirstCar = 33010;
std::optional<LabelChoice> LabelChoiceFromViewCommand(int commandId);

/// The controller a name of the command line stands for: "coordinator", "external" or "car1" to "car6".
std::optional<LabelChoice> LabelChoiceFromName(std::string_view name);

/// Builds the label of the chosen controller, not yet refreshed. `model` (1 to 5) selects the car label's
/// size and is ignored for the others.
std::unique_ptr<CEtiqueta> CreateLabel(const LabelChoice& choice, int model, Edition edition,
                                       const ProgramDefinition& definition);
