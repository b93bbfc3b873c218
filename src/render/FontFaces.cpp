#include "render/FontFaces.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>

#include <cmath>

namespace {

// Large enough that a hinted advance is within a thousandth of an em of the design's.
constexpr int kMeasurePixels = 2048;
constexpr double kAdvanceTolerance = 0.001;

// The advance of the face's digits in em, or a negative value when the family is not installed.
double DigitAdvance(const QString& family)
{
    QFont font(family);
    font.setPixelSize(kMeasurePixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Qt names a family found under several foundries with its foundry: "Nimbus Mono PS [urw]".
    QString found = QFontInfo(font).family();
    found = found.left(found.indexOf(QLatin1String(" [")));
    if (found.compare(family, Qt::CaseInsensitive) != 0) {
        return -1;
    }
    return QFontMetricsF(font).horizontalAdvance(QLatin1Char('0')) / kMeasurePixels;
}

} // namespace

QStringList FontFamiliesFor(const QString& face)
{
    QStringList families{face};
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arimo")
                 << QStringLiteral("Nimbus Sans") << QStringLiteral("Nimbus Sans L")
                 << QStringLiteral("Helvetica");
    } else if (face.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) {
        // After the faces of the same metrics, one whose lines are as tall as Courier New's comes before the
        // Courier look-alikes, whose lines are a fifth taller.
        families << QStringLiteral("Liberation Mono") << QStringLiteral("Cousine")
                 << QStringLiteral("DejaVu Sans Mono") << QStringLiteral("Nimbus Mono PS")
                 << QStringLiteral("Nimbus Mono L") << QStringLiteral("Courier");
    }
    return families;
}

QStringList FontFamiliesOfWidth(const QString& face, double advance)
{
    QStringList matching;
    QStringList others;
    for (const QString& family : FontFamiliesFor(face)) {
        if (std::abs(DigitAdvance(family) - advance) <= kAdvanceTolerance) {
            matching << family;
        } else {
            others << family;
        }
    }
    return matching + others;
}
