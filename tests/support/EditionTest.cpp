/*
 * Pins the rules that tie an edition to its file extension, names, file filters and range of
 * version numbers. The tests are mostly tables of input and expected result, with values just
 * outside the valid ranges beside the valid ones. The running edition is state shared by the whole
 * process; the test that changes it puts the old value back.
 */
#include "support/Edition.h"

#include <gtest/gtest.h>

TEST(Edition, FromExtension)
{
    struct Case
    {
        const char* extension;
        Edition expected;
    };
    const Case cases[] = {
        {"o73", Edition::BAS},  {"e73", Edition::BAS},  {"a73", Edition::HV},
        {"d73", Edition::MDX},  {"A73", Edition::None}, // the first letter is compared case-sensitively
        {"73", Edition::None},  {"o7", Edition::None},  {"o735", Edition::None},
        {"x73", Edition::None}, {"o83", Edition::None}, {"", Edition::None},
    };
    // Two extensions, "o73" and "e73", lead to BAS. The text must be exactly three characters
    // long: both "o7" and "o735" give None, as does the right letter with other digits.
    for (const Case& c : cases) {
        EXPECT_EQ(EditionFromExtension(c.extension), c.expected) << c.extension;
    }
}

TEST(Edition, NamesFilesAndTitles)
{
    EXPECT_EQ(EditionName(Edition::BAS), "BAS");
    EXPECT_EQ(EditionName(Edition::HV), "HV");
    EXPECT_EQ(EditionName(Edition::MDX), "MDX");
    EXPECT_EQ(EditionName(Edition::None), "??");
    EXPECT_EQ(EditionName(static_cast<Edition>(7)), "??");
    EXPECT_EQ(EditionDefinitionFileName(Edition::HV), "vtx73-hv.cfg");
    EXPECT_EQ(EditionDefinitionFileName(static_cast<Edition>(4)), "??");
    EXPECT_EQ(EditionJobExtension(Edition::MDX), ".d73");
    EXPECT_EQ(EditionTitleSuffix(Edition::BAS), "");
    EXPECT_EQ(EditionTitleSuffix(Edition::HV), "-HV");
}

TEST(Edition, ModelNames)
{
    EXPECT_EQ(ModelName(1), "LMR73QA");
    EXPECT_EQ(ModelName(4), "LMR73QC+");
    EXPECT_EQ(ModelName(5), "LMR73QD");
    // Models run from 1 to 5. Numbers on either side get the bare family name, and IsLaterModel
    // accepts 3 to 5 but not 6.
    EXPECT_EQ(ModelName(0), "LMR73");
    EXPECT_EQ(ModelName(6), "LMR73");
    EXPECT_FALSE(IsLaterModel(2));
    EXPECT_TRUE(IsLaterModel(3));
    EXPECT_TRUE(IsLaterModel(5));
    EXPECT_FALSE(IsLaterModel(6));
}

TEST(Edition, VersionTable)
{
    struct Case
    {
        int major;
        Edition edition;
        int model;
        bool fitsBas, fitsHv, fitsMdx;
    };
    const Case cases[] = {
        {5, Edition::None, 1, true, true, true},     {10, Edition::BAS, 1, true, false, false},
        {16, Edition::BAS, 0, true, false, false},   {17, Edition::BAS, 5, true, false, false},
        {25, Edition::HV, 2, false, true, false},    {27, Edition::HV, 5, false, true, false},
        {30, Edition::MDX, 1, false, false, true},   {36, Edition::MDX, 0, false, false, true},
        {55, Edition::HV, 2, false, true, false},    {56, Edition::HV, 0, false, true, false},
        {11, Edition::None, 0, false, false, false}, {57, Edition::None, 0, false, false, false},
        {0, Edition::None, 0, false, false, false},
    };
    // In the table the tens of a version select the edition and the units the model: 27 is HV,
    // model 5. A units digit of 6 still fits its edition but has model 0, as 16, 36 and 56 show.
    // Version 5 belongs to no edition and yet fits the three of them, while 0, 11 and 57 fit none.
    for (const Case& c : cases) {
        EXPECT_EQ(EditionOfVersion(c.major), c.edition) << c.major;
        EXPECT_EQ(ModelOfVersion(c.major), c.model) << c.major;
        EXPECT_EQ(VersionFitsEdition(Edition::BAS, c.major), c.fitsBas) << c.major;
        EXPECT_EQ(VersionFitsEdition(Edition::HV, c.major), c.fitsHv) << c.major;
        EXPECT_EQ(VersionFitsEdition(Edition::MDX, c.major), c.fitsMdx) << c.major;
        EXPECT_FALSE(VersionFitsEdition(Edition::None, c.major));
    }
}

TEST(Edition, RunningEditionDecidesVersionFit)
{
    // The overload without an edition argument uses the running edition. It is saved here and
    // restored at the end so that other tests in the process see what they expect.
    Edition before = RunningEdition();
    SetRunningEdition(Edition::MDX);
    EXPECT_TRUE(VersionFitsEdition(35));
    EXPECT_FALSE(VersionFitsEdition(15));
    SetRunningEdition(before);
}

TEST(Edition, FileFilters)
{
    auto bas = EditionFileFilter(Edition::BAS);
    // The edition's own format comes first and the "*.o73" entry second. Code that picks a filter
    // by position depends on this order.
    ASSERT_EQ(bas.size(), 2u);
    EXPECT_EQ(bas[0].description, "Configuración LMR73 BAS (*.e73)");
    EXPECT_EQ(bas[0].pattern, "*.e73");
    EXPECT_EQ(bas[1].description, "Configuración Z73 (*.o73)");
    auto hv = EditionFileFilter(Edition::HV);
    EXPECT_EQ(hv[1].description, "Configuración Z73-HV (*.o73)");
    EXPECT_EQ(EditionFileFilter(Edition::MDX)[0].pattern, "*.d73");
    EXPECT_TRUE(EditionFileFilter(Edition::None).empty());
}

TEST(Edition, FileNameTakesTheEditionExtension)
{
    EXPECT_EQ(EditionFileName(Edition::HV, "/home/tec/obras/Obra 00005.o73"),
              "/home/tec/obras/Obra 00005.a73");
    // The flags choose which parts of the path come back. The program name has no extension, so
    // the edition's one is added. Without PathExtension, as in the next call, nothing is added and
    // the folder keeps its final slash.
    EXPECT_EQ(EditionFileName(Edition::BAS, "/opt/vtx73/bin/vtx73", PathBaseName | PathExtension),
              "vtx73.e73");
    EXPECT_EQ(EditionFileName(Edition::MDX, "/opt/vtx73/bin/vtx73", PathDrive | PathDirectory),
              "/opt/vtx73/bin/");
    EXPECT_EQ(EditionFileName(Edition::MDX, "a.b/obra", PathAll), "a.b/obra.d73"); // a dot in a folder name
}
