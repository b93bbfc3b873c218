#include "render/FontFaces.h"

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
