/*
 * Builds the "Salidas" group by adding its relay arrays and single settings in a fixed order, on
 * which the position constants in OutputsGroup.h depend.
 */
#include "model/OutputsGroup.h"

#include "model/ConfigInt.h"

namespace {

// Every relay holds a relay function code of the program definition.
ConfigInt RelayCode(const char* name)
{
    return ConfigInt(name, 0, 0, 255);
}

} // namespace

OutputsGroup::OutputsGroup() : ConfigGroup("Salidas")
{
    // Has to stay the first child, at kBaseBoardRelays (0); inserting another before it would
    // shift the later positions.
    AddArray(RelayCode("Relés de placa de base"), kBaseBoardRelayCount);
    AddArray(RelayCode("Relés de placa de expansión"), kExpansionRelayCount);
    AddArray(RelayCode("Bornes auxiliares"), kAuxTerminalCount);
    Add<ConfigInt>("Modelo de salida auxiliar", 0, 0, 1);
    Add<ConfigInt>("Función de salida auxiliar", 3, 0, 3);
    Add<ConfigInt>("Salida de indicador", 0, 0, 2);
    AddArray(RelayCode("Relés de bornera unidades"), kUnitRelayCount);
}

std::unique_ptr<ConfigItem> OutputsGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new OutputsGroup(*this));
}
