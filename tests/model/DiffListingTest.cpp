// The differences of two configurations as the tool prints them and the desktop shows and exports them,
// and the part of a job that its installation uses.

#include "JobSchemaFixture.h"

#include "model/ConfigBool.h"
#include "model/ConfigDiff.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/DiffListing.h"
#include "model/GeneralConfig.h"
#include "model/JobInUse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Side = ConfigDiff::Side;

// Feeds hand-made differences to DiffListing one at a time, so the formatting is checked without
// comparing two trees. Quoting depends on the kind: texts get quotes, which makes the trailing
// space in "Torre Sur " visible, while numbers and SI/NO stay bare.
TEST(DiffListingTest, RowsShowTextsQuotedAndTheMissingSideAsDashes)
{
    const struct
    {
        ConfigDiff::Difference difference;
        DiffListing::Row row;
    } cases[] = {
        {{"A\\Nombre", ConfigKind::Text, Side::Both, "Torre Sur ", "Torre Sur"},
         {"A\\Nombre", "\"Torre Sur \"", "\"Torre Sur\""}},
        {{"A\\Paradas", ConfigKind::Int, Side::Both, "16", "-3"}, {"A\\Paradas", "16", "-3"}},
        {{"A\\Activo", ConfigKind::Bool, Side::Both, "SI", "NO"}, {"A\\Activo", "SI", "NO"}},
        // An empty text is still a value: only a missing item shows "--".
        {{"A\\Vacío", ConfigKind::Text, Side::LeftOnly, "", ""}, {"A\\Vacío", "\"\"", "--"}},
        {{"A\\Cabina\\5\\Piso", ConfigKind::Int, Side::RightOnly, "", "7"},
         {"A\\Cabina\\5\\Piso", "--", "7"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difference.path);
        const DiffListing listing(std::vector<ConfigDiff::Difference>{c.difference});
        ASSERT_EQ(listing.Rows().size(), 1u);
        EXPECT_EQ(listing.Rows()[0].path, c.row.path);
        EXPECT_EQ(listing.Rows()[0].left, c.row.left);
        EXPECT_EQ(listing.Rows()[0].right, c.row.right);
        // The printed form is the same three columns joined by tabs, with a newline after the row.
        EXPECT_EQ(listing.Text(), c.row.path + "\t" + c.row.left + "\t" + c.row.right + "\n");
    }
}

// Json starts from the raw strings of the difference and types them by kind: "SI" becomes true,
// "-4" a bare number, and the side that lacks the item null instead of the "--" of the rows.
TEST(DiffListingTest, JsonTypesTheValuesAndEscapesTheNames)
{
    const DiffListing listing(std::vector<ConfigDiff::Difference>{
        {"Obra\\Nombre", ConfigKind::Text, Side::Both, "Dice \"hola\"\t", "Año"},
        {"Obra\\Activo", ConfigKind::Bool, Side::Both, "SI", "NO"},
        {"Obra\\Paradas", ConfigKind::Int, Side::LeftOnly, "-4", ""},
    });
    // Backslashes are doubled in the file names as well as in the paths, since both go into JSON
    // strings. The ñ of "Año" passes through without an escape.
    EXPECT_EQ(
        listing.Json("a.e73", "b\\c.e73"),
        "{\"equal\": false, \"left\": \"a.e73\", \"right\": \"b\\\\c.e73\", \"count\": 3, \"differences\": "
        "[\n"
        "  {\"path\": \"Obra\\\\Nombre\", \"kind\": \"text\", \"left\": \"Dice \\\"hola\\\"\\t\", \"right\": "
        "\"Año\"},\n"
        "  {\"path\": \"Obra\\\\Activo\", \"kind\": \"bool\", \"left\": true, \"right\": false},\n"
        "  {\"path\": \"Obra\\\\Paradas\", \"kind\": \"int\", \"left\": -4, \"right\": null}\n"
        "]}\n");

    // No differences still gives a complete JSON object, whereas the text form is empty.
    const DiffListing equal(std::vector<ConfigDiff::Difference>{});
    EXPECT_TRUE(equal.IsEmpty());
    EXPECT_EQ(equal.Text(), "");
    EXPECT_EQ(equal.Json("x", "y"),
              "{\"equal\": true, \"left\": \"x\", \"right\": \"y\", \"count\": 0, \"differences\": []}\n");
    EXPECT_EQ(JsonQuoted(std::string("a\x01"
                                     "b\n",
                                     4)),
              "\"a\\u0001b\\n\"");
}

// The definition is declared before the job because members are initialised in declaration order
// and the tree is built from it.
class JobInUseTest : public ::testing::Test
{
protected:
    ProgramDefinition m_definition = MakeDefinition(kFullProfile);
    std::unique_ptr<JobConfig> m_job = BuildJobTree(Edition::BAS, m_definition);

    // Link runs after the three values are set, so it works with the new counts.
    void SetInstallation(int cars, int stops, bool coordinator)
    {
        GeneralConfig& general = m_job->General();
        general.CarCount().SetValue(cars);
        general.StopCount().SetValue(stops);
        general.WithCoordinator().SetValue(coordinator);
        m_job->Link();
    }

    // Gives -1 for a path that is absent or names a value, so a group that was left out can't pass
    // for one without children.
    static int Count(const ConfigGroup& root, const std::string& path)
    {
        const auto* group = dynamic_cast<const ConfigGroup*>(FindByPath(root, path));
        return group ? group->ChildCount() : -1;
    }
};

TEST_F(JobInUseTest, LeavesOutTheCarsStopsAndCoordinatorNotInUse)
{
    SetInstallation(2, 5, false);
    const std::unique_ptr<ConfigGroup> used = InUseCopy(*m_job);
    EXPECT_EQ(used->FullName(), kRoot);
    EXPECT_EQ(Count(*used, kGeneral + "\\Cabina"), 2);
    EXPECT_EQ(Count(*used, kGeneral + "\\Nombre de parada"), 5);
    EXPECT_EQ(Count(*used, kCars), 2);
    // Lists inside a car are cut to the stop count too. Index 1 is the second and last car in use,
    // as indices start at 0.
    EXPECT_EQ(Count(*used, kCars + "\\1\\Accesos habilitados"), 5);
    EXPECT_EQ(Count(*used, kCars + "\\1\\Llamadas eliminadas - funcionamiento aislado"), 5);
    EXPECT_EQ(FindByPath(*used, kCoordinator), nullptr);
    // Lists of another length are whole: six stations, however many cars.
    EXPECT_EQ(Count(*used, kGeneral + "\\Estación"), Count(*m_job, kGeneral + "\\Estación"));
    // The values keep their full names and their values.
    m_job->General().StopName(4).SetValue("PB");
    // A new copy is taken because the first was made before the stop was renamed. Index 4 is the
    // last of the five stops in use.
    const std::unique_ptr<ConfigGroup> again = InUseCopy(*m_job);
    const ConfigItem* name = FindByPath(*again, kGeneral + "\\Nombre de parada\\4");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->FullName(), kGeneral + "\\Nombre de parada\\4");
    EXPECT_EQ(static_cast<const ConfigText*>(name)->Value(), "PB");

    // With the largest counts, six cars and forty stops, nothing is cut from these lists.
    SetInstallation(6, 40, true);
    const std::unique_ptr<ConfigGroup> all = InUseCopy(*m_job);
    EXPECT_EQ(Count(*all, kCars), 6);
    EXPECT_EQ(Count(*all, kCoordinator + "\\Llamadas eliminadas"), 40);
}

// Both trees start equal and then get different car counts, 2 and 3, so the third car is in use on
// the right side only.
TEST_F(JobInUseTest, ACarOneJobHasAndTheOtherNotIsOneSided)
{
    SetInstallation(2, 8, true);
    std::unique_ptr<JobConfig> other = BuildJobTree(Edition::BAS, m_definition);
    other->CopyValue(*m_job);
    other->General().CarCount().SetValue(3);
    other->Link();
    // A value of a car the job does not use differs in the trees, but not in what the jobs use.
    static_cast<ConfigInt*>(FindByPath(*other, kCars + "\\5\\Velocidad de la cabina"))->SetValue(2);

    // The two copies are temporaries destroyed at the end of this statement, so the listing has to
    // hold its own strings for the checks below.
    const DiffListing listing{ConfigDiff(*InUseCopy(*m_job), *InUseCopy(*other))};
    ASSERT_FALSE(listing.IsEmpty());
    // The car count stands before the per-car lists in the tree, so it gives the first row.
    EXPECT_EQ(listing.Rows()[0].path, kGeneral + "\\Cantidad de cabinas");
    EXPECT_EQ(listing.Rows()[0].left, "2");
    EXPECT_EQ(listing.Rows()[0].right, "3");
    int carThree = 0;
    for (const DiffListing::Row& row : listing.Rows()) {
        // rfind with position 0 is a prefix test. Index 2 is the third car, which appears both
        // under the general settings and among the controllers. The closing backslash keeps the
        // match to items inside that car.
        if (row.path.rfind(kCars + "\\2\\", 0) == 0 || row.path.rfind(kGeneral + "\\Cabina\\2\\", 0) == 0) {
            ++carThree;
            EXPECT_EQ(row.left, DiffListing::kMissing) << row.path;
            EXPECT_NE(row.right, DiffListing::kMissing) << row.path;
        }
        EXPECT_EQ(row.path.find(kCars + "\\5\\"), std::string::npos) << row.path;
    }
    // Guards against a loop that matched nothing. Eight stops with two door flags already give 16
    // rows for the third car.
    EXPECT_GT(carThree, 10);
}

} // namespace
