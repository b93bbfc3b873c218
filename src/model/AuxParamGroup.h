#pragma once

#include "model/ConfigGroup.h"

#include <vector>

class ProgramDefinition;

/// "Parámetros auxiliares": one int per address of the listed address ranges, named "bank:address"
/// ("2:083"), default 255, 0..255.
class AuxParamGroup : public ConfigGroup
{
public:
    struct Range
    {
        int bank = 0;
        int first = 0;
        int count = 0;
        bool operator==(const Range&) const = default;
    };

    static constexpr int kDefaultValue = 255;
    static constexpr int kMaxValue = 255;

    AuxParamGroup();

    std::unique_ptr<ConfigItem> Clone() const override;

    /// Appends one int per address of the range, unless the range is already listed.
    void AddRange(int bank, int first, int count);
    const std::vector<Range>& Ranges() const { return m_ranges; }

    /// Replaces each child's default by the definition's `AuxDefault` of its name and drops any default
    /// link; the current values stay as they are until the next ResetToDefault.
    void ApplyDefinitionDefaults(const ProgramDefinition& definition);

    /// The name of the parameter at `address` of `bank`: "%d:%03d".
    static std::string ParamName(int bank, int address);

protected:
    AuxParamGroup(const AuxParamGroup& other) = default;

private:
    std::vector<Range> m_ranges;
};
