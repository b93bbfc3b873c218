#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The bytes of a hex text (blanks between digits allowed), or nothing with `problem` saying what is
/// wrong with it.
std::optional<std::vector<uint8_t>> ParseHex(const std::string& text, std::string& problem);

/// Lowercase hex digits of the bytes, without separators.
std::string ToHex(const uint8_t* bytes, size_t length);
