#pragma once

#include <optional>
#include <string>
#include <string_view>

// The stored form of a program definition file: every byte of the plain profile text XORed with one
// fixed byte, followed by a check byte, the sum modulo 256 of the scrambled bytes.

/// The byte every plain byte is XORed with. The same for every edition and file; the packing tool and
/// the loader must agree on it.
inline constexpr unsigned char kDefinitionScrambleKey = 0x5A;

/// The stored bytes of a plain text: scrambled text and check byte (one byte longer than `plain`).
std::string ScrambleDefinition(std::string_view plain);

/// The plain text of stored bytes, or nullopt when they are empty or the check byte does not match.
/// Works in memory only: no work file is written.
std::optional<std::string> DescrambleDefinition(std::string_view stored);
