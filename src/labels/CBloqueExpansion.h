#pragma once

#include "labels/CGrupo.h"

class CBloqueBus;
class CBloqueComunicacion;
class CBloqueTitulo;
class CBorneraLlamadas;
class CFilaRele;

/// The expansion board as it sits on a controller: its outline with its own call terminal strips along
/// its right edge, its car-bus link at its top-left corner and its title block; on a car label also
/// its supervision-port connectors ("RS232", "RS422") and its eight relays. On the large labels it
/// covers the middle of the main board at (178, 119) over 561 × 1270; on the small car label it stands
/// beside the label, to the right of its outline, at (520, 0) over 175 × 1275.
class CBloqueExpansion : public CGrupo
{
public:
    enum class Kind
    {
        CarLarge,
        CarSmall,
        External,
    };
    static constexpr int kRelayCount = 8;

    /// The block of a label of `kind`; `model` is the car controller's model (the relay rows' size).
    CBloqueExpansion(Kind kind, int model);

    std::unique_ptr<CFigura> Clone() const override;

    Kind GetKind() const { return m_kind; }
    LabelRect GetArea() const { return m_area; }
    CBorneraLlamadas& CallStrips() const;
    CBloqueTitulo& Title() const;
    CBloqueBus& Bus() const;
    /// The car kinds' connectors and relay rows; null on the external-call label.
    CBloqueComunicacion* Rs232() const;
    CBloqueComunicacion* Rs422() const;
    CFilaRele* RelayRow(int i) const;
    /// The relays' contact names beside the last row (car kinds).
    CGrupo* ContactLegend() const;

protected:
    CBloqueExpansion(const CBloqueExpansion&) = default;

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    CFigura* ChildOrNull(size_t index) const { return index == kNone ? nullptr : &GetChild(index); }

    Kind m_kind;
    LabelRect m_area;
    size_t m_callStrips = kNone;
    size_t m_rs232 = kNone;
    size_t m_rs422 = kNone;
    size_t m_firstRelay = kNone;
    size_t m_bus = kNone;
    size_t m_title = kNone;
    size_t m_legend = kNone;
};
