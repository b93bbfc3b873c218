/*
 * Maps a view command number or a command-line name to a LabelChoice, and a LabelChoice to a newly
 * built label that the caller owns. Both lookups return std::nullopt for input they do not
 * recognise, so the result has to be tested before it reaches CreateLabel.
 */
#include "labels/LabelCatalogue.h"

#include "labels/CEtiquetaCabina.h"
#include "labels/CEtiquetaCoordinador.h"
#include "labels/CEtiquetaExternas.h"
#include "model/JobLimits.h"

#include <string>

namespace {

// The variant of the coordinator and external-call labels that the controllers have.
constexpr int kLabelVariant = 2;

} // namespace

std::optional<LabelChoice> LabelChoiceFromViewCommand(int commandId)
{
    if (commandId == kViewLabelCoordinator) {
        return LabelChoice{LabelChoice::Kind::Coordinator, 0};
    }
    if (commandId == kViewLabelExternal) {
        return LabelChoice{LabelChoice::Kind::ExternalCalls, 0};
    }
    // Cars count from 1: command 33012 gives 33012 - 33010 + 1 = 3. Numbers below the first car
    // command give zero or less and fail the range test.
    const int car = commandId - kViewLabelFirstCar + 1;
    if (car >= 1 && car <= kMaxCars) {
        return LabelChoice{LabelChoice::Kind::Car, car};
    }
    return std::nullopt;
}

std::optional<LabelChoice> LabelChoiceFromName(std::string_view name)
{
    if (name == "coordinator") {
        return LabelChoice{LabelChoice::Kind::Coordinator, 0};
    }
    if (name == "external") {
        return LabelChoice{LabelChoice::Kind::ExternalCalls, 0};
    }
    // The length test comes first so that name[3] exists, and it also rejects "car12". A single
    // digit is read, which works only while kMaxCars is below 10.
    if (name.size() == 4 && name.substr(0, 3) == "car" && name[3] >= '1' && name[3] <= '0' + kMaxCars) {
        return LabelChoice{LabelChoice::Kind::Car, name[3] - '0'};
    }
    return std::nullopt;
}

std::unique_ptr<CEtiqueta> CreateLabel(const LabelChoice& choice, int model, Edition edition,
                                       const ProgramDefinition& definition)
{
    switch (choice.kind) {
    case LabelChoice::Kind::Coordinator:
        return std::make_unique<CEtiquetaCoordinador>(kLabelVariant);
    case LabelChoice::Kind::ExternalCalls:
        return std::make_unique<CEtiquetaExternas>(kLabelVariant);
    case LabelChoice::Kind::Car:
        break;
    }
    return std::make_unique<CEtiquetaCabina>(edition, definition, choice.car, model);
}
