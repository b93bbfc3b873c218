/*
 * Stores integers and texts under a section and key in one QSettings object; a read without a
 * usable value gives nullopt.
 */
#include "ui/QSettingsStore.h"

QSettingsStore::QSettingsStore() : m_settings(QStringLiteral("Tarvelo"), QStringLiteral("vtx73")) {}

QString QSettingsStore::KeyOf(const std::string& section, const std::string& key)
{
    // The slash is QSettings' group separator. Reads and writes share this function, so they meet
    // at the same entry.
    return QString::fromStdString(section) + QLatin1Char('/') + QString::fromStdString(key);
}

std::optional<int> QSettingsStore::ReadInt(const std::string& section, const std::string& key)
{
    QVariant value = m_settings.value(KeyOf(section, key));
    bool ok = false;
    int number = value.toInt(&ok);
    // toInt also converts numeric text, so a stored "12" reads as 12, while other text gives
    // nullopt and not 0.
    if (!value.isValid() || !ok) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> QSettingsStore::ReadText(const std::string& section, const std::string& key)
{
    QVariant value = m_settings.value(KeyOf(section, key));
    // An entry that exists but is empty comes back as an empty string, distinct from a missing
    // one.
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void QSettingsStore::WriteInt(const std::string& section, const std::string& key, int value)
{
    m_settings.setValue(KeyOf(section, key), value);
}

void QSettingsStore::WriteText(const std::string& section, const std::string& key, const std::string& value)
{
    m_settings.setValue(KeyOf(section, key), QString::fromStdString(value));
}
