/*
 * Formats printf-style text into strings; both variadic functions hand their arguments to
 * VStrPrintf, which tries a stack buffer first.
 */
#include "support/TextFormat.h"

#include "support/StringTable.h"

#include <cstdio>

std::string VStrPrintf(const char* format, va_list args)
{
    char buffer[512];
    va_list copy;
    // A pass uses up its va_list, so the first one runs on a copy and leaves args for the second.
    va_copy(copy, args);
    int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length < 0) {
        return {};
    }
    // A length of 511 fits with its terminator; 512 would lose its last character and goes to the
    // second pass.
    if (static_cast<size_t>(length) < sizeof buffer) {
        return std::string(buffer, static_cast<size_t>(length));
    }
    std::string out(static_cast<size_t>(length), '\0');
    std::vsnprintf(out.data(), out.size() + 1, format, args);
    return out;
}

std::string StrPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string out = VStrPrintf(format, args);
    va_end(args);
    return out;
}

std::string TextPrintf(int id, ...)
{
    std::string format = LoadText(id);
    va_list args;
    va_start(args, id);
    std::string out = VStrPrintf(format.c_str(), args);
    va_end(args);
    return out;
}
