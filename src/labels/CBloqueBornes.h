#pragma once

#include "labels/CGrupo.h"

/// A terminal block: the block's body (a rectangle with a transparent brush) and its screws, black
/// circles of radius 7, one per terminal, in a group with the stock black brush. The screws stand on the
/// block's centre line, the first `firstScrew` units from the block's start and the others `pitch` apart.
class CBloqueBornes : public CGrupo
{
public:
    enum class Direction
    {
        Down,  ///< screws from the top edge downwards
        Right, ///< screws from the left edge to the right
    };

    CBloqueBornes(const LabelRect& body, int screws, Direction direction, int firstScrew = 21,
                  int pitch = 22);

    std::unique_ptr<CFigura> Clone() const override;

    int GetScrewCount() const { return static_cast<int>(GetCount()) - 1; }

protected:
    CBloqueBornes(const CBloqueBornes&) = default;
};
