#pragma once

#include "document/SettingsStore.h"

#include <QSettings>

/// The program's settings in QSettings, organisation "Tarvelo", application "vtx73"; each section is a
/// QSettings group.
class QSettingsStore : public SettingsStore
{
public:
    QSettingsStore();

    std::optional<int> ReadInt(const std::string& section, const std::string& key) override;
    std::optional<std::string> ReadText(const std::string& section, const std::string& key) override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    void WriteText(const std::string& section, const std::string& key, const std::string& value) override;

private:
    static QString KeyOf(const std::string& section, const std::string& key);
    QSettings m_settings;
};
