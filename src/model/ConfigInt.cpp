/*
 * Holds an integer whose checks, resets and reads use the effective limits and default, so a
 * linked item's current value counts at the moment of each call. Copying goes through ChangeValue,
 * which marks a difference but does not check the limits.
 */
#include "model/ConfigInt.h"

#include "model/ConfigArchive.h"

ConfigInt::ConfigInt(std::string name, int32_t defaultValue, int32_t minimum, int32_t maximum,
                     std::string unit)
    : ConfigItem(std::move(name)), m_value(defaultValue), m_default(defaultValue), m_minimum(minimum),
      m_maximum(maximum), m_unit(std::move(unit))
{
}

std::unique_ptr<ConfigItem> ConfigInt::Clone() const
{
    return std::unique_ptr<ConfigItem>(new ConfigInt(*this));
}

ConfigKind ConfigInt::Kind() const
{
    return ConfigKind::Int;
}

bool ConfigInt::IsValid() const
{
    // Both ends are allowed; if links put the minimum above the maximum, no value is valid.
    return EffectiveMinimum() <= m_value && m_value <= EffectiveMaximum();
}

int ConfigInt::CopyValue(const ConfigItem& other)
{
    auto* source = dynamic_cast<const ConfigInt*>(&other);
    return source ? ChangeValue(source->m_value) : 0;
}

void ConfigInt::ResetToDefault()
{
    m_value = EffectiveDefault();
}

void ConfigInt::Serialize(ConfigArchive& archive)
{
    SetChanged(false);
    if (archive.IsWriting()) {
        archive.WriteInt(Name(), m_value);
        return;
    }
    int32_t value = 0;
    // A linked limit has its newly read value here only if the linked item was read earlier.
    if (archive.ReadInt(Name(), value, EffectiveMinimum(), EffectiveMaximum())) {
        m_value = value;
    } else {
        ResetToDefault();
    }
}

void ConfigInt::SetUnit(const std::string& unit)
{
    m_unit = unit;
}

int ConfigInt::ChangeValue(int32_t value)
{
    if (value == m_value) {
        return 0;
    }
    m_value = value;
    SetChanged(true);
    return 1;
}
