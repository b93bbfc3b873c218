#pragma once

#include <cstdarg>
#include <cstddef>

/// printf-style formatting into a fixed buffer of `size` bytes (size > 0), always terminated. A result
/// that does not fit is cut at size - 1 bytes, moved back so that no UTF-8 character is cut in two.
/// Returns the length written. Touches no heap, which is why the log call and the exceptions use it.
size_t TV_VFormatCut(char* buffer, size_t size, const char* format, va_list args);
size_t TV_FormatCut(char* buffer, size_t size, const char* format, ...) __attribute__((format(printf, 3, 4)));
