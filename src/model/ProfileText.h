#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// A Windows profile text (bracketed section names, "key=value" lines) held in memory and read with the
/// rules of the Windows profile-reading functions that the program definition files were written for:
///
/// - section and key names compare case-insensitively: ASCII letters and the Windows-1252 letters with an
///   upper and a lower case form (À..Þ except ×, Š, Œ, Ž, Ÿ) fold to lower case;
/// - the first section of a name wins (a repeated section is never read), and within it the first key;
/// - blanks (spaces, tabs) around section names, keys and values are dropped; a line ends at LF, and a CR
///   before it is dropped;
/// - lines starting with ';' are comments, lines without '=' are not entries, lines before the first
///   section belong to none;
/// - a value read by key loses one pair of matching quotes (single or double) around it, and is then cut
///   to 255 characters (what a 256-byte buffer holds).
///
/// The text is Windows-1252; GetString returns UTF-8.
class ProfileText
{
public:
    /// The size of the buffer the program definition reads a section's entries into.
    static constexpr size_t kSectionBufferSize = 1024;
    /// The longest value read by key.
    static constexpr size_t kMaxValueLength = 255;

    ProfileText() = default;
    explicit ProfileText(std::string_view cp1252Text);

    /// The value under `key` of `section` as UTF-8, or `defaultValue` (UTF-8) when the key is absent.
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view defaultValue) const;
    /// The same value as stored (Windows-1252), for callers that keep the file's bytes.
    std::string GetRawString(std::string_view section, std::string_view key,
                             std::string_view defaultValue) const;
    /// The integer under `key`: after leading blanks an optional sign and the leading decimal digits
    /// (ReadLeadingDecimal), of which the low 32 bits are kept, so that it wraps as a 32-bit number; a
    /// value without digits gives 0; `defaultValue` only when the key is absent.
    int GetInt(std::string_view section, std::string_view key, int defaultValue) const;
    bool HasKey(std::string_view section, std::string_view key) const;

    /// How many entries the section yields when its "key=value" entries are copied into a buffer of
    /// `bufferSize` bytes (GetPrivateProfileSection): each entry takes its characters plus a terminating
    /// null and the list ends with one more null. When the whole list does not fit, the system fills the
    /// buffer with the first bufferSize-2 bytes of the list (the last entry cut short) and two nulls, so a
    /// reader counting the strings before the empty one sees exactly the entries that START within the
    /// first bufferSize-2 bytes. That is the rule here: an entry counts when the entries before it,
    /// each with its null, take at most bufferSize-3 bytes. (When the whole list fits, every entry passes
    /// this test too.) An absent section counts 0.
    int SectionEntryCount(std::string_view section, size_t bufferSize = kSectionBufferSize) const;

private:
    struct Entry
    {
        std::string key;   // as written, trimmed
        std::string value; // as written, trimmed, quotes kept
    };
    struct Section
    {
        std::string name;
        std::vector<Entry> entries;
        std::unordered_map<std::string, size_t> firstByKey; // folded key -> index of its first entry
    };

    const Section* FindSection(std::string_view section) const;
    const Entry* FindEntry(std::string_view section, std::string_view key) const;

    std::vector<Section> m_sections;
    std::unordered_map<std::string, size_t> m_firstByName; // folded name -> index of its first section
};

/// The profile rule for integers applied to a text (see ProfileText::GetInt).
int ProfileTextToInt(std::string_view text);
