#pragma once

// The rules of the auxiliary-parameter list: its rows, which dialog edits the selected rows, and the
// value the "Bits" dialog stands for. Plain C++ only.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

class AuxParamGroup;
class ConfigInt;
class ProgramDefinition;

/// The number of boxes of the "Bits" dialog, one per bit of a byte.
inline constexpr int kAuxBitCount = 8;

/// The boxes of the "Bits" dialog, element k for bit k.
using AuxBits = std::array<bool, kAuxBitCount>;

/// One row of the auxiliary list: the definition's parameter and the working copy's value it shows.
struct AuxParamRow
{
    /// The parameter's position in the definition's auxiliary table.
    int definitionIndex = 0;
    std::string displayName;
    ConfigInt* parameter = nullptr;
};

/// One row per auxiliary parameter of the definition, in the definition's order, whose key name the
/// group holds (a parameter the group lacks has nothing to show or store, so it has no row).
std::vector<AuxParamRow> AuxParamRows(const ProgramDefinition& definition, const AuxParamGroup& group);

/// The weight of bit k: 2 to the power k.
int AuxBitWeight(int bit);

/// The boxes checked for a value: box k is checked when the value has bit k set.
AuxBits AuxBitsOfValue(int value);

/// The value the boxes stand for: the sum of the weights of the checked boxes.
int AuxValueOfBits(const AuxBits& bits);

/// The dialog that edits the selected rows of the auxiliary list.
enum class AuxEditDialog
{
    /// No row is selected: nothing opens.
    None,
    /// "Bits": one check box per bit, for exactly one row whose parameter has bit names.
    Bits,
    /// "Parámetros auxiliares": one value from 0 to 255 stored in every selected row.
    Value,
};

/// Exactly one selected row whose definition parameter has bit names gives Bits; any other selection
/// gives Value (None when nothing is selected).
AuxEditDialog ChooseAuxEditDialog(std::size_t selectedRows, bool firstHasBitNames);

/// Whether the definition gives bit names for its auxiliary parameter at `definitionIndex`.
bool AuxHasBitNames(const ProgramDefinition& definition, int definitionIndex);

/// The caption of box `bit` for the definition's parameter at `definitionIndex`: the definition's bit
/// name, or "Bit %d" with the bit's number when it gives none.
std::string AuxBitCaption(const ProgramDefinition& definition, int definitionIndex, int bit);
