/*
 * Moves single values, as text, between a job tree and the current section of a section store.
 * Writes convert the value and share one helper, which refuses them while the section name is
 * empty. Reads fetch a bounded piece of text and then check it: a missing key just returns false,
 * while a malformed value also goes to the report.
 */
#include "document/JobArchive.h"

#include "model/ValueText.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

namespace {

constexpr int kCannotStoreText = 34539;   // "No se pudo guardar en el archivo"
constexpr int kBadBoolText = 34540;       // "Formato booleano incorrecto"
constexpr int kBadIntText = 34542;        // "Formato entero incorrecto"
// The %s here and in the next text is filled by TextPrintf with the value as read.
constexpr int kIntOutOfRangeText = 34544; // "Valor '%s' fuera de rango."
constexpr int kTextTooLongText = 34546;   // "Texto '%s' demasiado largo."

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
    return Put(key, FlagToText(value));
}

bool JobArchive::ReadBool(std::string_view key, bool& value)
{
    // The size leaves one place beyond the characters wanted, so at most 9 come back.
    std::optional<std::string> text = m_store.Get(Section(), key, kBoolChars + 1);
    if (!text) {
        return false;
    }
    if (FlagFromText(*text, value) == ValueTextError::None) {
        return true;
    }
    AddError(
        StrPrintf("%s - %s: %s", std::string(key).c_str(), LoadText(kBadBoolText).c_str(), text->c_str()));
    return false;
}

bool JobArchive::WriteInt(std::string_view key, int32_t value)
{
    return Put(key, IntToText(value));
}

bool JobArchive::ReadInt(std::string_view key, int32_t& value, int32_t minimum, int32_t maximum)
{
    std::optional<std::string> text = m_store.Get(Section(), key, kIntChars + 1);
    if (!text) {
        return false;
    }
    switch (IntFromText(*text, minimum, maximum, value)) {
    case ValueTextError::None:
        return true;
    case ValueTextError::NotANumber:
        AddError(
            StrPrintf("%s - %s: %s", std::string(key).c_str(), LoadText(kBadIntText).c_str(), text->c_str()));
        return false;
    // Every error other than NotANumber is reported as a value out of range.
    default:
        AddError(StrPrintf("%s - %s", std::string(key).c_str(),
                           TextPrintf(kIntOutOfRangeText, text->c_str()).c_str()));
        return false;
    }
}

bool JobArchive::WriteText(std::string_view key, const std::string& value)
{
    return Put(key, value);
}

bool JobArchive::ReadText(std::string_view key, std::string& value, int32_t maxLength)
{
    // A negative maxLength means no limit. With maxLength 10 the size is 12, so up to 11
    // characters come back, and an eleventh fails the length check.
    const bool unlimited = maxLength < 0;
    // A buffer of maxLength + 2 holds one character more than fits, so that a text too long shows.
    const size_t size = unlimited ? kUnlimitedTextChars + 1 : static_cast<size_t>(maxLength) + 2;
    std::optional<std::string> text = m_store.Get(Section(), key, size);
    if (!text) {
        return false;
    }
    if (CheckTextLength(*text, maxLength) != ValueTextError::None) {
        AddError(StrPrintf("%s - %s", std::string(key).c_str(),
                           TextPrintf(kTextTooLongText, text->c_str()).c_str()));
        return false;
    }
    // Assigned only after the check, so a missing or overlong text leaves the caller's value as it
    // was.
    value = std::move(*text);
    return true;
}
