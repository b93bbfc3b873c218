#include "document/JobArchive.h"

#include "support/Cp1252.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <cstdint>
#include <limits>

namespace {

constexpr int kCannotStoreText = 34539;   // "No se pudo guardar en el archivo"
constexpr int kBadBoolText = 34540;       // "Formato booleano incorrecto"
constexpr int kBadIntText = 34542;        // "Formato entero incorrecto"
constexpr int kIntOutOfRangeText = 34544; // "Valor '%s' fuera de rango."
constexpr int kTextTooLongText = 34546;   // "Texto '%s' demasiado largo."

constexpr const char* kYes = "SI";
constexpr const char* kNo = "NO";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The leading decimal number of `text` after optional blanks and a sign, as the C library's conversion
// reads it; 0 when there is none. Too many digits stay at the largest magnitude instead of wrapping, so
// that they are out of every range.
int64_t LeadingNumber(std::string_view text)
{
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) {
        ++pos;
    }
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max();
    int64_t number = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        int digit = text[pos] - '0';
        number = number > (kLimit - digit) / 10 ? kLimit : number * 10 + digit;
    }
    return negative ? -number : number;
}

} // namespace

JobArchive::JobArchive(Mode mode, SectionStore& store) : ConfigArchive(mode), m_store(store) {}

void JobArchive::AddError(const std::string& line)
{
    Report().AddLine(line);
    Report().AddToCount(1);
}

bool JobArchive::Put(std::string_view key, const std::string& text)
{
    if (Section().empty()) {
        AddError(StrPrintf("%s - %s", std::string(key).c_str(), LoadText(kCannotStoreText).c_str()));
        return false;
    }
    m_store.Put(Section(), key, text);
    return true;
}

bool JobArchive::WriteBool(std::string_view key, bool value)
{
    return Put(key, value ? kYes : kNo);
}

bool JobArchive::ReadBool(std::string_view key, bool& value)
{
    std::optional<std::string> text = m_store.Get(Section(), key, kBoolChars + 1);
    if (!text) {
        return false;
    }
    if (*text == kYes || *text == kNo) {
        value = *text == kYes;
        return true;
    }
    AddError(
        StrPrintf("%s - %s: %s", std::string(key).c_str(), LoadText(kBadBoolText).c_str(), text->c_str()));
    return false;
}

bool JobArchive::WriteInt(std::string_view key, int32_t value)
{
    return Put(key, std::to_string(value));
}

bool JobArchive::ReadInt(std::string_view key, int32_t& value, int32_t minimum, int32_t maximum)
{
    std::optional<std::string> text = m_store.Get(Section(), key, kIntChars + 1);
    if (!text) {
        return false;
    }
    const int64_t number = LeadingNumber(*text);
    if (number == 0 && (text->empty() || text->front() != '0')) {
        AddError(
            StrPrintf("%s - %s: %s", std::string(key).c_str(), LoadText(kBadIntText).c_str(), text->c_str()));
        return false;
    }
    if (number < minimum || number > maximum) {
        AddError(StrPrintf("%s - %s", std::string(key).c_str(),
                           TextPrintf(kIntOutOfRangeText, text->c_str()).c_str()));
        return false;
    }
    value = static_cast<int32_t>(number);
    return true;
}

bool JobArchive::WriteText(std::string_view key, const std::string& value)
{
    return Put(key, value);
}

bool JobArchive::ReadText(std::string_view key, std::string& value, int32_t maxLength)
{
    const bool unlimited = maxLength < 0;
    // A buffer of maxLength + 2 holds one character more than fits, so that a text too long shows.
    const size_t size = unlimited ? kUnlimitedTextChars + 1 : static_cast<size_t>(maxLength) + 2;
    std::optional<std::string> text = m_store.Get(Section(), key, size);
    if (!text) {
        return false;
    }
    if (!unlimited && Cp1252Length(*text) > static_cast<size_t>(maxLength)) {
        AddError(StrPrintf("%s - %s", std::string(key).c_str(),
                           TextPrintf(kTextTooLongText, text->c_str()).c_str()));
        return false;
    }
    value = std::move(*text);
    return true;
}
