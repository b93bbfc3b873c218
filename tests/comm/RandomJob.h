#pragma once

// Random valid jobs for round trips through the configuration image (encoder and decoder, the controller
// simulator, the device commands): every value within its limits, every text within its length and made
// of characters that Windows-1252 holds, drawn from a generator the caller seeds.

#include "model/AdvancedGroup.h"
#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/CoordinatorConfig.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "model/ProgramDefinition.h"
#include "model/StationsGroup.h"
#include "model/TimesGroup.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

struct RandomJobOptions
{
    /// Every value survives the configuration image unchanged: texts never end in a blank (the image
    /// pads with blanks and the decoder drops trailing ones), two-character names are empty or two
    /// characters long (a one-character stop name comes back after a blank), and times stay within a byte.
    bool imageExact = true;
    /// The values that validation ties together agree (a coordinator exactly with three or more cars, no
    /// external-call controller without one, terminal layouts and supervision ports that the expansion
    /// board allows, distinct emergency stations with a primary one), so that the job passes validation
    /// without corrections and can be sent as it stands.
    bool followRules = true;
};

namespace random_job_detail {

/// Characters that Windows-1252 holds, one UTF-8 string each: ASCII, Spanish letters, the euro sign and
/// a few of the 0x80 to 0x9F range.
inline const std::vector<std::string>& Characters()
{
    static const std::vector<std::string> characters = {
        "a", "b", "z", "A", "M", "Z", "0", "5", "9", " ", "-", ".", ",", "/", "=", "[", "]", "%", "\\", "'",
        "á", "é", "í", "ó", "ú", "ñ", "Ñ", "ü", "Ü", "¿", "¡", "º", "ª", "€", "…", "“", "”", "Š", "ß",  "ÿ"};
    return characters;
}

inline uint32_t Below(std::mt19937& random, uint32_t bound)
{
    return static_cast<uint32_t>(random() % bound);
}

inline int32_t Between(std::mt19937& random, int64_t low, int64_t high)
{
    if (high <= low) {
        return static_cast<int32_t>(low);
    }
    switch (Below(random, 4)) {
    case 0:
        return static_cast<int32_t>(low);
    case 1:
        return static_cast<int32_t>(high);
    default:
        return static_cast<int32_t>(low +
                                    static_cast<int64_t>(random() % static_cast<uint64_t>(high - low + 1)));
    }
}

inline std::string RandomText(std::mt19937& random, int32_t maxLength, bool imageExact)
{
    const int32_t limit = maxLength < 0 ? 60 : maxLength;
    int32_t length = Below(random, 3) == 0 ? limit : static_cast<int32_t>(Below(random, limit + 1));
    if (imageExact && limit == 2 && length == 1) {
        length = 2;
    }
    const auto& characters = Characters();
    std::string text;
    for (int32_t i = 0; i < length; ++i) {
        std::string c = characters[Below(random, static_cast<uint32_t>(characters.size()))];
        if (imageExact && i == length - 1 && c == " ") {
            c = "x";
        }
        text += c;
    }
    return text;
}

inline void Randomize(ConfigItem& item, std::mt19937& random, const RandomJobOptions& options)
{
    if (auto* group = dynamic_cast<ConfigGroup*>(&item)) {
        // Children in order, so that a limit linked to an earlier value ("Cantidad de paradas") follows
        // the value already drawn.
        for (int i = 0; i < group->ChildCount(); ++i) {
            Randomize(*group->Child(i), random, options);
        }
    } else if (auto* flag = dynamic_cast<ConfigBool*>(&item)) {
        flag->SetValue(Below(random, 2) == 1);
    } else if (auto* number = dynamic_cast<ConfigInt*>(&item)) {
        int64_t low = number->EffectiveMinimum();
        int64_t high = number->EffectiveMaximum();
        if (options.imageExact && dynamic_cast<TimesGroup*>(number->Parent())) {
            low = std::max<int64_t>(low, 0);
            high = std::min<int64_t>(high, 255);
        }
        number->SetValue(Between(random, low, high));
    } else if (auto* text = dynamic_cast<ConfigText*>(&item)) {
        text->SetValue(RandomText(random, text->MaxLength(), options.imageExact));
    }
}

inline int32_t Pick(std::mt19937& random, const std::vector<int32_t>& values)
{
    return values[Below(random, static_cast<uint32_t>(values.size()))];
}

/// Mends what validation would correct, drawing a replacement that it accepts.
inline void FollowRules(JobConfig& job, std::mt19937& random)
{
    GeneralConfig& general = job.General();
    general.WithCoordinator().SetValue(general.CarCount().Value() >= 3);
    if (!general.WithCoordinator().Value()) {
        general.WithExternalCallController().SetValue(false);
    }

    CoordinatorConfig& coordinator = job.Coordinator();
    if (!coordinator.ExpansionBoard().Value() && coordinator.TerminalLayout().Value() == 2) {
        coordinator.TerminalLayout().SetValue(Pick(random, {0, 1, 3}));
    }

    for (int car = 1; car <= kMaxCars; ++car) {
        CarControllerConfig& controller = job.CarController(car);
        const bool expansion = controller.ExpansionBoard().Value();
        ConfigInt& layout = controller.TerminalLayout();
        if (!expansion && (layout.Value() == 2 || layout.Value() == 5 || layout.Value() == 6)) {
            layout.SetValue(Pick(random, {0, 1, 3, 4}));
        }
        auto& port = controller.Advanced().ChildRef<ConfigInt>(AdvancedGroup::kSupervisionPort);
        if (port.Value() == 1 || (!expansion && port.Value() == 2)) {
            port.SetValue(expansion ? Pick(random, {0, 2, 3}) : Pick(random, {0, 3}));
        }
        ConfigInt& primary = controller.Stations().PrimaryEmergency();
        ConfigInt& secondary = controller.Stations().SecondaryEmergency();
        if (primary.Value() == 0) {
            primary.SetValue(Between(random, 1, kMaxStops));
        }
        if (secondary.Value() == primary.Value()) {
            secondary.SetValue(0);
        }
    }
}

} // namespace random_job_detail

/// Gives every value of `job` but its "Versión" and "Producto" a random value within its limits, then
/// links the job (which sets the car controllers' numbers and functions and the door options that their
/// screen systems impose) and clears the changed flags.
inline void RandomizeJob(JobConfig& job, std::mt19937& random, const RandomJobOptions& options = {})
{
    for (int i = 0; i < job.ChildCount(); ++i) {
        if (i != JobConfig::kVersion && i != JobConfig::kProduct) {
            random_job_detail::Randomize(*job.Child(i), random, options);
        }
    }
    if (options.followRules) {
        random_job_detail::FollowRules(job, random);
    }
    job.Link();
    job.SetChanged(false);
}

/// A new job of the edition with random values drawn from a generator seeded with `seed`.
inline std::unique_ptr<JobConfig> MakeRandomJob(Edition edition, const ProgramDefinition& definition,
                                                uint32_t seed, const RandomJobOptions& options = {})
{
    auto job = BuildJobTree(edition, definition);
    std::mt19937 random(seed);
    RandomizeJob(*job, random, options);
    return job;
}
