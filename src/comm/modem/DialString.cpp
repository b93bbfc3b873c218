/*
 * Takes a typed telephone number to the text of its dial commands. DialStringProblem decides
 * whether it may be dialled, DialableString strips the separators, SplitDialString cuts it where
 * the line lacks a modifier, and DialCommands wraps the parts. They must run in that order,
 * because the later steps refuse no characters and would pass on a ';' or a carriage return as it
 * stands.
 */
#include "comm/modem/DialString.h"

#include "support/TextFormat.h"

#include <string>

namespace {

bool IsSeparator(char c)
{
    return c == ' ' || c == '-' || c == '(' || c == ')';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// How a refused character is named in the message.
std::string CharacterName(char c)
{
    switch (c) {
    case '\r':
        return "un retorno de carro";
    case '\n':
        return "un salto de línea";
    case '\t':
        return "un tabulador";
    case ';':
        return "el punto y coma";
    default:
        break;
    }
    // Unsigned, since bytes from 0x80 up are negative where char is signed and would be taken for
    // control characters.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
        return StrPrintf("el carácter de control %u", static_cast<unsigned>(byte));
    }
    // Such a byte may be just a piece of a UTF-8 character and could not be printed alone.
    if (byte >= 0x80) {
        return "un carácter no ASCII";
    }
    return StrPrintf("el carácter '%c'", c);
}

} // namespace

bool IsDialCharacter(char c)
{
    if (IsDigit(c) || IsSeparator(c)) {
        return true;
    }
    switch (c) {
    case '*':
    case '#':
    case ',':
    case 'W':
    case 'w':
    case '@':
    case '$':
    case '!':
    case 'P':
    case 'p':
    case 'T':
    case 't':
        return true;
    default:
        return false;
    }
}

std::optional<std::string> DialStringProblem(std::string_view number)
{
    if (number.size() > kMaxDialStringLength) {
        return "No se pudo traducir la dirección: el número de teléfono tiene más de " +
               std::to_string(kMaxDialStringLength) + " caracteres.";
    }
    bool digit = false;
    for (char c : number) {
        if (!IsDialCharacter(c)) {
            return "No se pudo traducir la dirección: el número de teléfono contiene " + CharacterName(c) +
                   ". Solo se admiten dígitos, los signos * # , W @ $ ! P T, espacios, guiones y paréntesis.";
        }
        // Tone keys count as digits here, so "*#" is accepted while "W," is refused as having no
        // number.
        digit = digit || IsDigit(c) || c == '*' || c == '#';
    }
    if (!digit) {
        return std::string("No se pudo traducir la dirección: falta el número de teléfono.");
    }
    return std::nullopt;
}

std::string DialableString(std::string_view number)
{
    std::string dialable;
    dialable.reserve(number.size());
    for (char c : number) {
        if (!IsSeparator(c)) {
            dialable.push_back(c);
        }
    }
    return dialable;
}

std::optional<std::vector<std::string>> SplitDialString(std::string_view dialable,
                                                        const ModemCapabilities& capabilities)
{
    const auto splits = [&](char c) {
        switch (c) {
        case '$':
            return !capabilities.dialBilling;
        case 'W':
        case 'w':
            return !capabilities.dialDialTone;
        case '@':
            return !capabilities.dialQuiet;
        case '?':
            return true;
        default:
            return false;
        }
    };
    // Starting with one part, "0W123" without dial-tone detection gives "0" and "123"; two
    // splitting characters in a row leave an empty part between them.
    std::vector<std::string> parts(1);
    for (char c : dialable) {
        if (splits(c)) {
            parts.emplace_back();
        } else {
            parts.back().push_back(c);
        }
    }
    if (parts.size() > 1 && !capabilities.partialDial) {
        return std::nullopt;
    }
    return parts;
}

std::vector<std::string> DialCommands(const std::vector<std::string>& parts)
{
    std::vector<std::string> commands;
    commands.reserve(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        // With the parts "0" and "123" this gives "ATD0;" and "ATD123": the semicolon keeps the
        // modem in command mode for the next part.
        commands.push_back("ATD" + parts[i] + (i + 1 < parts.size() ? ";" : ""));
    }
    return commands;
}
