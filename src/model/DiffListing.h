#pragma once

#include "model/ConfigDiff.h"

#include <string>
#include <vector>

/// The differences between two configurations as people and scripts read them: one row per value that
/// differs, with its full name and the value text on each side ("--" on the side that lacks the item).
/// The command-line tool prints it, the desktop's difference dialog shows, prints and exports it.
class DiffListing
{
public:
    /// What a side shows for an item it does not hold.
    static constexpr const char* kMissing = "--";

    struct Row
    {
        std::string path;  ///< the item's full name
        std::string left;  ///< the left value as shown (texts in quotes), or kMissing
        std::string right; ///< the right value as shown, or kMissing
    };

    explicit DiffListing(const ConfigDiff& diff);
    explicit DiffListing(std::vector<ConfigDiff::Difference> differences);

    const std::vector<ConfigDiff::Difference>& Differences() const { return m_differences; }
    const std::vector<Row>& Rows() const { return m_rows; }
    bool IsEmpty() const { return m_rows.empty(); }

    /// A value text as the listing shows it: texts in quotes, so that blanks at their ends show.
    static std::string Shown(const std::string& value, ConfigKind kind);

    /// One line per difference: the full name, the left and the right value, separated by tabs.
    std::string Text() const;
    /// The listing for scripts: {"equal": bool, "left": name, "right": name, "count": n, "differences":
    /// [{"path", "kind" ("bool", "int" or "text"), "left", "right"}]}, the values typed (yes/no as true or
    /// false, integers as numbers, texts as strings) and null on the side that lacks the item.
    std::string Json(const std::string& leftName, const std::string& rightName) const;

private:
    std::vector<ConfigDiff::Difference> m_differences;
    std::vector<Row> m_rows;
};

/// `text` as a JSON string literal, quotes included (UTF-8 passed through, control characters escaped).
std::string JsonQuoted(const std::string& text);
