#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class FileWriter;

/// The in-memory form of a job file: sections by name, each holding value texts by key.
///
/// The interface speaks UTF-8. Inside, names, keys and values are kept as the Windows-1252 bytes the file
/// holds, so that the maps' plain byte order is the order the file is written in ("10" before "2",
/// accented letters after every unaccented one) and length limits count one byte per character. A
/// character that Windows-1252 cannot hold is kept as "?".
class SectionStore
{
public:
    /// Sets `key` of `section` to `value`, adding the section when it is missing and replacing an
    /// existing value.
    void Put(std::string_view section, std::string_view key, std::string_view value);

    /// The value of `key` in `section`, cut to `size` - 1 characters (the size of a buffer that also
    /// holds a terminator), or nothing when the section or the key is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key, size_t size) const;

    bool HasSection(std::string_view section) const;
    bool IsEmpty() const { return m_sections.empty(); }

    /// Section names in file order.
    std::vector<std::string> SectionNames() const;
    /// Keys of a section in file order (empty for a missing section).
    std::vector<std::string> Keys(std::string_view section) const;

    /// Reads the bytes of a job file. Nothing is refused: lines that are neither a section header nor
    /// a "key=value" line are skipped, and both CR LF and LF line ends are accepted.
    static SectionStore Parse(std::string_view bytes);

    /// The bytes of the job file: every section in order, its header, its "key=value" lines and one empty
    /// line, each line ended by CR LF.
    std::string ToBytes() const;

    /// Reads the file at `path`. A file that cannot be opened or read yields what was read so far (an
    /// empty store when nothing was); `opened`, when given, tells whether the whole file was read.
    static SectionStore ReadFile(const std::string& path, bool* opened = nullptr);

    /// Replaces the file at `path` with ToBytes(), atomically: on failure the old file is left exactly as
    /// it was. `writer` (tests only) stands for the system's file writing. Returns success; `error`,
    /// when given, receives a description of the failure.
    bool WriteFile(const std::string& path, std::string* error = nullptr, FileWriter* writer = nullptr) const;

private:
    using Section = std::map<std::string, std::string>;

    /// The last section found, by the name its callers gave (UTF-8). A job is read and written section
    /// by section, so the values after the first of a section neither convert nor look up its name
    /// again. A copied or moved store starts without one: the section belongs to the store it was found in.
    struct LastSection
    {
        std::string name;
        Section* section = nullptr;

        LastSection() = default;
        LastSection(const LastSection& /*other*/) {}
        LastSection& operator=(const LastSection& other)
        {
            if (this != &other) {
                name.clear();
                section = nullptr;
            }
            return *this;
        }
        ~LastSection() = default;
    };

    /// The section named `section` (UTF-8), or null when it is missing.
    const Section* FindSection(std::string_view section) const;
    /// The same, made when missing.
    Section& SectionFor(std::string_view section);
    /// Remembers `found` as the section named `section`.
    void Remember(std::string_view section, const Section& found) const;

    std::map<std::string, Section> m_sections; ///< Windows-1252 throughout
    mutable LastSection m_last;
};
