#pragma once

#include <ctime>
#include <string>
#include <string_view>

/// Formats a broken-down time by a strftime-like format with Spanish day and month names, whatever the
/// process locale: %A, %a (day), %B, %b (month), %d, %m, %Y, %y, %H, %M, %S and %%; any other
/// conversion is copied as it stands. The result is at most 99 characters.
std::string FormatReportDate(std::string_view format, const std::tm& time);

/// The text of a report's "$FECHA" for the local time `when`, in the report date format of the string
/// table ("%A, %d de %B de %Y, %H:%M").
std::string ReportDateText(std::time_t when);
