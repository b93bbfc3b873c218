/*
 * Holds a yes/no value that can be copied, reset and stored; a copy goes through ChangeValue,
 * which marks the item only when the value differs.
 */
#include "model/ConfigBool.h"

#include "model/ConfigArchive.h"

ConfigBool::ConfigBool(std::string name, bool defaultValue)
    : ConfigItem(std::move(name)), m_value(defaultValue), m_default(defaultValue)
{
}

std::unique_ptr<ConfigItem> ConfigBool::Clone() const
{
    return std::unique_ptr<ConfigItem>(new ConfigBool(*this));
}

ConfigKind ConfigBool::Kind() const
{
    return ConfigKind::Bool;
}

bool ConfigBool::IsValid() const
{
    return true;
}

int ConfigBool::CopyValue(const ConfigItem& other)
{
    // An item of another class gives null here and counts as no change.
    auto* source = dynamic_cast<const ConfigBool*>(&other);
    return source ? ChangeValue(source->m_value) : 0;
}

void ConfigBool::ResetToDefault()
{
    m_value = m_default;
}

void ConfigBool::Serialize(ConfigArchive& archive)
{
    // Cleared in both directions before the outcome is known, so a failed write also leaves the
    // item unmarked.
    SetChanged(false);
    if (archive.IsWriting()) {
        archive.WriteBool(Name(), m_value);
        return;
    }
    bool value = false;
    if (archive.ReadBool(Name(), value)) {
        m_value = value;
    } else {
        // The value held before a failed read does not survive it.
        ResetToDefault();
    }
}

int ConfigBool::ChangeValue(bool value)
{
    if (value == m_value) {
        return 0;
    }
    m_value = value;
    SetChanged(true);
    return 1;
}
