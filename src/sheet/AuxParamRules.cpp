/*
 * Links the auxiliary-parameter table of the definition to the rows, dialogs and check boxes that
 * edit it. Rows pair a table entry with the group's node, and their definition index is what the
 * bit-name queries expect back. The two bit conversions are inverses for values from 0 to 255.
 */
#include "sheet/AuxParamRules.h"

#include "model/AuxParamGroup.h"
#include "model/ConfigInt.h"
#include "model/ProgramDefinition.h"
#include "support/TextFormat.h"

namespace {

const ProgramDefinition::AuxParam* AuxAt(const ProgramDefinition& definition, int index)
{
    const auto& table = definition.AuxParams();
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) {
        return nullptr;
    }
    return &table[static_cast<std::size_t>(index)];
}

} // namespace

std::vector<AuxParamRow> AuxParamRows(const ProgramDefinition& definition, const AuxParamGroup& group)
{
    std::vector<AuxParamRow> rows;
    const auto& table = definition.AuxParams();
    for (std::size_t k = 0; k < table.size(); ++k) {
        // The cast also skips a child that is not an integer. Skipped entries make row numbers and
        // table positions differ: without entry 1, the second row carries index 2.
        auto* parameter = dynamic_cast<ConfigInt*>(group.FindChild(table[k].keyName));
        if (!parameter) {
            continue;
        }
        rows.push_back(AuxParamRow{static_cast<int>(k), table[k].displayName, parameter});
    }
    return rows;
}

int AuxBitWeight(int bit)
{
    return 1 << bit;
}

AuxBits AuxBitsOfValue(int value)
{
    AuxBits bits{};
    for (int k = 0; k < kAuxBitCount; ++k) {
        // Value 5 checks boxes 0 and 2. Higher bits are dropped, so 261 (256 + 5) checks the same
        // boxes and converts back to 5.
        bits[static_cast<std::size_t>(k)] = (value & AuxBitWeight(k)) != 0;
    }
    return bits;
}

int AuxValueOfBits(const AuxBits& bits)
{
    int value = 0;
    for (int k = 0; k < kAuxBitCount; ++k) {
        if (bits[static_cast<std::size_t>(k)]) {
            value += AuxBitWeight(k);
        }
    }
    return value;
}

AuxEditDialog ChooseAuxEditDialog(std::size_t selectedRows, bool firstHasBitNames)
{
    if (selectedRows == 0) {
        return AuxEditDialog::None;
    }
    return selectedRows == 1 && firstHasBitNames ? AuxEditDialog::Bits : AuxEditDialog::Value;
}

bool AuxHasBitNames(const ProgramDefinition& definition, int definitionIndex)
{
    const auto* param = AuxAt(definition, definitionIndex);
    return param && param->isBits;
}

std::string AuxBitCaption(const ProgramDefinition& definition, int definitionIndex, int bit)
{
    const auto* param = AuxAt(definition, definitionIndex);
    // The bit is checked before it indexes the names; whatever fails here, or has an empty name,
    // gets the numbered caption.
    if (param && param->isBits && bit >= 0 && bit < kAuxBitCount) {
        const std::string& name = param->bitNames[static_cast<std::size_t>(bit)];
        if (!name.empty()) {
            return name;
        }
    }
    return StrPrintf("Bit %d", bit);
}
