#pragma once

#include "model/ConfigItem.h"

#include <cstdint>

/// A 32-bit signed value with a default, a minimum and a maximum, each of which may instead follow the
/// current value of another ConfigInt (a non-owning link), and an optional unit.
class ConfigInt : public ConfigItem
{
public:
    /// Starts at the default.
    ConfigInt(std::string name, int32_t defaultValue, int32_t minimum, int32_t maximum,
              std::string unit = {});

    std::unique_ptr<ConfigItem> Clone() const override;
    ConfigKind Kind() const override;
    /// Effective minimum <= value <= effective maximum.
    bool IsValid() const override;
    int CopyValue(const ConfigItem& other) override;
    void ResetToDefault() override;
    void Serialize(ConfigArchive& archive) override;
    virtual void SetUnit(const std::string& unit);

    int32_t Value() const { return m_value; }
    /// Sets the value without checking the limits or marking it changed.
    void SetValue(int32_t value) { m_value = value; }
    /// Replaces the value as CopyValue does: when it differs, sets it, marks it changed and returns 1.
    int ChangeValue(int32_t value);

    const std::string& Unit() const { return m_unit; }

    /// The stored numbers, whatever the links say.
    int32_t Default() const { return m_default; }
    int32_t Minimum() const { return m_minimum; }
    int32_t Maximum() const { return m_maximum; }
    void SetDefault(int32_t value) { m_default = value; }
    void SetMinimum(int32_t value) { m_minimum = value; }
    void SetMaximum(int32_t value) { m_maximum = value; }

    /// The linked item's current value when the link is set, else the stored number.
    int32_t EffectiveDefault() const { return m_defaultFrom ? m_defaultFrom->Value() : m_default; }
    int32_t EffectiveMinimum() const { return m_minimumFrom ? m_minimumFrom->Value() : m_minimum; }
    int32_t EffectiveMaximum() const { return m_maximumFrom ? m_maximumFrom->Value() : m_maximum; }

    /// Links (null for none). The linked item must outlive this one or be unlinked first.
    const ConfigInt* DefaultLink() const { return m_defaultFrom; }
    const ConfigInt* MinimumLink() const { return m_minimumFrom; }
    const ConfigInt* MaximumLink() const { return m_maximumFrom; }
    void SetDefaultLink(const ConfigInt* item) { m_defaultFrom = item; }
    void SetMinimumLink(const ConfigInt* item) { m_minimumFrom = item; }
    void SetMaximumLink(const ConfigInt* item) { m_maximumFrom = item; }

protected:
    ConfigInt(const ConfigInt& other) = default;

private:
    int32_t m_value;
    int32_t m_default;
    int32_t m_minimum;
    int32_t m_maximum;
    std::string m_unit;
    const ConfigInt* m_defaultFrom = nullptr;
    const ConfigInt* m_minimumFrom = nullptr;
    const ConfigInt* m_maximumFrom = nullptr;
};
