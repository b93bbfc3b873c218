/*
 * Checks the rules for editing auxiliary parameters: packing eight check boxes into one number and
 * back, choosing a dialog for the selection, listing the rows of a parameter group and captioning
 * the bits. The first two tests work on plain values, while the row and caption tests read the BAS
 * definition supplied by the fixture. A row's definition index is what ties an entry of the
 * definition to the job's parameter with the same key name. The last test loads a small definition
 * text of its own, so that it can leave bit names out.
 */
#include "SheetFixture.h"

#include "model/AuxParamGroup.h"
#include "model/CarControllerConfig.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "sheet/AuxParamRules.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(AuxParamRulesTest, BitsDialogValueIsTheSumOfTheCheckedWeights)
{
    struct Case
    {
        AuxBits bits;
        int value;
    };
    // Box k weighs 2 to the power k, with box 0 written first: the fourth case checks boxes 0, 2
    // and 5, so 1 + 4 + 32 = 37, and 254 is everything except box 0.
    const Case cases[] = {
        {{false, false, false, false, false, false, false, false}, 0},
        {{true, false, false, false, false, false, false, false}, 1},
        {{false, false, false, false, false, false, false, true}, 128},
        {{true, false, true, false, false, true, false, false}, 37},
        {{false, true, true, true, true, true, true, true}, 254},
        {{true, true, true, true, true, true, true, true}, 255},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AuxValueOfBits(c.bits), c.value);
        EXPECT_EQ(AuxBitsOfValue(c.value), c.bits) << c.value;
    }
    // Every byte survives the round trip through the boxes.
    for (int value = 0; value <= 255; ++value) {
        ASSERT_EQ(AuxValueOfBits(AuxBitsOfValue(value)), value);
    }
    EXPECT_EQ(AuxBitWeight(0), 1);
    EXPECT_EQ(AuxBitWeight(7), 128);
}

TEST(AuxParamRulesTest, BitsOnlyForExactlyOneRowWithBitNames)
{
    // The row count decides before the bit names do: no rows give no dialog whatever the flag
    // says, and two rows get the value dialog even when bit names exist.
    EXPECT_EQ(ChooseAuxEditDialog(0, true), AuxEditDialog::None);
    EXPECT_EQ(ChooseAuxEditDialog(0, false), AuxEditDialog::None);
    EXPECT_EQ(ChooseAuxEditDialog(1, true), AuxEditDialog::Bits);
    EXPECT_EQ(ChooseAuxEditDialog(1, false), AuxEditDialog::Value);
    EXPECT_EQ(ChooseAuxEditDialog(2, true), AuxEditDialog::Value);
    EXPECT_EQ(ChooseAuxEditDialog(17, false), AuxEditDialog::Value);
}

TEST(AuxParamRulesTest, RowsAreTheDefinitionsParametersTheGroupHolds)
{
    const ProgramDefinition& definition = SheetDefinition(Edition::BAS);
    auto job = SheetJob(Edition::BAS);

    const auto carRows = AuxParamRows(definition, job->CarController(2).AuxParams());
    const auto coordinatorRows = AuxParamRows(definition, job->Coordinator().AuxParams());
    ASSERT_FALSE(carRows.empty());
    ASSERT_FALSE(coordinatorRows.empty());
    // Car and coordinator rows together must account for the whole definition, so a parameter
    // dropped from both groups or listed in both upsets the sum.
    EXPECT_EQ(carRows.size() + coordinatorRows.size(), static_cast<std::size_t>(definition.AuxCount()));

    // Starting at -1 lets index 0 pass the strict comparison, which also rules out a repeated row.
    int previous = -1;
    for (const AuxParamRow& row : carRows) {
        EXPECT_GT(row.definitionIndex, previous); // the definition's order
        previous = row.definitionIndex;
        const auto& param = definition.AuxParams()[static_cast<std::size_t>(row.definitionIndex)];
        EXPECT_EQ(row.displayName, param.displayName);
        ASSERT_NE(row.parameter, nullptr);
        EXPECT_EQ(row.parameter->Name(), param.keyName);
        // The row points at the group's own parameter object rather than a copy, so the job has to
        // outlive the rows.
        EXPECT_EQ(job->CarController(2).AuxParams().FindChild(param.keyName), row.parameter);
    }
}

TEST(AuxParamRulesTest, BitCaptionsFromTheDefinitionOrBitNumber)
{
    const ProgramDefinition& definition = SheetDefinition(Edition::BAS);
    int withBits = -1;
    int withoutBits = -1;
    // Keeps the last parameter of each kind. An index still at -1 means that kind is absent, which
    // the assertions catch before it is used to subscript.
    for (int k = 0; k < definition.AuxCount(); ++k) {
        (definition.AuxParams()[static_cast<std::size_t>(k)].isBits ? withBits : withoutBits) = k;
    }
    ASSERT_GE(withBits, 0);
    ASSERT_GE(withoutBits, 0);

    EXPECT_TRUE(AuxHasBitNames(definition, withBits));
    EXPECT_FALSE(AuxHasBitNames(definition, withoutBits));
    // One past the end and -1 are answered with false instead of being looked up.
    EXPECT_FALSE(AuxHasBitNames(definition, definition.AuxCount()));
    EXPECT_FALSE(AuxHasBitNames(definition, -1));

    const auto& param = definition.AuxParams()[static_cast<std::size_t>(withBits)];
    for (int b = 0; b < kAuxBitCount; ++b) {
        EXPECT_EQ(AuxBitCaption(definition, withBits, b), param.bitNames[static_cast<std::size_t>(b)]);
        EXPECT_EQ(AuxBitCaption(definition, withoutBits, b), "Bit " + std::to_string(b));
    }
}

TEST(AuxParamRulesTest, EmptyBitNameFallsBackToTheBitsNumber)
{
    ProgramDefinition definition(Edition::BAS);
    definition.LoadFromPlainText("[ParamAux - NombreBase]\n000=Opciones\n"
                                 "[ParamAux - Nombre]\n000=2:083\n"
                                 "[ParamAux - Binario]\n000=1\n"
                                 "[ParamAux - 000 - Bits]\n000=Primero\n007=Ultimo\n");
    // Six of the eight bits have no name here, yet the parameter still counts as having bit names;
    // only the caption of a nameless bit falls back.
    ASSERT_EQ(definition.AuxCount(), 1);
    ASSERT_TRUE(AuxHasBitNames(definition, 0));
    EXPECT_EQ(AuxBitCaption(definition, 0, 0), "Primero");
    EXPECT_EQ(AuxBitCaption(definition, 0, 3), "Bit 3");
    EXPECT_EQ(AuxBitCaption(definition, 0, 7), "Ultimo");
}

} // namespace
