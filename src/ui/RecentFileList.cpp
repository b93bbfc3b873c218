/*
 * Holds a short list of absolute file paths, newest first, and copies it to and from numbered
 * settings values. Load and Save are the two that touch the settings; Add and Remove change the
 * list in memory, so a change outlasts the program once Save has run.
 */
#include "ui/RecentFileList.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

constexpr const char* kSection = "Recent File List";
constexpr int kMaxShownLength = 60;

QString Normal(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

} // namespace

void RecentFileList::Load()
{
    QSettings settings(QStringLiteral("Tarvelo"), QStringLiteral("vtx73"));
    settings.beginGroup(QString::fromLatin1(kSection));
    m_files.clear();
    for (int i = 1; i <= kSize; ++i) {
        const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
        // Skipping empty and repeated values closes gaps: with File1 and File3 set and File2
        // empty, the list loads as entries 0 and 1.
        if (!file.isEmpty() && !m_files.contains(file)) {
            m_files.append(file);
        }
    }
}

void RecentFileList::Save() const
{
    QSettings settings(QStringLiteral("Tarvelo"), QStringLiteral("vtx73"));
    settings.beginGroup(QString::fromLatin1(kSection));
    for (int i = 1; i <= kSize; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        if (i <= m_files.size()) {
            settings.setValue(key, m_files[i - 1]);
        } else {
            // Clears values left by a longer list, which the next Load would bring back.
            settings.remove(key);
        }
    }
}

void RecentFileList::Add(const QString& path)
{
    const QString file = Normal(path);
    m_files.removeAll(file);
    m_files.prepend(file);
    while (m_files.size() > kSize) {
        m_files.removeLast();
    }
}

void RecentFileList::Remove(const QString& path)
{
    m_files.removeAll(Normal(path));
}

QString RecentFileList::MenuText(int index) const
{
    QString shown = QDir::toNativeSeparators(m_files.value(index));
    if (shown.size() > kMaxShownLength) {
        // (60 - 3) / 2 is 28, so a long path shows as 28 + 3 + 28 = 59 characters.
        const int keep = (kMaxShownLength - 3) / 2;
        shown = shown.left(keep) + QStringLiteral("...") + shown.right(keep);
    }
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}
