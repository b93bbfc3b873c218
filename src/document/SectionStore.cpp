#include "document/SectionStore.h"

#include "document/AtomicFile.h"
#include "support/Cp1252.h"

namespace {

// One line of the file without its line end: a lone LF ends a line as CR LF does.
std::string_view StripLineEnd(std::string_view line)
{
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

void SectionStore::Remember(std::string_view section, const Section& found) const
{
    // Only Put writes through it, and only on a store that is not const; the map's nodes stay where they
    // are while others are added, so the pointer stays good until the store is copied or moved.
    m_last.name.assign(section);
    m_last.section = const_cast<Section*>(&found);
}

const SectionStore::Section* SectionStore::FindSection(std::string_view section) const
{
    if (m_last.section && m_last.name == section) {
        return m_last.section;
    }
    auto found = m_sections.find(Utf8ToCp1252(section));
    if (found == m_sections.end()) {
        return nullptr;
    }
    Remember(section, found->second);
    return &found->second;
}

SectionStore::Section& SectionStore::SectionFor(std::string_view section)
{
    if (m_last.section && m_last.name == section) {
        return *m_last.section;
    }
    Section& found = m_sections[Utf8ToCp1252(section)];
    Remember(section, found);
    return found;
}

void SectionStore::Put(std::string_view section, std::string_view key, std::string_view value)
{
    std::string stored = Utf8ToCp1252(value);
    // A line break would end the value's line and start another: whoever asks, the file never holds one.
    for (char& c : stored) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    SectionFor(section)[Utf8ToCp1252(key)] = std::move(stored);
}

std::optional<std::string> SectionStore::Get(std::string_view section, std::string_view key,
                                             size_t size) const
{
    const Section* found = FindSection(section);
    if (!found) {
        return std::nullopt;
    }
    auto value = found->find(Utf8ToCp1252(key));
    if (value == found->end()) {
        return std::nullopt;
    }
    // One Windows-1252 byte is one character, so the cut is a plain byte count.
    const size_t keep = size > 0 ? size - 1 : 0;
    return Cp1252ToUtf8(std::string_view(value->second).substr(0, keep));
}

bool SectionStore::HasSection(std::string_view section) const
{
    return m_sections.count(Utf8ToCp1252(section)) != 0;
}

std::vector<std::string> SectionStore::SectionNames() const
{
    std::vector<std::string> names;
    names.reserve(m_sections.size());
    for (const auto& [name, section] : m_sections) {
        names.push_back(Cp1252ToUtf8(name));
    }
    return names;
}

std::vector<std::string> SectionStore::Keys(std::string_view section) const
{
    std::vector<std::string> keys;
    auto found = m_sections.find(Utf8ToCp1252(section));
    if (found != m_sections.end()) {
        for (const auto& [key, value] : found->second) {
            keys.push_back(Cp1252ToUtf8(key));
        }
    }
    return keys;
}

SectionStore SectionStore::Parse(std::string_view bytes)
{
    SectionStore store;
    std::string sectionName;
    Section collected;
    // A section's lines are filed when the next header or the end of the file is reached. Lines seen
    // before any named section stay collected and so go to the first one. A section that occurs twice
    // keeps its first occurrence, and within a section the first line of a key wins.
    auto file = [&] {
        if (!sectionName.empty()) {
            store.m_sections.emplace(sectionName, std::move(collected));
            collected.clear();
        }
    };

    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) {
            end = bytes.size();
        }
        std::string_view line = StripLineEnd(bytes.substr(pos, end - pos));
        pos = end + 1;

        while (!line.empty() && line.front() == ' ') {
            line.remove_prefix(1);
        }
        if (line.empty()) {
            continue;
        }
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            file();
            sectionName = std::string(line.substr(1, line.size() - 2));
            continue;
        }
        size_t equals = line.find('=');
        if (equals != std::string_view::npos) {
            // A carriage return that does not end its line stays in the line; in a value it would reach the
            // job tree as a line break, and the next save would write it as a blank (see Put). It reads as
            // that blank, so that a job opened and saved again is the same job.
            std::string value(line.substr(equals + 1));
            for (char& c : value) {
                if (c == '\r') {
                    c = ' ';
                }
            }
            collected.emplace(std::string(line.substr(0, equals)), std::move(value));
        }
    }
    file();
    return store;
}

std::string SectionStore::ToBytes() const
{
    std::string bytes;
    for (const auto& [name, section] : m_sections) {
        bytes += '[';
        bytes += name;
        bytes += "]\r\n";
        for (const auto& [key, value] : section) {
            bytes += key;
            bytes += '=';
            bytes += value;
            bytes += "\r\n";
        }
        bytes += "\r\n";
    }
    return bytes;
}

SectionStore SectionStore::ReadFile(const std::string& path, bool* opened)
{
    std::string bytes;
    bool whole = ReadWholeFile(path, bytes);
    if (opened != nullptr) {
        *opened = whole;
    }
    return Parse(bytes);
}

bool SectionStore::WriteFile(const std::string& path, std::string* error, FileWriter* writer) const
{
    return WriteFileAtomically(path, ToBytes(), error, writer);
}
