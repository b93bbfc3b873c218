#pragma once

#include "labels/CTexto.h"

/// A text turned by 90 degrees (reading upwards) on one bottom-aligned line, in a column whose width is
/// the font's height. Its own font is set: "Arial", height equal to the rectangle's width, escapement
/// and orientation 900, other fields zero, black text.
class CTextoVertical : public CTexto
{
public:
    CTextoVertical(int left, int top, int right, int bottom, std::string_view text);

    std::unique_ptr<CFigura> Clone() const override;

protected:
    CTextoVertical(const CTextoVertical&) = default;
};
