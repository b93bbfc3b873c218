#include "support/SystemError.h"

#include "support/TV_Format.h"

#include <cctype>
#include <cerrno>
#include <cstring>

namespace {

constexpr size_t kMaxText = 2047;

// strerror_r comes in two shapes: the GNU one returns the text, the POSIX one fills the buffer and
// returns 0. One overload per shape.
[[maybe_unused]] const char* DescriptionOf(const char* result, const char* /*buffer*/)
{
    return result;
}

[[maybe_unused]] const char* DescriptionOf(int result, const char* buffer)
{
    return result == 0 ? buffer : nullptr;
}

/// The system's description of `code`, whitespace turned into blanks; empty when it has none (the C
/// library answers "Unknown error N" for a code it does not know).
std::string Description(int code)
{
    int saved = errno;
    char buffer[kMaxText + 1] = {};
    const char* text = DescriptionOf(strerror_r(code, buffer, sizeof buffer), buffer);
    std::string description;
    if (text != nullptr && std::strncmp(text, "Unknown error", 13) != 0) {
        description = text;
    }
    errno = saved;
    return description;
}

std::string Blanked(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            c = ' ';
        }
    }
    return out;
}

} // namespace

std::string SystemErrorTextFrom(int code, std::string_view description)
{
    char buffer[kMaxText + 1];
    size_t length;
    if (description.empty()) {
        length = TV_FormatCut(buffer, sizeof buffer, "Error: %d", code);
    } else {
        std::string blanked = Blanked(description);
        length = TV_FormatCut(buffer, sizeof buffer, "Error: %d - %s", code, blanked.c_str());
    }
    return std::string(buffer, length);
}

std::string SystemErrorText(int code)
{
    int saved = errno;
    std::string text = SystemErrorTextFrom(code, Description(code));
    errno = saved;
    return text;
}

std::string LastErrorText()
{
    int saved = errno;
    std::string text = Blanked(Description(saved));
    errno = saved;
    return text;
}
