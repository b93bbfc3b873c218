#pragma once

#include "support/Edition.h"

#include <array>
#include <optional>
#include <string>

class JobConfig;
class ProgramDefinition;

// The rules by which the labels turn the job's values into the texts they show. Each label's Refresh
// writes what these return into its elements; keeping them apart from the shapes lets them be read (and
// tested) as plain rules.

/// Terminals of one input strip of a car controller, and the four strips.
inline constexpr int kInputStripTerminals = 8;
inline constexpr int kInputStripCount = 4;
using InputStripNames = std::array<std::array<std::string, kInputStripTerminals>, kInputStripCount>;

/// "OBRA: %05d" with the job's serial number.
std::string LabelJobLine(const JobConfig& job);
/// The job's two logo lines ("Logotipo, línea 1" and "Logotipo, línea 2").
std::array<std::string, 2> LabelLogoLines(const JobConfig& job);
/// The name of car `car` (1 to 6) in the job's list of cars; empty outside it.
std::string LabelCarName(const JobConfig& job, int car);

/// The mnemonic ("Rele - Mnemotecnico") of relay function `code`; empty outside the definition's list.
std::string RelayMnemonic(const ProgramDefinition& definition, int code);

/// The built-in names of the car's input strips, shown until the first refresh.
InputStripNames BuiltInInputStripNames();
/// The names of car `car`'s input strips: the terminals of its screen system, then the inhibit and
/// auxiliary terminals by number of stops and auxiliary-output model, and in editions BAS and HV the
/// "RTE" terminal. `largeLabel` tells models 1 and 2 apart from the later ones.
InputStripNames CarInputStripNames(const JobConfig& job, int car, Edition edition,
                                   const ProgramDefinition& definition, bool largeLabel);

/// The texts of the car's position-indicator block.
struct PositionIndicatorTexts
{
    /// The units terminals drive relays: the seven relay texts show, the seven-segment figure not.
    bool auxiliaryRelays = false;
    /// Beside terminals G to A of the units strip: the relays' mnemonics, or empty.
    std::array<std::string, 7> relays;
    /// The functions of the auxiliary terminals AUX4 (Bornes auxiliares 3) and AUX3 (Bornes auxiliares 2).
    std::string aux4;
    std::string aux3;
};
PositionIndicatorTexts CarPositionIndicatorTexts(const JobConfig& job, int car,
                                                 const ProgramDefinition& definition);

/// The model line of a car label: "Cont. elec. de ascensores " and the model name on the large label,
/// the name alone on the small one, with "-HV" or "-MDX" in those editions.
std::string CarModelLine(Edition edition, int model, bool largeLabel);

/// The caption of a coordinator relay (external-call label) for function code `code`, car ordinal `car`
/// and station ordinal `station`: "%dS%d" and the others; empty for code 0; std::nullopt for a code the
/// label does not know, which leaves the caption as it was.
std::optional<std::string> CoordinatorRelayCaption(int code, int car, int station);
