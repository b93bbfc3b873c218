#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Texts are UTF-8 in memory and Windows-1252 in job files, definition files and on the wire. These
// functions convert at exactly those boundaries.

/// Windows-1252 bytes to UTF-8. Every byte maps to a character (the five bytes that Windows-1252 leaves
/// undefined map to the C1 controls of the same number), so decoding and encoding again is lossless.
std::string Cp1252ToUtf8(std::string_view bytes);

/// UTF-8 to Windows-1252. A character that Windows-1252 cannot hold, and every byte of a malformed UTF-8
/// sequence, becomes "?".
std::string Utf8ToCp1252(std::string_view text);

/// The Windows-1252 byte of one Unicode code point, or -1 when Windows-1252 has none.
int Cp1252FromCodePoint(char32_t codePoint);

/// Whether every character of the UTF-8 text has a Windows-1252 byte (editors refuse the others).
bool IsCp1252Representable(std::string_view text);

/// The length of the UTF-8 text in Windows-1252 characters (one per character), which is what the
/// length limits of the configuration count.
size_t Cp1252Length(std::string_view text);

/// The first `maxChars` characters of the UTF-8 text, never cutting a character in two.
std::string Utf8Left(std::string_view text, size_t maxChars);
