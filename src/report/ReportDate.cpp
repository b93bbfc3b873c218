/*
 * Expands a date format by hand, taking day and month names from fixed Spanish tables and the
 * remaining values from the numeric fields of a broken-down time. ReportDateText supplies both
 * inputs, the format from the string table and the local time, and leaves the expansion to
 * FormatReportDate.
 */
#include "report/ReportDate.h"

#include "support/Cp1252.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

namespace {

constexpr int kDateFormatText = 34604;
constexpr size_t kMaxDateLength = 99;

constexpr const char* kDayNames[] = {"domingo", "lunes",   "martes", "miércoles",
                                     "jueves",  "viernes", "sábado"};
constexpr const char* kDayAbbreviations[] = {"dom", "lun", "mar", "mié", "jue", "vie", "sáb"};
constexpr const char* kMonthNames[] = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                                       "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
constexpr const char* kMonthAbbreviations[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                               "jul", "ago", "sep", "oct", "nov", "dic"};

const char* Pick(const char* const* names, int count, int index)
{
    // tm_wday counts from 0 for Sunday and tm_mon from 0 for January, which is the order of the
    // tables. An index outside them gives "?" instead of a read past the end.
    return index >= 0 && index < count ? names[index] : "?";
}

} // namespace

std::string FormatReportDate(std::string_view format, const std::tm& time)
{
    std::string out;
    for (size_t i = 0; i < format.size(); ++i) {
        // A "%" at the very end has no conversion after it and is copied as text, which also keeps
        // the ++i below inside the format.
        if (format[i] != '%' || i + 1 == format.size()) {
            out += format[i];
            continue;
        }
        const char conversion = format[++i];
        switch (conversion) {
        case 'A':
            out += Pick(kDayNames, 7, time.tm_wday);
            break;
        case 'a':
            out += Pick(kDayAbbreviations, 7, time.tm_wday);
            break;
        case 'B':
            out += Pick(kMonthNames, 12, time.tm_mon);
            break;
        case 'b':
            out += Pick(kMonthAbbreviations, 12, time.tm_mon);
            break;
        case 'd':
            out += StrPrintf("%02d", time.tm_mday);
            break;
        case 'm':
            out += StrPrintf("%02d", time.tm_mon + 1);
            break;
        case 'Y':
            out += StrPrintf("%d", time.tm_year + 1900);
            break;
        case 'y':
            // tm_year counts from 1900: 105 gives 2005 % 100 = 5, written as "05".
            out += StrPrintf("%02d", (time.tm_year + 1900) % 100);
            break;
        case 'H':
            out += StrPrintf("%02d", time.tm_hour);
            break;
        case 'M':
            out += StrPrintf("%02d", time.tm_min);
            break;
        case 'S':
            out += StrPrintf("%02d", time.tm_sec);
            break;
        case '%':
            out += '%';
            break;
        default:
            out += '%';
            out += conversion;
            break;
        }
    }
    // The cut is made on the expanded text, so long day and month names count towards the limit,
    // not the letters of the format.
    return Utf8Left(out, kMaxDateLength);
}

std::string ReportDateText(std::time_t when)
{
    std::tm local{};
    localtime_r(&when, &local);
    return FormatReportDate(LoadText(kDateFormatText), local);
}
