#pragma once

#include "labels/CGrupo.h"
#include "labels/LabelRules.h"
#include "labels/LabelSize.h"

/// The output block of a car label: the car-bus terminals "MA", "CA1", "CA2", "CA3"; the position
/// indicator's "UNIDADES" terminals (empty, "G" to "A") with, beside them, either the relays that the
/// terminals drive or a seven-segment figure with the segment captions; and the "DECENAS" terminals
/// "AUX3", "AUX4", "24V", "0V" and "AAA" with the functions of the two auxiliary outputs.
class CBloqueSalidas : public CGrupo
{
public:
    /// Terminals of the units strip and relays beside them.
    static constexpr int kUnitTerminals = 8;
    static constexpr int kUnitRelays = 7;

    explicit CBloqueSalidas(LabelSize size);

    std::unique_ptr<CFigura> Clone() const override;

    /// Writes the position indicator's texts and shows the relays or the figure.
    void SetIndicator(const PositionIndicatorTexts& texts);

    std::string GetBusName(int index) const;
    std::string GetUnitTerminal(int index) const;
    /// The relay text beside units terminal G (0) to A (6).
    std::string GetUnitRelay(int index) const;
    /// The seven-segment figure (with its captions).
    CGrupo& Figure() const;
    std::string GetAux3Function() const;
    std::string GetAux4Function() const;
    std::string GetTensTerminal(int index) const;

protected:
    CBloqueSalidas(const CBloqueSalidas&) = default;

private:
    size_t m_relays = 0;
    size_t m_figure = 0;
    size_t m_tens = 0;
    size_t m_aux3 = 0;
    size_t m_aux4 = 0;
};
