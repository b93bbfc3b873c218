/*
 * Builds the Spanish one-line note for a device command that ended well, from a fixed phrase
 * chosen by the command's number and an equipment name joined by the preposition the phrase needs.
 * Equipment 0 takes the contracted or articled form, any other number the bare one.
 */
#include "comm/CommandNote.h"

namespace {

enum class Preposition
{
    To,   ///< "a" / "al"
    From, ///< "de" / "del"
    In,   ///< "en" / "en el"
};

/// The equipment after the preposition, with the article the coordinator takes.
std::string Addressed(Preposition preposition, int equipment)
{
    // With In, 0 gives "en el Coordinador" and 3 gives "en Cabina 3"; the number is not
    // range-checked.
    const bool coordinator = equipment == 0;
    switch (preposition) {
    case Preposition::To:
        return (coordinator ? "al " : "a ") + EquipmentShortName(equipment);
    case Preposition::From:
        return (coordinator ? "del " : "de ") + EquipmentShortName(equipment);
    case Preposition::In:
        return (coordinator ? "en el " : "en ") + EquipmentShortName(equipment);
    }
    // Reached only by a value outside the enumerators: the name then stands without a preposition.
    return EquipmentShortName(equipment);
}

} // namespace

std::string EquipmentShortName(int equipment)
{
    return equipment == 0 ? std::string("Coordinador") : "Cabina " + std::to_string(equipment);
}

std::string CommandNote(int kind, int equipment)
{
    switch (kind) {
    case 0:
        return "Versión leída " + Addressed(Preposition::From, equipment);
    case 1:
        return "Código de acceso cambiado " + Addressed(Preposition::In, equipment);
    case 2:
        return "Configuración enviada " + Addressed(Preposition::To, equipment);
    case 3:
        return "Configuración recibida " + Addressed(Preposition::From, equipment);
    case 4:
        return "Registros leídos " + Addressed(Preposition::From, equipment);
    case 5:
        return "Eventos borrados " + Addressed(Preposition::In, equipment);
    case 6:
        return "Tiempos borrados " + Addressed(Preposition::In, equipment);
    case 7:
        return "Configuración borrada " + Addressed(Preposition::In, equipment);
    // An unknown number gives an empty string, so a caller can tell that there is nothing to show.
    default:
        return {};
    }
}
