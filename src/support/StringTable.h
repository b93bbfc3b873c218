#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The numbered user-interface texts. The program's own table is compiled in from res/strings.txt:
/// one entry per line, the number, a tab and the text in UTF-8. Blank lines and lines starting with '#'
/// are ignored; in the text, \n, \r, \t and \\ stand for a line feed, a carriage return, a tab and a
/// backslash.
class StringTable
{
public:
    /// Reads a table; every malformed or repeated line is described in `errors` (when given) and skipped.
    static StringTable Parse(std::string_view text, std::vector<std::string>* errors = nullptr);

    /// The text of `id`, or null when the table has no such number.
    const std::string* Find(int id) const;
    const std::map<int, std::string>& Entries() const { return m_entries; }

private:
    std::map<int, std::string> m_entries;
};

/// The program's compiled-in table, parsed on first use.
const StringTable& BuiltInStrings();

/// The text of `id` from the program's table; for a missing number, the text
/// "Error: String <id> not found in the resource file".
std::string LoadText(int id);

/// Whether the program's table holds `id`.
bool HasText(int id);
