#pragma once

// The lists' column widths are kept in list units: pixels of the small dialog font the widths were first
// chosen for, whose digits are six pixels wide. A list shows them scaled to its own font, so that the
// row labels fit their narrow columns whatever the desktop's font, while the stored numbers keep one
// meaning on every machine.

/// Digit width, in pixels, of the font the list units are measured in.
inline constexpr int kListUnitDigitWidth = 6;

/// Pixels per list unit for a font whose digits are `digitWidth` pixels wide; never below 1, so a
/// smaller font keeps the widths as they are.
double ListUnitScale(int digitWidth);
/// A width in list units shown in pixels, and back (both rounded to the nearest whole number).
int ListUnitsToPixels(int units, double scale);
int PixelsToListUnits(int pixels, double scale);
