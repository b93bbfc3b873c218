#pragma once

#include "labels/CEtiqueta.h"

#include <string>

class CConector;
class CTexto;

/// The coordinator's label, 1600 × 250: the title, the job number, the car-bus and serial connectors
/// and one link connector per car (shown for the job's cars only) and for the external-call controller
/// (shown when the job has one).
class CEtiquetaCoordinador : public CEtiqueta
{
public:
    static constexpr int kWidth = 1600;
    static constexpr int kHeight = 250;
    static constexpr int kCarLinks = 6;

    explicit CEtiquetaCoordinador(int variant = 2);

    std::unique_ptr<CFigura> Clone() const override;
    bool Refresh(const JobConfig& job) override;

    int GetVariant() const { return m_variant; }
    std::string GetJobNumber() const;
    /// The link of car `i` (0 to 5).
    CConector& CarLink(int i) const;
    CConector& ExternalLink() const;

protected:
    CEtiquetaCoordinador(const CEtiquetaCoordinador&) = default;

private:
    int m_variant;
    size_t m_jobBlock = 0;
    size_t m_firstLink = 0;
};
