#pragma once

#include <QStringList>

/// The families to ask Qt for when a drawing or a report names the face `face`: the face itself, then
/// the faces with the same metrics that free systems ship in its place ("Arial" and "Courier New" are
/// often absent, and Qt's own fallback would pick a face of other widths, which the labels' boxes and the
/// report's columns do not allow for).
QStringList FontFamiliesFor(const QString& face);

/// FontFamiliesFor(face) with the installed families whose glyphs advance by `advance` em first: the
/// report's lines are as wide as their columns allow in Courier New (0.6 em), and a face a little wider
/// (DejaVu Sans Mono, 0.602 em) pushes its 87-column lines past the margins of A4. The other families
/// follow in their order, for a system that has none of that width.
QStringList FontFamiliesOfWidth(const QString& face, double advance);
