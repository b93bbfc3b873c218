#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// The user manual compiled into the program from docs/manual: its Markdown pages and their pictures,
/// named by their path inside that folder ("index.md", "img/ventana-principal.png"). The installed
/// program carries it too, so the help never depends on files beside the program.
namespace ManualFiles {

/// The file's bytes, empty when the manual has no such file. A leading "/" or "./" is ignored.
QByteArray Data(const QString& path);
bool Exists(const QString& path);
/// Every file of the manual.
QStringList Paths();

/// The anchor of a page's heading, as links to it name it: its text in lower case, spaces and hyphens
/// as hyphens, other signs dropped ("Código de acceso" is "código-de-acceso", as Markdown viewers
/// name it too).
QString HeadingAnchor(const QString& heading);

} // namespace ManualFiles
