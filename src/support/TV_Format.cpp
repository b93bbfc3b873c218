#include "support/TV_Format.h"

#include <cstdio>

namespace {

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

/// How many bytes the UTF-8 sequence led by `lead` has; 1 for a byte that leads nothing.
size_t SequenceLength(unsigned char lead)
{
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 1;
}

/// The length of `text[0, length)` without a UTF-8 sequence that the cut left incomplete at its end.
size_t BackOffPartialCharacter(const char* text, size_t length)
{
    size_t start = length;
    size_t steps = 0;
    while (start > 0 && steps < 3 && IsContinuation(static_cast<unsigned char>(text[start - 1]))) {
        --start;
        ++steps;
    }
    if (start == 0) {
        return length;
    }
    size_t lead = start - 1;
    size_t needed = SequenceLength(static_cast<unsigned char>(text[lead]));
    if (needed > 1 && lead + needed > length) {
        return lead;
    }
    return length;
}

} // namespace

size_t TV_VFormatCut(char* buffer, size_t size, const char* format, va_list args)
{
    int written = std::vsnprintf(buffer, size, format, args);
    if (written < 0) {
        buffer[0] = '\0';
        return 0;
    }
    size_t length = static_cast<size_t>(written);
    if (length < size) {
        return length;
    }
    length = BackOffPartialCharacter(buffer, size - 1);
    buffer[length] = '\0';
    return length;
}

size_t TV_FormatCut(char* buffer, size_t size, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    size_t length = TV_VFormatCut(buffer, size, format, args);
    va_end(args);
    return length;
}
