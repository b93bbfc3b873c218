#pragma once

#include "model/ConfigGroup.h"

class AuxParamGroup;
class ConfigBool;
class ConfigInt;

/// "Configuración particular del coordinador".
class CoordinatorConfig : public ConfigGroup
{
public:
    static constexpr int kInspectionPeriod = 0; ///< "Período máximo entre inspecciones"
    static constexpr int kToleranceTime = 1;    ///< "Tiempo de tolerancia"
    static constexpr int kExpansionBoard = 2;   ///< "Placa de expansión"
    static constexpr int kTerminalLayout = 3;   ///< "Configuración de bornes" (names: string 240 + value)
    static constexpr int kCancelledCalls = 4;   ///< "Llamadas eliminadas", array of kMaxStops
    static constexpr int kRelays = 5;           ///< "Relé", array of kRelayCount
    static constexpr int kAuxParams = 6;        ///< "Parámetros auxiliares"

    static constexpr int kRelayCount = 10;
    static constexpr int kAuxBank = 2;
    static constexpr int kAuxFirst = 144;
    static constexpr int kAuxCount = 9;
    /// String-table number of the name of terminal layout 0.
    static constexpr int kTerminalLayoutNameText = 240;

    CoordinatorConfig();

    std::unique_ptr<ConfigItem> Clone() const override;

    ConfigBool& ExpansionBoard() const;
    ConfigInt& TerminalLayout() const;
    AuxParamGroup& AuxParams() const;

protected:
    CoordinatorConfig(const CoordinatorConfig& other) = default;
};
