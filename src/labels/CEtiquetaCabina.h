#pragma once

#include "labels/CEtiqueta.h"
#include "labels/LabelRules.h"
#include "labels/LabelSize.h"
#include "support/Edition.h"

#include <string>

class CBloqueExpansion;
class CBloqueSalidas;
class CBloqueTitulo;
class CBornera;
class CBorneraLlamadas;
class CFilaRele;
class ProgramDefinition;

/// A car controller's label. Models 1 and 2 have the large label, 850 × 1572; models 3 to 5 the small
/// one, 515 × 1343, with the expansion board drawn beside it. It shows the ten base-board relays with
/// their functions, the four input strips with the terminals of the car's screen system, the call
/// terminal strips, the output block, the TTL port, the title with the car's name, the job and model
/// lines, the expansion board (when the car has one) and, for model 2, the display mark.
class CEtiquetaCabina : public CEtiqueta
{
public:
    static constexpr int kLargeWidth = 850;
    static constexpr int kLargeHeight = 1572;
    static constexpr int kSmallWidth = 515;
    static constexpr int kSmallHeight = 1343;
    static constexpr int kRelayCount = 10;

    /// The label of car `car` (1 to 6) of a controller of `model` (1 to 5), for jobs of the edition and
    /// definition given. Throws std::invalid_argument for a car outside 1 to 6.
    CEtiquetaCabina(Edition edition, const ProgramDefinition& definition, int car, int model);

    std::unique_ptr<CFigura> Clone() const override;
    bool Refresh(const JobConfig& job) override;

    int GetCar() const { return m_car; }
    int GetModel() const { return m_model; }
    LabelSize GetSize() const { return m_size; }

    CFilaRele& RelayRow(int i) const;
    /// The relays' contact names beside the last row.
    CBornera& ContactStrip() const;
    /// Input strip `strip` (0 to 3).
    CBornera& InputStrip(int strip) const;
    CBorneraLlamadas& CallStrips() const;
    CBloqueSalidas& Outputs() const;
    CBloqueTitulo& Title() const;
    CBloqueExpansion& Expansion() const;
    /// The encoder mark (large label) and the display mark (model 2); null when the label has none.
    CFigura* EncoderMark() const;
    CFigura* DisplayMark() const;
    std::string GetJobLine() const;
    std::string GetModelLine() const;
    /// The boxes of the job and model lines.
    LabelRect GetJobLineRect() const;
    LabelRect GetModelLineRect() const;

protected:
    CEtiquetaCabina(const CEtiquetaCabina&) = default;

private:
    static constexpr size_t kNone = static_cast<size_t>(-1);

    Edition m_edition;
    const ProgramDefinition* m_definition;
    int m_car;
    int m_model;
    LabelSize m_size;
    size_t m_relays = 0;
    size_t m_inputs = 0;
    size_t m_callStrips = 0;
    size_t m_outputs = 0;
    size_t m_encoder = kNone;
    size_t m_title = 0;
    size_t m_expansion = 0;
    size_t m_jobLine = 0;
    size_t m_modelLine = 0;
    size_t m_display = kNone;
};
