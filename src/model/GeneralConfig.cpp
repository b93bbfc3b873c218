/*
 * Builds the section that describes the installation, with starting values that depend on the
 * edition, and gives typed access to its children. Both constructors finish by tying the
 * stop-related limits of the shafts and stations to this object's own stop count. JobConfig
 * repeats that linking as part of its own.
 */
#include "model/GeneralConfig.h"

#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/JobLimits.h"
#include "model/StationGroup.h"
#include "support/StringTable.h"

namespace {

constexpr int kEmptyJobNameText = 34600;
constexpr int kLogoLine1Text = 34601;
constexpr int kLogoLine2Text = 34602;

} // namespace

GeneralConfig::GeneralConfig(Edition edition) : ConfigGroup("Configuración general")
{
    // MDX starts with 1 car, 12 stops and neither extra controller; any other edition starts with
    // 3 cars, 16 stops and both.
    const bool mdx = edition == Edition::MDX;
    Add<ConfigInt>("Número de serie", 0, 0, 65535);
    Add<ConfigText>("Nombre de la obra", LoadText(kEmptyJobNameText), 40);
    Add<ConfigText>("Logotipo, línea 1", LoadText(kLogoLine1Text), 15);
    Add<ConfigText>("Logotipo, línea 2", LoadText(kLogoLine2Text), 15);
    Add<ConfigInt>("Cantidad de cabinas", mdx ? 1 : 3, 1, kMaxCars);
    Add<ConfigInt>("Cantidad de paradas", mdx ? 12 : 16, 2, kMaxStops);
    Add<ConfigBool>("Con Coordinador", !mdx);
    Add<ConfigBool>("Con Controlador de llamadas externas", !mdx);
    Add<ConfigBool>("Pulsadores de llamadas externas independientes", false);
    Add<ConfigBool>("Funcionamiento interbloqueado", false);
    Add<ConfigInt>("Tipo de despacho", mdx ? 2 : 3, 0, 3);
    AddArray(CarShaftGroup(), kMaxCars);
    AddArray(ConfigText("Nombre de parada", "??", 2), kMaxStops);
    AddArray(StationGroup("Estación"), kMaxCars);
    Add<ConfigInt>("Idioma", 0, 0, 1);
    // Linking must come last, as it looks up the stop count, the shafts and the stations among the
    // children added above.
    LinkStopLimits();
}

// The base copy has to run first to provide the children; a defaulted copy constructor would leave
// out the linking.
GeneralConfig::GeneralConfig(const GeneralConfig& other) : ConfigGroup(other)
{
    LinkStopLimits();
}

std::unique_ptr<ConfigItem> GeneralConfig::Clone() const
{
    return std::unique_ptr<ConfigItem>(new GeneralConfig(*this));
}

ConfigInt& GeneralConfig::SerialNumber() const
{
    return ChildRef<ConfigInt>(kSerialNumber);
}

ConfigText& GeneralConfig::JobName() const
{
    return ChildRef<ConfigText>(kJobName);
}

ConfigInt& GeneralConfig::CarCount() const
{
    return ChildRef<ConfigInt>(kCarCount);
}

ConfigInt& GeneralConfig::StopCount() const
{
    return ChildRef<ConfigInt>(kStopCount);
}

ConfigBool& GeneralConfig::WithCoordinator() const
{
    return ChildRef<ConfigBool>(kWithCoordinator);
}

ConfigBool& GeneralConfig::WithExternalCallController() const
{
    return ChildRef<ConfigBool>(kWithExternalCallController);
}

CarShaftGroup& GeneralConfig::Shaft(int j) const
{
    // Two lookups: the list within this group, then its element. Here j counts from 0, whereas
    // JobConfig::CarController counts from 1, so car 1 has Shaft(0).
    return ChildRef<ConfigGroup>(kShafts).ChildRef<CarShaftGroup>(j);
}

StationGroup& GeneralConfig::Station(int j) const
{
    return ChildRef<ConfigGroup>(kStations).ChildRef<StationGroup>(j);
}

ConfigText& GeneralConfig::StopName(int j) const
{
    return ChildRef<ConfigGroup>(kStopNames).ChildRef<ConfigText>(j);
}

void GeneralConfig::LinkStopLimits()
{
    const ConfigInt& stops = StopCount();
    // Covers all kMaxCars entries, not just the cars in use, so a later rise in the car count
    // needs no new links.
    for (int j = 0; j < kMaxCars; ++j) {
        CarShaftGroup& shaft = Shaft(j);
        StationGroup& station = Station(j);
        for (ConfigInt* item :
             {&shaft.FirstStop(), &shaft.LastStop(), &station.FirstStop(), &station.ZoneWidth()}) {
            // The item receives the address of the stop count, which must therefore belong to the
            // same tree and not be replaced while linked.
            item->SetMaximumLink(&stops);
            // The flag is cleared even if it was set by an earlier edit, so a caller that needs it
            // must read it before linking.
            item->SetChanged(false);
        }
    }
}
