#pragma once

#include "model/ConfigItem.h"

/// A yes/no value with its default. Always valid.
class ConfigBool : public ConfigItem
{
public:
    ConfigBool(std::string name, bool defaultValue);

    std::unique_ptr<ConfigItem> Clone() const override;
    ConfigKind Kind() const override;
    bool IsValid() const override;
    int CopyValue(const ConfigItem& other) override;
    void ResetToDefault() override;
    void Serialize(ConfigArchive& archive) override;

    bool Value() const { return m_value; }
    /// Sets the value without marking it changed.
    void SetValue(bool value) { m_value = value; }
    bool Default() const { return m_default; }
    /// Replaces the value as CopyValue does: when it differs, sets it, marks it changed and returns 1.
    int ChangeValue(bool value);

protected:
    ConfigBool(const ConfigBool& other) = default;

private:
    bool m_value;
    bool m_default;
};
