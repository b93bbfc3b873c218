#pragma once

#include <optional>
#include <string>

/// Persistent named values kept in sections, as the program's settings need them. The desktop keeps
/// them in QSettings; tests and the command-line tool use a memory or file store.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;

    /// The stored integer, or nothing when the value is absent or not a number.
    virtual std::optional<int> ReadInt(const std::string& section, const std::string& key) = 0;
    /// The stored text, or nothing when the value is absent.
    virtual std::optional<std::string> ReadText(const std::string& section, const std::string& key) = 0;
    virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
    virtual void WriteText(const std::string& section, const std::string& key, const std::string& value) = 0;
};
