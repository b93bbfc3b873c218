#include "CtlHex.h"

#include <cctype>

namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // Without the unsigned char cast, a negative char would be undefined behaviour in tolower.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

std::optional<std::vector<uint8_t>> ParseHex(const std::string& text, std::string& problem)
{
    std::vector<uint8_t> bytes;
    int high = -1;
    for (char c : text) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            continue;
        }
        const int digit = HexDigit(c);
        if (digit < 0) {
            problem = std::string("'") + c + "' no es una cifra hexadecimal";
            return std::nullopt;
        }
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
        }
    }
    if (high >= 0) {
        problem = "la cantidad de cifras hexadecimales es impar";
        return std::nullopt;
    }
    return bytes;
}

std::string ToHex(const uint8_t* bytes, size_t length)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (size_t i = 0; i < length; ++i) {
        // High half first, as ParseHex reads it: 0x3f gives '3', then 'f'.
        text.push_back(kDigits[bytes[i] >> 4]);
        text.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return text;
}
