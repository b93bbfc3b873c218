/*
 * Assembles the complete configuration of one car controller as a tree of single values, per-stop
 * arrays and nested groups. The constructor takes some defaults and ranges from the program
 * definition and one from the edition. Typed accessors then fetch children by index, so they
 * depend on the order in which the constructor adds them. AdjustDoorOptions reads the screen
 * system chosen in the tree and brings two door options into line with it.
 */
#include "model/CarControllerConfig.h"

#include "model/AdvancedGroup.h"
#include "model/AuxParamGroup.h"
#include "model/CarCancelledCallsGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/DoorAccessGroup.h"
#include "model/DoorGroup.h"
#include "model/JobLimits.h"
#include "model/OutputsGroup.h"
#include "model/ProgramDefinition.h"
#include "model/StationsGroup.h"
#include "model/TimesGroup.h"

CarControllerConfig::CarControllerConfig(Edition edition, const ProgramDefinition& definition)
    : ConfigGroup("Configuración particular de un controlador de cabina")
{
    const bool mdx = edition == Edition::MDX;
    // Keep this order in step with the index constants the accessors pass to ChildRef; a child
    // added in the middle would make later accessors fetch the wrong item.
    Add<ConfigInt>("Número de cabina", 1, 1, kMaxCars);
    Add<ConfigInt>("Función", 1, 1, 3);
    Add<ConfigInt>("Período máximo entre inspecciones", 0, 0, 120);
    Add<ConfigInt>("Tiempo de tolerancia", 0, 0, 120);
    Add<ConfigBool>("Placa de expansión", false);
    // The edition changes only the default, 0 for MDX and 3 otherwise; the range stays 0 to 6.
    Add<ConfigInt>("Configuración de bornes", mdx ? 0 : 3, 0, 6);
    Add<ConfigInt>("Sistema de pantallas", DefaultScreenSystem(definition), 1, definition.ScreenCodeCount());
    Add<ConfigBool>("Con renivelación", false);
    Add<ConfigInt>("Velocidad de la cabina", 60, 10, 200);
    // Each of the three arrays is sized for kMaxStops, whatever number of stops a job uses.
    AddArray(DoorAccessGroup(), kMaxStops);
    AddArray(CarCancelledCallsGroup("Llamadas eliminadas - funcionamiento en batería"), kMaxStops);
    AddArray(CarCancelledCallsGroup("Llamadas eliminadas - funcionamiento aislado"), kMaxStops);
    Add<OutputsGroup>();
    Add<TimesGroup>(definition);
    Add<DoorGroup>();
    Add<StationsGroup>();
    Add<AdvancedGroup>();
    AuxParamGroup& aux = Add<AuxParamGroup>();
    // The range must come first: ApplyDefinitionDefaults visits existing children only, so
    // parameters added after it would keep the default 255.
    aux.AddRange(kAuxBank, kAuxFirst, kAuxCount);
    aux.ApplyDefinitionDefaults(definition);
    Add<ConfigBool>("Relés auxiliares en bornera Unidades", false);
    Add<ConfigBool>("Pulsador de cabina borra llamada registrada", false);
    Add<ConfigBool>("Comunicación can-bus con cabina", false);
    Add<ConfigBool>("Comunicación can-bus con palier", false);
    Add<ConfigInt>("Apertura PAS PAD PN", 0, 0, 1);
}

std::unique_ptr<ConfigItem> CarControllerConfig::Clone() const
{
    return std::unique_ptr<ConfigItem>(new CarControllerConfig(*this));
}

// Like the other accessors, this const method returns a mutable reference, so a caller holding a
// const configuration can still change the child's value.
ConfigInt& CarControllerConfig::CarNumber() const
{
    return ChildRef<ConfigInt>(kCarNumber);
}

ConfigInt& CarControllerConfig::Function() const
{
    return ChildRef<ConfigInt>(kFunction);
}

ConfigBool& CarControllerConfig::ExpansionBoard() const
{
    return ChildRef<ConfigBool>(kExpansionBoard);
}

ConfigInt& CarControllerConfig::TerminalLayout() const
{
    return ChildRef<ConfigInt>(kTerminalLayout);
}

ConfigInt& CarControllerConfig::ScreenSystem() const
{
    return ChildRef<ConfigInt>(kScreenSystem);
}

OutputsGroup& CarControllerConfig::Outputs() const
{
    return ChildRef<OutputsGroup>(kOutputs);
}

TimesGroup& CarControllerConfig::Times() const
{
    return ChildRef<TimesGroup>(kTimes);
}

DoorGroup& CarControllerConfig::Door() const
{
    return ChildRef<DoorGroup>(kDoor);
}

StationsGroup& CarControllerConfig::Stations() const
{
    return ChildRef<StationsGroup>(kStations);
}

AdvancedGroup& CarControllerConfig::Advanced() const
{
    return ChildRef<AdvancedGroup>(kAdvanced);
}

AuxParamGroup& CarControllerConfig::AuxParams() const
{
    return ChildRef<AuxParamGroup>(kAuxParams);
}

void CarControllerConfig::AdjustDoorOptions(const ProgramDefinition& definition)
{
    // The stored number counts from 1 while the definition's screen indices count from 0: value 3
    // asks about index 2.
    const int screenSystem = ScreenSystem().Value() - 1;
    DoorGroup& door = Door();
    for (int index : {DoorGroup::kMaxDoorZone, DoorGroup::kConditionalOpening}) {
        ConfigBool& option = door.ChildRef<ConfigBool>(index);
        // Options available on this screen system keep the user's value. An unavailable one takes
        // the definition's value, where any nonzero number means true. The lookup goes by the
        // option's name, so renaming a door option affects it.
        if (definition.IsDoorOptionUnavailable(screenSystem, option.Name())) {
            option.ChangeValue(definition.UnavailableDoorOptionValue(screenSystem, option.Name()) != 0);
        }
    }
}

int CarControllerConfig::DefaultScreenSystem(const ProgramDefinition& definition)
{
    const int count = definition.ScreenCodeCount();
    int first = 0;
    // Skips codes with an empty description; the bound is tested first so that no index past the
    // last code is read.
    while (first < count && definition.ScreenDescription(first).empty()) {
        ++first;
    }
    // Converts the index to the stored number counted from 1: if codes 0 and 1 have no description
    // and code 2 has one, the default is 3.
    return 1 + first;
}
