/*
 * Converts definition text to and from its stored form in memory. Both directions sum the
 * scrambled bytes, so the check can be verified while the text is being restored.
 */
#include "model/DefinitionScramble.h"

std::string ScrambleDefinition(std::string_view plain)
{
    std::string stored;
    stored.reserve(plain.size() + 1);
    unsigned char sum = 0;
    for (char c : plain) {
        const auto scrambled =
            static_cast<unsigned char>(static_cast<unsigned char>(c) ^ kDefinitionScrambleKey);
        sum = static_cast<unsigned char>(sum + scrambled);
        stored.push_back(static_cast<char>(scrambled));
    }
    // For "AB" the scrambled bytes are 0x1B and 0x18 and the check byte is 0x33; an empty text
    // stores just a 0 byte.
    stored.push_back(static_cast<char>(sum));
    return stored;
}

std::optional<std::string> DescrambleDefinition(std::string_view stored)
{
    // Without this test, size() - 1 below would wrap around.
    if (stored.empty()) {
        return std::nullopt;
    }
    std::string plain;
    plain.reserve(stored.size() - 1);
    unsigned char sum = 0;
    for (char c : stored.substr(0, stored.size() - 1)) {
        const auto scrambled = static_cast<unsigned char>(c);
        sum = static_cast<unsigned char>(sum + scrambled);
        plain.push_back(static_cast<char>(scrambled ^ kDefinitionScrambleKey));
    }
    if (sum != static_cast<unsigned char>(stored.back())) {
        return std::nullopt;
    }
    return plain;
}
