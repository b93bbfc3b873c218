#pragma once

#include "labels/CEtiqueta.h"

#include <string>

class CBloqueExpansion;
class CBloqueTitulo;
class CBorneraLlamadas;
class CFilaRele;

/// The external-call controller's label, 850 × 1572: its ten relays captioned with what the
/// coordinator signals on them, its call terminal strips, its car-bus link, encoder mark and TTL port,
/// the job line, the title block, and the expansion board (shown when the coordinator has one).
class CEtiquetaExternas : public CEtiqueta
{
public:
    static constexpr int kWidth = 850;
    static constexpr int kHeight = 1572;
    static constexpr int kRelayCount = 10;

    explicit CEtiquetaExternas(int variant = 2);

    std::unique_ptr<CFigura> Clone() const override;
    bool Refresh(const JobConfig& job) override;

    int GetVariant() const { return m_variant; }
    CFilaRele& RelayRow(int i) const;
    CBorneraLlamadas& CallStrips() const;
    CBloqueTitulo& Title() const;
    CBloqueExpansion& Expansion() const;
    std::string GetJobLine() const;

protected:
    CEtiquetaExternas(const CEtiquetaExternas&) = default;

private:
    int m_variant;
    size_t m_relays = 0;
    size_t m_callStrips = 0;
    size_t m_jobLine = 0;
    size_t m_title = 0;
    size_t m_expansion = 0;
};
