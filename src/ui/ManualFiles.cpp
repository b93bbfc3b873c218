/*
 * Serves the manual from a table of embedded files whose names start with "manual/". Callers never
 * see that prefix: EmbeddedName adds it for Data and Exists, and Paths strips it again, so a path
 * from Paths can go straight back to Data.
 */
#include "ui/ManualFiles.h"

#include "support/EmbeddedFile.h"

#include <span>
#include <string>

std::span<const EmbeddedFile> EmbeddedManualFiles();

namespace {

constexpr const char* kFolder = "manual/";

std::string EmbeddedName(const QString& path)
{
    QString name = path;
    // The slashes go first, then a single "./": "/./img/a.png" becomes "manual/img/a.png".
    while (name.startsWith(QLatin1Char('/'))) {
        name.remove(0, 1);
    }
    if (name.startsWith(QStringLiteral("./"))) {
        name.remove(0, 2);
    }
    return kFolder + name.toStdString();
}

} // namespace

namespace ManualFiles {

QByteArray Data(const QString& path)
{
    const std::string_view data = FindEmbeddedFile(EmbeddedManualFiles(), EmbeddedName(path));
    return QByteArray(data.data(), static_cast<qsizetype>(data.size()));
}

bool Exists(const QString& path)
{
    // An embedded file without content counts as missing, just as Data gives no bytes for either.
    return !FindEmbeddedFile(EmbeddedManualFiles(), EmbeddedName(path)).empty();
}

QStringList Paths()
{
    QStringList paths;
    const std::string_view folder(kFolder);
    for (const EmbeddedFile& file : EmbeddedManualFiles()) {
        if (file.name.starts_with(folder)) {
            const std::string_view rest = file.name.substr(folder.size());
            paths.append(QString::fromUtf8(rest.data(), static_cast<qsizetype>(rest.size())));
        }
    }
    return paths;
}

QString HeadingAnchor(const QString& heading)
{
    QString anchor;
    // Characters are mapped one by one and hyphens are not merged: "A - B" gives "a---b".
    for (const QChar c : heading.trimmed()) {
        if (c.isLetterOrNumber()) {
            anchor += c.toLower();
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('-')) {
            anchor += QLatin1Char('-');
        } else if (c == QLatin1Char('_')) {
            anchor += c;
        }
    }
    return anchor;
}

} // namespace ManualFiles
