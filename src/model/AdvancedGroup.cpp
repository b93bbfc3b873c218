/*
 * Builds the advanced options as a fixed list of named integer and boolean children, each with its
 * default value, and supports copying the group through the ConfigItem interface.
 */
#include "model/AdvancedGroup.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"

AdvancedGroup::AdvancedGroup() : ConfigGroup("Avanzada")
{
    // The order of these calls is the contract with the index constants in the header: the
    // eleventh call creates index 10, kFalseStopCount. Inserting or moving one shifts the later
    // indices. The integers take default, minimum and maximum, in that order.
    Add<ConfigInt>("Puerto de supervisión", 0, 0, 3);
    Add<ConfigBool>("Anunciador vocal especial", false);
    Add<ConfigBool>("Llamadas exteriores destellan en cabina", false);
    Add<ConfigBool>("Arranque inicial arriba", false);
    Add<ConfigBool>("Mensajes de dos dígitos", true);
    Add<ConfigBool>("Gong solo si hay llamadas", true);
    Add<ConfigBool>("Código de posición invertido", false);
    Add<ConfigBool>("Entradas ABR y MAN Activas en 0V", false);
    Add<ConfigBool>("Borrar fallas F4 y F5 por llamada externa", false);
    Add<ConfigBool>("Indicador LCD con mando RS-485", false);
    Add<ConfigInt>("Cantidad de paradas falsas", 0, 0, 9);
    Add<ConfigInt>("Cantidad máxima de llamadas de cabina con peso minimo", 0, 0, 9);
    Add<ConfigBool>("Mensaje de anunciador vocal al iniciar viaje", false);
    Add<ConfigBool>("Mensaje de anunciador vocal al cambiar posición", false);
    Add<ConfigBool>("Mensaje de anunciador vocal al operar puerta", false);
    Add<ConfigBool>("Mensaje de anunciador vocal de sentido de próximo viaje", false);
    Add<ConfigInt>("Tipo de mensaje de anunciador vocal al iniciar viaje", 0, 0, 1);
    Add<ConfigInt>("Servicio asociado a borne ASC", 0, 0, 1);
}

std::unique_ptr<ConfigItem> AdvancedGroup::Clone() const
{
    // Uses new because std::make_unique cannot reach the protected copy constructor.
    return std::unique_ptr<ConfigItem>(new AdvancedGroup(*this));
}
