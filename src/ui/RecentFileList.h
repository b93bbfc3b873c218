#pragma once

#include <QString>
#include <QStringList>

/// The recent-file list of the "Archivo" menu: the last four job files opened or stored, newest first,
/// kept in the program's settings (section "Recent File List", values File1 to File4).
class RecentFileList
{
public:
    static constexpr int kSize = 4;

    /// Reads the list from the settings.
    void Load();
    /// Writes it back.
    void Save() const;

    /// Puts `path` first (once).
    void Add(const QString& path);
    /// Takes `path` out (a file that could no longer be opened).
    void Remove(const QString& path);
    const QStringList& Files() const { return m_files; }

    /// The menu text of entry `index`: "&1 " and the path, shortened in its middle when long.
    QString MenuText(int index) const;

private:
    QStringList m_files;
};
