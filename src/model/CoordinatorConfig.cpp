/*
 * Builds the coordinator's section of the job tree and gives typed access to three of its
 * children. The constructor's order of additions must match the header's index constants, which
 * the accessors use for lookup.
 */
#include "model/CoordinatorConfig.h"

#include "model/AuxParamGroup.h"
#include "model/CancelledCallsGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorRelayGroup.h"
#include "model/JobLimits.h"

CoordinatorConfig::CoordinatorConfig() : ConfigGroup("Configuración particular del coordinador")
{
    Add<ConfigInt>("Período máximo entre inspecciones", 0, 0, 120);
    Add<ConfigInt>("Tiempo de tolerancia", 0, 0, 120);
    Add<ConfigBool>("Placa de expansión", false);
    Add<ConfigInt>("Configuración de bornes", 0, 0, 3);
    // Each array takes a single index in this group, whatever its length: the cancelled calls are
    // child 4 and the relays child 5.
    AddArray(CancelledCallsGroup(), kMaxStops);
    AddArray(CoordinatorRelayGroup(), kRelayCount);
    Add<AuxParamGroup>().AddRange(kAuxBank, kAuxFirst, kAuxCount);
}

std::unique_ptr<ConfigItem> CoordinatorConfig::Clone() const
{
    return std::unique_ptr<ConfigItem>(new CoordinatorConfig(*this));
}

ConfigBool& CoordinatorConfig::ExpansionBoard() const
{
    return ChildRef<ConfigBool>(kExpansionBoard);
}

ConfigInt& CoordinatorConfig::TerminalLayout() const
{
    return ChildRef<ConfigInt>(kTerminalLayout);
}

AuxParamGroup& CoordinatorConfig::AuxParams() const
{
    return ChildRef<AuxParamGroup>(kAuxParams);
}
