/*
 * Builds the printable text of an event log and, as a separate step, swaps its line ends. The
 * report grows top to bottom in one string: its fixed wording comes from the string table, its
 * event lines from the record, and their type and description from the program definition. Line
 * ends stay single carriage returns until WithLineEnds turns them into what the destination needs.
 */
#include "comm/EventReport.h"

#include "model/ProgramDefinition.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <algorithm>

namespace {

constexpr int kTextDays = 35252;
constexpr int kTextEventCount = 35253;
constexpr int kTextHeading = 35254;
constexpr int kTextRule = 35255;
constexpr int kTextEventLine = 35256;

/// Blanks before the caption, to centre it roughly over the columns.
constexpr int kCaptionIndent = 16;

} // namespace

std::string EventReportText(std::string_view caption, std::string_view dateLine, const EventRecord& record,
                            int days, const ProgramDefinition& definition)
{
    std::string text = "\r\r";
    text.append(kCaptionIndent, ' ');
    text.append(caption);
    text += "\r\r\r";
    text.append(dateLine);
    text += TextPrintf(kTextDays, days);
    text += TextPrintf(kTextEventCount, record.count);
    text += LoadText(kTextHeading);
    text += LoadText(kTextRule);
    // The report runs from the most recent event back: the first stored event is the last line, number 1.
    const int stored = std::min(record.count, static_cast<int>(record.events.size()));
    // With a count of 3 and three stored events, i runs 2, 1, 0 and the lines are numbered 3, 2,
    // 1. With none stored, the report ends after the rule.
    for (int i = stored - 1; i >= 0; --i) {
        const EventEntry& entry = record.events[static_cast<size_t>(i)];
        text += TextPrintf(kTextEventLine, i + 1, EventOriginText(entry.origin).c_str(),
                           EventStopText(entry.stop).c_str(), definition.EventType(entry.code).c_str(),
                           definition.EventDescription(entry.code).c_str());
    }
    return text;
}

std::string WithLineEnds(std::string_view text, std::string_view lineEnd)
{
    std::string result;
    result.reserve(text.size());
    for (const char c : text) {
        if (c == '\r') {
            result.append(lineEnd);
        } else {
            result += c;
        }
    }
    return result;
}
