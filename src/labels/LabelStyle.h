#pragma once

#include "labels/LabelAttributes.h"

/// The pens, brushes and fonts the terminal labels are drawn with.
namespace LabelStyle {

/// The labels' drawing colour, the value 7 (RGB 7, 0, 0): black to the eye.
inline constexpr Colour kInk = Colour::FromValue(7);
/// Width of the root's pen and of the label outline's.
inline constexpr int kRootPenWidth = 3;
inline constexpr int kOutlinePenWidth = 6;
/// Radius of a terminal screw.
inline constexpr int kScrewRadius = 7;

/// "Arial" of the cell height, black text.
LabelFont Font(int height);
/// "Arial" of the cell height turned to read upwards (escapement and orientation 900).
LabelFont UpwardsFont(int height);
/// The same, bold.
LabelFont BoldFont(int height);

/// The root's pen: solid, 3 units, the labels' colour.
LabelPen RootPen();
/// The outline's pen: solid, 6 units, the labels' colour.
LabelPen OutlinePen();
/// A thinner pen for the fine parts of symbols.
LabelPen ThinPen();

} // namespace LabelStyle
