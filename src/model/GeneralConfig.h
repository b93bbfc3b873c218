#pragma once

#include "model/ConfigGroup.h"
#include "support/Edition.h"

class CarShaftGroup;
class ConfigBool;
class ConfigInt;
class ConfigText;
class StationGroup;

/// "Configuración general": the installation as a whole (cars, stops, what controllers it has), the
/// shafts of the cars, the stop names and the stations.
class GeneralConfig : public ConfigGroup
{
public:
    static constexpr int kSerialNumber = 0;               ///< "Número de serie"
    static constexpr int kJobName = 1;                    ///< "Nombre de la obra"
    static constexpr int kLogoLine1 = 2;                  ///< "Logotipo, línea 1"
    static constexpr int kLogoLine2 = 3;                  ///< "Logotipo, línea 2"
    static constexpr int kCarCount = 4;                   ///< "Cantidad de cabinas"
    static constexpr int kStopCount = 5;                  ///< "Cantidad de paradas"
    static constexpr int kWithCoordinator = 6;            ///< "Con Coordinador"
    static constexpr int kWithExternalCallController = 7; ///< "Con Controlador de llamadas externas"
    static constexpr int kIndependentHallButtons = 8; ///< "Pulsadores de llamadas externas independientes"
    static constexpr int kInterlocked = 9;            ///< "Funcionamiento interbloqueado"
    static constexpr int kDispatchType = 10;          ///< "Tipo de despacho"
    static constexpr int kShafts = 11;                ///< "Cabina", array of kMaxCars CarShaftGroup
    static constexpr int kStopNames = 12;             ///< "Nombre de parada", array of kMaxStops texts
    static constexpr int kStations = 13;              ///< "Estación", array of kMaxCars StationGroup
    static constexpr int kLanguage = 14;              ///< "Idioma"

    explicit GeneralConfig(Edition edition);

    std::unique_ptr<ConfigItem> Clone() const override;

    ConfigInt& SerialNumber() const;
    ConfigText& JobName() const;
    ConfigInt& CarCount() const;
    ConfigInt& StopCount() const;
    ConfigBool& WithCoordinator() const;
    ConfigBool& WithExternalCallController() const;
    /// Element j (0-based) of the "Cabina" list.
    CarShaftGroup& Shaft(int j) const;
    /// Element j (0-based) of the "Estación" list.
    StationGroup& Station(int j) const;
    /// Stop name j (0-based).
    ConfigText& StopName(int j) const;

    /// Links the maxima of the shafts' first and last stops and of the stations' first stop and zone
    /// width to "Cantidad de paradas", and clears the changed flags of those items.
    void LinkStopLimits();

protected:
    /// A copy whose stop limits follow its own "Cantidad de paradas", so that it does not depend on the
    /// tree it was copied from.
    GeneralConfig(const GeneralConfig& other);
};
