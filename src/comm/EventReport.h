#pragma once

#include "comm/EventRecord.h"

#include <string>
#include <string_view>

class ProgramDefinition;

/// The string-table format of the report's date line, a strftime format with Spanish names
/// ("Fecha:         %A, %d de %B de %Y, %H:%M\r").
inline constexpr int kTextEventReportDate = 35251;

/// The printed event log of the event-records dialog, as one text whose lines end in a single carriage
/// return: two blank lines, the caption indented by sixteen blanks, the date line `dateLine` (already
/// formatted by kTextEventReportDate), the days powered on, the number of events, the heading, a rule of
/// hyphens, then one line per event from the last stored one to the first, numbered `record.count` down
/// to 1. The event type and description are the definition's texts of the event code.
std::string EventReportText(std::string_view caption, std::string_view dateLine, const EventRecord& record,
                            int days, const ProgramDefinition& definition);

/// `text` with every carriage return replaced by `lineEnd` (a text file's line ends).
std::string WithLineEnds(std::string_view text, std::string_view lineEnd);
