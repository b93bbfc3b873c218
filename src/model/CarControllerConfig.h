#pragma once

#include "model/ConfigGroup.h"
#include "support/Edition.h"

class AdvancedGroup;
class AuxParamGroup;
class ConfigBool;
class ConfigInt;
class DoorGroup;
class OutputsGroup;
class ProgramDefinition;
class StationsGroup;
class TimesGroup;

/// "Configuración particular de un controlador de cabina": everything one car controller is sent.
class CarControllerConfig : public ConfigGroup
{
public:
    static constexpr int kCarNumber = 0;        ///< "Número de cabina" (set by the job's linking step)
    static constexpr int kFunction = 1;         ///< "Función" (set by the job's linking step)
    static constexpr int kInspectionPeriod = 2; ///< "Período máximo entre inspecciones"
    static constexpr int kToleranceTime = 3;    ///< "Tiempo de tolerancia"
    static constexpr int kExpansionBoard = 4;   ///< "Placa de expansión"
    static constexpr int kTerminalLayout = 5;   ///< "Configuración de bornes" (names: string 250 + value)
    static constexpr int kScreenSystem = 6;     ///< "Sistema de pantallas", a screen code counted from 1
    static constexpr int kReleveling = 7;       ///< "Con renivelación"
    static constexpr int kCarSpeed = 8;         ///< "Velocidad de la cabina"
    static constexpr int kEnabledAccesses = 9;  ///< "Accesos habilitados", array of kMaxStops
    static constexpr int kCancelledCallsGroup = 10;   ///< "Llamadas eliminadas - funcionamiento en batería"
    static constexpr int kCancelledCallsAlone = 11;   ///< "Llamadas eliminadas - funcionamiento aislado"
    static constexpr int kOutputs = 12;               ///< "Salidas"
    static constexpr int kTimes = 13;                 ///< "Tiempos"
    static constexpr int kDoor = 14;                  ///< "Puerta"
    static constexpr int kStations = 15;              ///< "Estaciones"
    static constexpr int kAdvanced = 16;              ///< "Avanzada"
    static constexpr int kAuxParams = 17;             ///< "Parámetros auxiliares"
    static constexpr int kUnitTerminalAuxRelays = 18; ///< "Relés auxiliares en bornera Unidades"
    static constexpr int kCarButtonClearsCall = 19;   ///< "Pulsador de cabina borra llamada registrada"
    static constexpr int kCanBusCar = 20;             ///< "Comunicación can-bus con cabina"
    static constexpr int kCanBusLanding = 21;         ///< "Comunicación can-bus con palier"
    static constexpr int kPasPadPnOpening = 22;       ///< "Apertura PAS PAD PN"

    static constexpr int kAuxBank = 2;
    static constexpr int kAuxFirst = 83;
    static constexpr int kAuxCount = 17;
    /// String-table number of the name of terminal layout 0.
    static constexpr int kTerminalLayoutNameText = 250;

    CarControllerConfig(Edition edition, const ProgramDefinition& definition);

    std::unique_ptr<ConfigItem> Clone() const override;

    ConfigInt& CarNumber() const;
    ConfigInt& Function() const;
    ConfigBool& ExpansionBoard() const;
    ConfigInt& TerminalLayout() const;
    ConfigInt& ScreenSystem() const;
    OutputsGroup& Outputs() const;
    TimesGroup& Times() const;
    DoorGroup& Door() const;
    StationsGroup& Stations() const;
    AdvancedGroup& Advanced() const;
    AuxParamGroup& AuxParams() const;

    /// Sets the door options that the chosen screen system does not offer to the value the definition
    /// gives them (through CopyValue, so a change is marked).
    void AdjustDoorOptions(const ProgramDefinition& definition);

    /// The default screen system: 1 + the index of the first screen code with a description, or
    /// 1 + the number of codes when none has one.
    static int DefaultScreenSystem(const ProgramDefinition& definition);

protected:
    CarControllerConfig(const CarControllerConfig& other) = default;
};
