#pragma once

#include "labels/CGrupo.h"

#include <string>
#include <vector>

/// The car-bus link of a controller: a terminal block with one screw per bus line, its top-left corner
/// at the given point, and the lines' names ("MA", "CA1", ...) beside the screws on its right.
class CBloqueBus : public CGrupo
{
public:
    static constexpr int kBlockWidth = 25;

    CBloqueBus(LabelPoint corner, const std::vector<std::string>& names, int nameOffset = 33);

    std::unique_ptr<CFigura> Clone() const override;

    /// The name of line `index`.
    std::string GetName(int index) const;

protected:
    CBloqueBus(const CBloqueBus&) = default;
};
