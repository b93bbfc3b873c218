#pragma once

#include "labels/CGrupo.h"

/// Where the encoder plugs in: a light-gray circle of radius 12 with "ENC" under it. Without arguments
/// it stands where the controller boards have it, centre (180, 60) with the text in (155, 75, 205, 100).
class CMarcaEncoder : public CGrupo
{
public:
    static constexpr int kRadius = 12;

    CMarcaEncoder();
    CMarcaEncoder(LabelPoint centre, const LabelRect& textBox);

    std::unique_ptr<CFigura> Clone() const override;

protected:
    CMarcaEncoder(const CMarcaEncoder&) = default;
};
