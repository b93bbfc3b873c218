#pragma once

#include "document/SettingsStore.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// A SettingsStore held in memory. It also records the keys in the order they were read and written, so
/// that a test can check the order the program keeps.
class MemorySettingsStore : public SettingsStore
{
public:
    std::optional<int> ReadInt(const std::string& section, const std::string& key) override;
    std::optional<std::string> ReadText(const std::string& section, const std::string& key) override;
    void WriteInt(const std::string& section, const std::string& key, int value) override;
    void WriteText(const std::string& section, const std::string& key, const std::string& value) override;

    /// The stored values as texts, by (section, key).
    const std::map<std::pair<std::string, std::string>, std::string>& Values() const { return m_values; }
    const std::vector<std::string>& ReadOrder() const { return m_readOrder; }
    const std::vector<std::string>& WriteOrder() const { return m_writeOrder; }

private:
    std::map<std::pair<std::string, std::string>, std::string> m_values;
    std::vector<std::string> m_readOrder;
    std::vector<std::string> m_writeOrder;
};
