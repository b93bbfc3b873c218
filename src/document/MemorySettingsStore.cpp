/*
 * Keeps settings as texts in a map by section and key, integers included, so ReadInt has to parse
 * what WriteInt or WriteText left.
 */
#include "document/MemorySettingsStore.h"

#include <charconv>

std::optional<int> MemorySettingsStore::ReadInt(const std::string& section, const std::string& key)
{
    // Recorded before the lookup, so keys that turn out to be missing are in the list too.
    m_readOrder.push_back(key);
    auto it = m_values.find({section, key});
    if (it == m_values.end()) {
        return std::nullopt;
    }
    int value = 0;
    const std::string& text = it->second;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number within int's range: "12x" stops at the x, and an empty text
    // fails outright.
    if (ec != std::errc{} || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> MemorySettingsStore::ReadText(const std::string& section, const std::string& key)
{
    m_readOrder.push_back(key);
    auto it = m_values.find({section, key});
    if (it == m_values.end()) {
        return std::nullopt;
    }
    return it->second;
}

void MemorySettingsStore::WriteInt(const std::string& section, const std::string& key, int value)
{
    m_writeOrder.push_back(key);
    m_values[{section, key}] = std::to_string(value);
}

void MemorySettingsStore::WriteText(const std::string& section, const std::string& key,
                                    const std::string& value)
{
    m_writeOrder.push_back(key);
    m_values[{section, key}] = value;
}
