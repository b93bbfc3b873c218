/*
 * Turns a list of configuration differences into display rows, tab-separated text and JSON. The
 * constructor keeps the differences and derives one row from each, in the same order. Text reads
 * the rows, while Json goes back to the differences, because it needs raw values and kinds instead
 * of quoted display text.
 */
#include "model/DiffListing.h"

#include "model/ValueText.h"

#include <cstdio>
#include <utility>

namespace {

const char* KindName(ConfigKind kind)
{
    switch (kind) {
    case ConfigKind::Bool:
        return "bool";
    case ConfigKind::Int:
        return "int";
    default:
        return "text";
    }
}

/// A value as a typed JSON value; null when the side lacks the item.
std::string JsonValue(const std::string& value, ConfigKind kind, bool present)
{
    if (!present) {
        return "null";
    }
    if (kind == ConfigKind::Bool) {
        return value == kYesText ? "true" : "false";
    }
    // An integer without text falls through to a quoted empty string, since a bare nothing after
    // the colon would break the JSON.
    if (kind == ConfigKind::Int && !value.empty()) {
        return value;
    }
    return JsonQuoted(value);
}

} // namespace

std::string JsonQuoted(const std::string& text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the control
        // character test below; the unsigned copy prevents that.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            quoted += "\\\"";
            break;
        case '\\':
            quoted += "\\\\";
            break;
        case '\n':
            quoted += "\\n";
            break;
        case '\r':
            quoted += "\\r";
            break;
        case '\t':
            quoted += "\\t";
            break;
        default:
            if (byte < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", byte);
                quoted += escape;
            } else {
                quoted += c;
            }
        }
    }
    return quoted + "\"";
}

DiffListing::DiffListing(const ConfigDiff& diff) : DiffListing(diff.Differences()) {}

DiffListing::DiffListing(std::vector<ConfigDiff::Difference> differences)
    : m_differences(std::move(differences))
{
    m_rows.reserve(m_differences.size());
    for (const ConfigDiff::Difference& difference : m_differences) {
        // A side is missing only when the difference belongs solely to the other one; a value
        // present on both sides sets both flags.
        const bool left = difference.side != ConfigDiff::Side::RightOnly;
        const bool right = difference.side != ConfigDiff::Side::LeftOnly;
        m_rows.push_back({difference.path, left ? Shown(difference.left, difference.kind) : kMissing,
                          right ? Shown(difference.right, difference.kind) : kMissing});
    }
}

std::string DiffListing::Shown(const std::string& value, ConfigKind kind)
{
    // The quotes also tell a text that reads -- from the kMissing mark, which has none.
    return kind == ConfigKind::Text ? "\"" + value + "\"" : value;
}

std::string DiffListing::Text() const
{
    std::string text;
    for (const Row& row : m_rows) {
        text += row.path + '\t' + row.left + '\t' + row.right + '\n';
    }
    return text;
}

std::string DiffListing::Json(const std::string& leftName, const std::string& rightName) const
{
    std::string json = "{\"equal\": ";
    json += IsEmpty() ? "true" : "false";
    json += ", \"left\": " + JsonQuoted(leftName) + ", \"right\": " + JsonQuoted(rightName);
    json += ", \"count\": " + std::to_string(m_differences.size()) + ", \"differences\": [";
    for (size_t i = 0; i < m_differences.size(); ++i) {
        const ConfigDiff::Difference& d = m_differences[i];
        // The comma goes before each entry except the first, so the list never ends in one.
        json += i == 0 ? "\n  " : ",\n  ";
        json += "{\"path\": " + JsonQuoted(d.path) + ", \"kind\": \"" + KindName(d.kind) +
                "\", \"left\": " + JsonValue(d.left, d.kind, d.side != ConfigDiff::Side::RightOnly) +
                ", \"right\": " + JsonValue(d.right, d.kind, d.side != ConfigDiff::Side::LeftOnly) + "}";
    }
    json += m_differences.empty() ? "]}\n" : "\n]}\n";
    return json;
}
