#pragma once

#include <cstdint>
#include <string>

/// A local time as the log records carry it. dayOfWeek counts from 0 for Sunday; month runs 1 to 12.
struct TV_LocalTime
{
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t dayOfWeek = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint16_t milliseconds = 0;
};

/// The local time now, to the millisecond.
TV_LocalTime TV_LocalTimeNow();

/// One log record, handed to the log clients (which copy it into their queues).
struct TV_LogRecord
{
    /// Longest message a record carries; longer ones are cut.
    static constexpr size_t kMaxMessage = 2047;

    uint32_t level = 0;
    uint32_t processId = 0;
    uint32_t threadId = 0;
    std::string message;
    TV_LocalTime time;
};
