#pragma once

#include "model/ConfigItem.h"

#include <cstdint>
#include <string_view>

/// A UTF-8 text with a default and a maximum length counted in Windows-1252 characters (-1: unlimited).
class ConfigText : public ConfigItem
{
public:
    static constexpr int32_t kUnlimited = -1;

    ConfigText(std::string name, std::string defaultValue, int32_t maxLength);

    std::unique_ptr<ConfigItem> Clone() const override;
    ConfigKind Kind() const override;
    /// The maximum length is unlimited or the value fits it.
    bool IsValid() const override;
    int CopyValue(const ConfigItem& other) override;
    void ResetToDefault() override;
    void Serialize(ConfigArchive& archive) override;
    /// Whether `text` would fit the maximum length.
    virtual bool FitsLength(std::string_view text) const;

    const std::string& Value() const { return m_value; }
    /// Sets the value without checking its length or marking it changed.
    void SetValue(std::string value) { m_value = std::move(value); }
    /// Replaces the value as CopyValue does: when it differs, sets it, marks it changed and returns 1.
    int ChangeValue(const std::string& value);

    const std::string& Default() const { return m_default; }
    int32_t MaxLength() const { return m_maxLength; }

protected:
    ConfigText(const ConfigText& other) = default;

private:
    std::string m_value;
    std::string m_default;
    int32_t m_maxLength;
};
