/*
 * Starts the base with an empty text, because the variadic arguments can only be read in the
 * constructor's body, then formats into a stack buffer and sets the result.
 */
#include "support/TV_StringFormatExc.h"

#include "support/TV_Format.h"

#include <cstdarg>
#include <string>

TV_StringFormatExc::TV_StringFormatExc(const char* format, ...) : TV_BaseExc(Prepared{}, 0, std::string())
{
    char buffer[kMaxFormatted + 1];
    va_list args;
    va_start(args, format);
    size_t length = TV_VFormatCut(buffer, sizeof buffer, format, args);
    va_end(args);
    SetText(std::string(buffer, length));
}

TV_StringFormatExc::~TV_StringFormatExc() = default;
