/*
 * Converts a fault plan between its text form and its fields. Parse cuts the text at commas,
 * matches each item's name to a counter or a flag of the plan, and then applies the value rules in
 * one place for all counters and one for all flags. It stops at the first bad item and returns no
 * plan, so a caller never gets a half-read one. ToString writes text that Parse reads back to an
 * equal plan, as long as no count is negative.
 */
#include "comm/FaultPlan.h"

#include <charconv>
#include <climits>

namespace {

std::string_view Trim(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The whole text must be one number: "3x" fails because parsing stops before the end, "-1" is read
// but refused by the sign test, and a number too large for an int is reported by from_chars.
bool ParseCount(std::string_view text, int& value)
{
    if (text.empty()) {
        return false;
    }
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && value >= 0;
}

} // namespace

std::optional<FaultPlan> FaultPlan::Parse(std::string_view text, std::string* error)
{
    const auto fail = [error](const std::string& why) -> std::optional<FaultPlan> {
        if (error != nullptr) {
            *error = why;
        }
        return std::nullopt;
    };

    FaultPlan plan;
    // A blank text has to be accepted here, since the loop below would take it for an item without
    // a name and fail.
    if (Trim(text).empty()) {
        return plan;
    }
    // For "drop=2, silent" the first pass handles "drop=2" and leaves " silent"; the second finds
    // no comma, so substr takes all the rest. A trailing comma leaves an empty item, which is an
    // error.
    while (true) {
        const size_t comma = text.find(',');
        const std::string_view item = Trim(text.substr(0, comma));
        const size_t equals = item.find('=');
        const std::string_view name = Trim(item.substr(0, equals));
        const bool hasValue = equals != std::string_view::npos;
        const std::string_view valueText = hasValue ? Trim(item.substr(equals + 1)) : std::string_view();

        // At most one of these is set per item; "none" leaves both null and so skips the value
        // handling below.
        int* counter = nullptr;
        bool* flag = nullptr;
        if (name == "drop") {
            counter = &plan.drop;
        } else if (name == "corrupt-checksum") {
            counter = &plan.corruptChecksum;
        } else if (name == "chunk") {
            counter = &plan.chunk;
        } else if (name == "garbage") {
            counter = &plan.garbage;
        } else if (name == "wrong-length") {
            counter = &plan.wrongLength;
        } else if (name == "wrong-packet") {
            counter = &plan.wrongPacket;
        } else if (name == "refuse-code") {
            flag = &plan.refuseCode;
        } else if (name == "silent") {
            flag = &plan.silent;
        } else if (name == "none") {
            if (hasValue) {
                return fail("'none' takes no value");
            }
            // Clears what earlier items set, but later ones still count: "drop=2,none,silent"
            // gives only silent.
            plan = FaultPlan();
        } else if (name.empty()) {
            return fail("empty fault in '" + std::string(text) + "'");
        } else {
            return fail("unknown fault '" + std::string(name) + "'");
        }

        if (counter != nullptr) {
            int value = 1;
            if (hasValue && !ParseCount(valueText, value)) {
                return fail("'" + std::string(name) + "' needs a count of 0 or more, not '" +
                            std::string(valueText) + "'");
            }
            if (!hasValue && counter == &plan.chunk) {
                return fail("'chunk' needs its size in bytes, as in chunk=3");
            }
            *counter = value;
        } else if (flag != nullptr) {
            if (hasValue) {
                return fail("'" + std::string(name) + "' takes no value");
            }
            *flag = true;
        }

        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    return plan;
}

std::string FaultPlan::ToString() const
{
    std::string text;
    const auto add = [&text](const std::string& item) {
        if (!text.empty()) {
            text += ',';
        }
        text += item;
    };
    const auto count = [&add](const char* name, int value) {
        if (value > 0) {
            add(std::string(name) + "=" + std::to_string(value));
        }
    };
    count("drop", drop);
    count("corrupt-checksum", corruptChecksum);
    count("chunk", chunk);
    count("garbage", garbage);
    if (refuseCode) {
        add("refuse-code");
    }
    count("wrong-length", wrongLength);
    count("wrong-packet", wrongPacket);
    if (silent) {
        add("silent");
    }
    return text.empty() ? "none" : text;
}

// Compares with a default plan, so a field added to the struct is covered without a change here.
bool FaultPlan::Empty() const
{
    return *this == FaultPlan();
}
