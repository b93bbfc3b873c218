/*
 * Turns text made of numbered lines into a map and answers lookups from it. Parse splits off one
 * line at a time, checks its number and unescapes the rest. BuiltInStrings does this once for the
 * embedded strings.txt, and LoadText and HasText both read that shared table.
 */
#include "support/StringTable.h"

#include "support/EmbeddedFile.h"
#include "support/TextFormat.h"

#include <charconv>

std::span<const EmbeddedFile> EmbeddedStringTable();

namespace {

std::string Unescape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A backslash that ends the text has no partner and is kept as it is.
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        switch (text[i + 1]) {
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case '\\':
            out += '\\';
            break;
        default:
            out += c;
            continue; // a lone backslash stands for itself
        }
        // Steps over the second character of a recognised pair. The default case bypasses this, so
        // an unknown pair such as \q comes out unchanged, its q copied by the next round.
        ++i;
    }
    return out;
}

} // namespace

StringTable StringTable::Parse(std::string_view text, std::vector<std::string>* errors)
{
    StringTable table;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        size_t tab = line.find('\t');
        int id = 0;
        // Without a tab the range is empty and the conversion fails. The number must fill
        // everything before the tab, so a trailing blank or a leading plus sign makes the line
        // malformed.
        auto [ptr, ec] =
            std::from_chars(line.data(), line.data() + (tab == std::string_view::npos ? 0 : tab), id);
        if (tab == std::string_view::npos || ec != std::errc{} || ptr != line.data() + tab) {
            if (errors) {
                errors->push_back(StrPrintf("line %d: expected a number, a tab and the text", lineNumber));
            }
            continue;
        }
        // emplace leaves an existing entry alone, so the first text of a repeated number stays.
        if (!table.m_entries.emplace(id, Unescape(line.substr(tab + 1))).second && errors) {
            errors->push_back(StrPrintf("line %d: number %d appears twice", lineNumber, id));
        }
    }
    return table;
}

const std::string* StringTable::Find(int id) const
{
    auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}

const StringTable& BuiltInStrings()
{
    // Initialised once, even when several threads arrive together. No error list is passed, so
    // malformed lines are skipped silently.
    static const StringTable table =
        StringTable::Parse(FindEmbeddedFile(EmbeddedStringTable(), "strings.txt"));
    return table;
}

std::string LoadText(int id)
{
    if (const std::string* text = BuiltInStrings().Find(id)) {
        return *text;
    }
    return StrPrintf("Error: String %d not found in the resource file", id);
}

bool HasText(int id)
{
    return BuiltInStrings().Find(id) != nullptr;
}
