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

} // namespace ManualFiles
