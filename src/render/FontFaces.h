#pragma once

#include <QStringList>

/// The families to ask Qt for when a drawing or a report names the face `face`: the face itself, then
/// the faces with the same metrics that free systems ship in its place ("Arial" and "Courier New" are
/// often absent, and Qt's own fallback would pick a face of other widths, which the labels' boxes and the
/// report's columns do not allow for).
QStringList FontFamiliesFor(const QString& face);
