#pragma once

#include "model/ConfigGroup.h"

/// "Salidas": the relay function codes of the car controller's outputs, and the auxiliary outputs.
class OutputsGroup : public ConfigGroup
{
public:
    static constexpr int kBaseBoardRelays = 0; ///< "Relés de placa de base", array of kBaseBoardRelayCount
    static constexpr int kExpansionBoardRelays =
        1; ///< "Relés de placa de expansión", array of kExpansionRelayCount
    static constexpr int kAuxTerminals = 2;       ///< "Bornes auxiliares", array of kAuxTerminalCount
    static constexpr int kAuxOutputModel = 3;     ///< "Modelo de salida auxiliar"
    static constexpr int kAuxOutputFunction = 4;  ///< "Función de salida auxiliar"
    static constexpr int kIndicatorOutput = 5;    ///< "Salida de indicador"
    static constexpr int kUnitTerminalRelays = 6; ///< "Relés de bornera unidades", array of kUnitRelayCount

    static constexpr int kBaseBoardRelayCount = 10;
    static constexpr int kExpansionRelayCount = 8;
    static constexpr int kAuxTerminalCount = 4;
    static constexpr int kUnitRelayCount = 7;

    OutputsGroup();

    std::unique_ptr<ConfigItem> Clone() const override;

protected:
    OutputsGroup(const OutputsGroup& other) = default;
};
