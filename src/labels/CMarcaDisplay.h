#pragma once

#include "labels/CGrupo.h"

/// The two-digit display of a model 2 car controller, near the label's bottom-right corner: a
/// rectangle of 105 × 70 from (width - 120, height - 178) holding two slanted seven-segment digit
/// outlines in light gray.
class CMarcaDisplay : public CGrupo
{
public:
    static constexpr int kWidth = 105;
    static constexpr int kHeight = 70;

    CMarcaDisplay(int labelWidth, int labelHeight);

    std::unique_ptr<CFigura> Clone() const override;

protected:
    CMarcaDisplay(const CMarcaDisplay&) = default;
};
