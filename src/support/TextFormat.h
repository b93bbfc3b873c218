#pragma once

#include <cstdarg>
#include <string>

/// printf-style formatting into a std::string (the system's messages are printf formats).
std::string StrPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string VStrPrintf(const char* format, va_list args);

/// Formats a text of the string table, whose format is only known at run time.
std::string TextPrintf(int id, ...);
