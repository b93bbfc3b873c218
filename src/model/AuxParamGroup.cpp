/*
 * Creates integer parameters from address ranges and later gives them defaults from a program
 * definition, using the generated "bank:address" name as the lookup key.
 */
#include "model/AuxParamGroup.h"

#include "model/ConfigInt.h"
#include "model/ProgramDefinition.h"
#include "support/TextFormat.h"

#include <algorithm>

AuxParamGroup::AuxParamGroup() : ConfigGroup("Parámetros auxiliares") {}

std::unique_ptr<ConfigItem> AuxParamGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new AuxParamGroup(*this));
}

void AuxParamGroup::AddRange(int bank, int first, int count)
{
    const Range range{bank, first, count};
    // Only an identical range is skipped; one that merely overlaps a listed range still adds all
    // its addresses.
    if (std::find(m_ranges.begin(), m_ranges.end(), range) != m_ranges.end()) {
        return;
    }
    m_ranges.push_back(range);
    // Bank 2, first 83, count 3 adds "2:083", "2:084" and "2:085".
    for (int address = first; address < first + count; ++address) {
        Add<ConfigInt>(ParamName(bank, address), kDefaultValue, 0, kMaxValue);
    }
}

void AuxParamGroup::ApplyDefinitionDefaults(const ProgramDefinition& definition)
{
    // Reaches only children that already exist, so ranges must be added first.
    for (int i = 0; i < ChildCount(); ++i) {
        if (auto* param = ChildAs<ConfigInt>(i)) {
            param->SetDefault(definition.AuxDefault(param->Name()));
            param->SetDefaultLink(nullptr);
        }
    }
}

std::string AuxParamGroup::ParamName(int bank, int address)
{
    return StrPrintf("%d:%03d", bank, address);
}
