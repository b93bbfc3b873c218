/*
 * Parses Windows-1252 profile text once, in the constructor, into sections in file order plus hash
 * maps from folded names to the index of the first section or entry. Lookups fold the requested
 * name the same way, go through FindSection and FindEntry, and fall back to the default only when
 * no entry is found. Quotes are dropped and values cut at read time, so the stored entries keep
 * their full length, which SectionEntryCount needs for its byte arithmetic.
 */
#include "model/ProfileText.h"

#include "support/Cp1252.h"
#include "support/TextRules.h"

#include <cstdint>

namespace {

// Lower case of one Windows-1252 byte: ASCII, the accented Latin-1 capitals and the four capitals that
// Windows-1252 adds in 0x80..0x9F.
unsigned char FoldByte(unsigned char c)
{
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c + 0x20);
    }
    // These capitals lie 0x20 below their small letters, so À (0xC0) becomes à (0xE0); 0xD7 is the
    // multiplication sign and has no case.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<unsigned char>(c + 0x20);
    }
    switch (c) {
    case 0x8A:
        return 0x9A; // Š
    case 0x8C:
        return 0x9C; // Œ
    case 0x8E:
        return 0x9E; // Ž
    case 0x9F:
        return 0xFF; // Ÿ
    default:
        return c;
    }
}

std::string Fold(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded) {
        c = static_cast<char>(FoldByte(static_cast<unsigned char>(c)));
    }
    return folded;
}

// What a read by key returns of a stored value: one pair of matching quotes dropped, then cut to the
// longest value.
std::string ReadValue(std::string_view value)
{
    // The size test keeps a lone quote as it is, since it would otherwise match itself as both
    // ends.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    if (value.size() > ProfileText::kMaxValueLength) {
        value = value.substr(0, ProfileText::kMaxValueLength);
    }
    return std::string(value);
}

} // namespace

int ProfileTextToInt(std::string_view text)
{
    // The low 32 bits of the number, as the system's profile reading keeps them.
    return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(ReadLeadingDecimal(text))));
}

ProfileText::ProfileText(std::string_view cp1252Text)
{
    Section* current = nullptr;
    while (!cp1252Text.empty()) {
        size_t end = cp1252Text.find('\n');
        std::string_view line = cp1252Text.substr(0, end);
        cp1252Text.remove_prefix(end == std::string_view::npos ? cp1252Text.size() : end + 1);

        line = TrimBlanks(line);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            // The last bracket closes the name, so "[a]b]" names the section a]b, and text after
            // that bracket is ignored.
            size_t close = line.rfind(']');
            if (close != std::string_view::npos) {
                std::string name(TrimBlanks(line.substr(1, close - 1)));
                std::string folded = Fold(name);
                m_sections.push_back(Section{std::move(name), {}, {}});
                // emplace leaves an existing name alone, so a repeated section is stored but
                // cannot be reached by name.
                m_firstByName.emplace(std::move(folded), m_sections.size() - 1);
                // Taken anew after the push, because growing the vector may move the sections.
                current = &m_sections.back();
                continue;
            }
        }
        // A line that opens with a bracket but has no closing one also gets here: inside a
        // section, "[a=b" is stored as key "[a" with value "b".
        size_t equals = line.find('=');
        if (current == nullptr || equals == std::string_view::npos) {
            continue;
        }
        Entry entry{std::string(TrimBlanks(line.substr(0, equals))),
                    std::string(TrimBlanks(line.substr(equals + 1)))};
        // The size before the push is the index the entry is about to get; emplace keeps the first
        // of repeated keys.
        current->firstByKey.emplace(Fold(entry.key), current->entries.size());
        current->entries.push_back(std::move(entry));
    }
}

const ProfileText::Section* ProfileText::FindSection(std::string_view section) const
{
    auto it = m_firstByName.find(Fold(TrimBlanks(section)));
    return it == m_firstByName.end() ? nullptr : &m_sections[it->second];
}

const ProfileText::Entry* ProfileText::FindEntry(std::string_view section, std::string_view key) const
{
    const Section* found = FindSection(section);
    if (found == nullptr) {
        return nullptr;
    }
    auto it = found->firstByKey.find(Fold(TrimBlanks(key)));
    return it == found->firstByKey.end() ? nullptr : &found->entries[it->second];
}

std::string ProfileText::GetRawString(std::string_view section, std::string_view key,
                                      std::string_view defaultValue) const
{
    const Entry* entry = FindEntry(section, key);
    return entry == nullptr ? std::string(defaultValue) : ReadValue(entry->value);
}

std::string ProfileText::GetString(std::string_view section, std::string_view key,
                                   std::string_view defaultValue) const
{
    const Entry* entry = FindEntry(section, key);
    return entry == nullptr ? std::string(defaultValue) : Cp1252ToUtf8(ReadValue(entry->value));
}

int ProfileText::GetInt(std::string_view section, std::string_view key, int defaultValue) const
{
    const Entry* entry = FindEntry(section, key);
    return entry == nullptr ? defaultValue : ProfileTextToInt(ReadValue(entry->value));
}

bool ProfileText::HasKey(std::string_view section, std::string_view key) const
{
    return FindEntry(section, key) != nullptr;
}

int ProfileText::SectionEntryCount(std::string_view section, size_t bufferSize) const
{
    const Section* found = FindSection(section);
    // Sizes below 3 would wrap the unsigned subtraction that follows.
    if (found == nullptr || bufferSize < 3) {
        return 0;
    }
    // An entry is seen when it starts within the first bufferSize-2 bytes of the list.
    const size_t lastStart = bufferSize - 3;
    size_t offset = 0;
    int count = 0;
    for (const Entry& entry : found->entries) {
        if (offset > lastStart) {
            break;
        }
        ++count;
        // With a buffer of 10 bytes the last start is 7: entries like "000=5" take 6 bytes each
        // and start at 0, 6 and 12, so two are counted.
        offset += entry.key.size() + 1 + entry.value.size() + 1;
    }
    return count;
}
