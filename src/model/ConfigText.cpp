/*
 * Keeps a text beside its default and length limit. CopyValue goes through ChangeValue, so both
 * flag and count only a real difference, while Serialize clears the flag and then writes the value
 * or reads it.
 */
#include "model/ConfigText.h"

#include "model/ConfigArchive.h"
#include "support/Cp1252.h"

// The value copies `defaultValue` before the default moves from it; this relies on m_value being
// declared ahead of m_default.
ConfigText::ConfigText(std::string name, std::string defaultValue, int32_t maxLength)
    : ConfigItem(std::move(name)), m_value(defaultValue), m_default(std::move(defaultValue)),
      m_maxLength(maxLength)
{
}

std::unique_ptr<ConfigItem> ConfigText::Clone() const
{
    return std::unique_ptr<ConfigItem>(new ConfigText(*this));
}

ConfigKind ConfigText::Kind() const
{
    return ConfigKind::Text;
}

bool ConfigText::IsValid() const
{
    return FitsLength(m_value);
}

int ConfigText::CopyValue(const ConfigItem& other)
{
    // An item of another type changes nothing and counts as 0.
    auto* source = dynamic_cast<const ConfigText*>(&other);
    return source ? ChangeValue(source->m_value) : 0;
}

void ConfigText::ResetToDefault()
{
    m_value = m_default;
}

void ConfigText::Serialize(ConfigArchive& archive)
{
    SetChanged(false);
    if (archive.IsWriting()) {
        archive.WriteText(Name(), m_value);
        return;
    }
    std::string value;
    // Reading into a local keeps whatever a failed read leaves there out of m_value, which then
    // gets the default.
    if (archive.ReadText(Name(), value, m_maxLength)) {
        m_value = std::move(value);
    } else {
        ResetToDefault();
    }
}

bool ConfigText::FitsLength(std::string_view text) const
{
    // A negative length other than -1 admits only what fits "at most" it: nothing.
    return m_maxLength == kUnlimited ||
           (m_maxLength >= 0 && Cp1252Length(text) <= static_cast<size_t>(m_maxLength));
}

int ConfigText::ChangeValue(const std::string& value)
{
    if (value == m_value) {
        return 0;
    }
    m_value = value;
    SetChanged(true);
    return 1;
}
