/*
 * Takes one reading of the system clock and splits it into local calendar fields, so a record's
 * seconds and milliseconds belong to the same instant.
 */
#include "support/TV_LogRecord.h"

#include <ctime>

TV_LocalTime TV_LocalTimeNow()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    TV_LocalTime time;
    time.year = static_cast<uint16_t>(local.tm_year + 1900);
    time.month = static_cast<uint16_t>(local.tm_mon + 1);
    time.dayOfWeek = static_cast<uint16_t>(local.tm_wday);
    time.day = static_cast<uint16_t>(local.tm_mday);
    time.hour = static_cast<uint16_t>(local.tm_hour);
    time.minute = static_cast<uint16_t>(local.tm_min);
    time.second = static_cast<uint16_t>(local.tm_sec);
    // Whole division cuts the rest: 999999999 ns gives 999, never 1000.
    time.milliseconds = static_cast<uint16_t>(now.tv_nsec / 1000000);
    return time;
}
