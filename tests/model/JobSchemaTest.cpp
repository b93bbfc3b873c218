/*
 * Builds whole job trees from a program definition and checks the rules that tie their nodes
 * together, for the selectable editions or a chosen one. A test sets values with SetValue, then
 * lets Link, CopyValue, Validate or Serialize act on the tree and compares values, limits and
 * change marks. Link applies the rules between groups again, so a derived value is right only
 * after it has run. A tree keeps its definition by address, which is why the tests create the
 * definition first and let it outlive the tree and its clones.
 */
#include "JobSchemaFixture.h"
#include "MapArchive.h"

#include "model/AdvancedGroup.h"
#include "model/AuxParamGroup.h"
#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/CoordinatorConfig.h"
#include "model/DoorGroup.h"
#include "model/GeneralConfig.h"
#include "model/OutputsGroup.h"
#include "model/StationGroup.h"
#include "model/StationsGroup.h"
#include "model/TimesGroup.h"
#include "support/StringTable.h"

// Car 1's function depends on the car count: one car gives 2, two cars give 3, and three or six
// give 1. The other cars have function 1 whatever the count.
TEST_F(JobSchemaTest, FunctionFollowsTheNumberOfCarsWithoutMarkingChanges)
{
    struct Case
    {
        int cars;
        int firstFunction;
    };
    // The last two rows share a result, which shows that the special functions end at two cars.
    const Case cases[] = {{1, 2}, {2, 3}, {3, 1}, {6, 1}};
    for (Edition edition : kSelectableEditions) {
        for (const Case& c : cases) {
            auto root = BuildJobTree(edition, m_plain);
            // Through the property sheet's way: edit a copy, copy it back (the root links after copying).
            auto copy = root->Clone();
            auto& edited = dynamic_cast<JobConfig&>(*copy);
            // Must be worked out before CopyValue, which overwrites the root's count. An edition
            // may start with the very count of the case, as BAS does with three cars, and then
            // nothing differs and the copy counts 0.
            const bool differs = c.cars != root->General().CarCount().Value();
            edited.General().CarCount().SetValue(c.cars);
            EXPECT_EQ(root->CopyValue(edited), differs ? 1 : 0); // the links' own settings are not counted
            // The six controllers exist whatever the count is, so the ones beyond it are checked
            // too.
            for (int i = 1; i <= 6; ++i) {
                const CarControllerConfig& car = root->CarController(i);
                EXPECT_EQ(car.CarNumber().Value(), i);
                EXPECT_EQ(car.Function().Value(), i == 1 ? c.firstFunction : 1)
                    << c.cars << " cars, car " << i;
                // Values written by the links are derived, not entered, so they must not mark the
                // job as changed.
                EXPECT_FALSE(car.CarNumber().IsChanged());
                EXPECT_FALSE(car.Function().IsChanged()) << c.cars << " cars, car " << i;
            }
        }
    }
}

// Wrong numbers and functions are planted in two controllers. Link has to rebuild them from the
// controller's position and the car count, not from what it finds there.
TEST_F(JobSchemaTest, LinkRestoresCarNumbersAndFunctions)
{
    auto root = BuildJobTree(Edition::BAS, m_plain);
    root->General().CarCount().SetValue(2);
    root->CarController(4).CarNumber().SetValue(1);
    root->CarController(4).Function().ChangeValue(3);
    root->CarController(1).Function().ChangeValue(2);
    root->Link();
    EXPECT_EQ(root->CarController(4).CarNumber().Value(), 4);
    EXPECT_EQ(root->CarController(4).Function().Value(), 1);
    // Two cars give car 1 function 3, so neither the planted 2 nor the starting value can pass
    // here.
    EXPECT_EQ(root->CarController(1).Function().Value(), 3);
    EXPECT_FALSE(root->IsChanged());
}

// The shafts and stations of the general settings take their upper limit from the stop count
// through a link, while the controller's own station has a fixed limit of 40. The value 12 is put
// in both kinds, so lowering the count to 10 separates them.
TEST_F(JobSchemaTest, StopLimitsFollowTheNumberOfStops)
{
    auto root = BuildJobTree(Edition::BAS, m_plain);
    GeneralConfig& general = root->General();
    StationGroup& standalone = root->CarController(1).Stations().Standalone();
    general.Shaft(2).FirstStop().SetValue(12);
    general.Shaft(2).LastStop().SetValue(12);
    general.Station(4).FirstStop().SetValue(12);
    general.Station(4).ZoneWidth().SetValue(12);
    standalone.FirstStop().SetValue(12);
    standalone.ZoneWidth().SetValue(12);
    // A BAS job starts with 16 stops, so 12 is in range everywhere.
    EXPECT_TRUE(root->IsValid());

    general.StopCount().SetValue(10);
    EXPECT_FALSE(general.Shaft(2).FirstStop().IsValid());
    EXPECT_FALSE(general.Shaft(2).LastStop().IsValid());
    EXPECT_FALSE(general.Station(4).FirstStop().IsValid());
    EXPECT_FALSE(general.Station(4).ZoneWidth().IsValid());
    // Lowering the count only makes the value invalid; it is neither cut to 10 nor reset until
    // Validate is asked to correct it.
    EXPECT_EQ(general.Shaft(2).FirstStop().Value(), 12);
    // Nodes whose values were not touched by the test follow the new limit as well.
    EXPECT_EQ(general.Station(0).FirstStop().EffectiveMaximum(), 10);
    EXPECT_EQ(general.Shaft(5).LastStop().EffectiveMaximum(), 10);
    // The car controller's own station keeps fixed limits.
    EXPECT_TRUE(standalone.FirstStop().IsValid());
    EXPECT_TRUE(standalone.ZoneWidth().IsValid());
    EXPECT_EQ(standalone.FirstStop().EffectiveMaximum(), 40);
    EXPECT_EQ(standalone.FirstStop().MaximumLink(), nullptr);
    EXPECT_EQ(root->CarController(1).Stations().PrimaryEmergency().EffectiveMaximum(), 40);

    ErrorReport report;
    // With true as its second argument, Validate also replaces invalid values, so the checks on
    // the stale 12 have to come before this call. Afterwards the shaft's first stop is 1, and the
    // standalone station, valid all along, still has 12.
    EXPECT_FALSE(root->Validate(&report, true));
    EXPECT_EQ(report.Count(), 8);
    EXPECT_EQ(general.Shaft(2).FirstStop().Value(), 1);
    EXPECT_EQ(standalone.FirstStop().Value(), 12);
}

// Follows one child through building, cloning and resetting. Names are made from a range: group 2,
// first number 83 and 17 entries run from "2:083" to "2:099", because 83 + 17 - 1 = 99.
TEST_F(JobSchemaTest, AuxiliaryParameters)
{
    auto root = BuildJobTree(Edition::BAS, m_full);
    AuxParamGroup& coordinator = root->Coordinator().AuxParams();
    AuxParamGroup& car = root->CarController(3).AuxParams();
    ASSERT_EQ(car.ChildCount(), 17);
    EXPECT_EQ(car.Child(0)->Name(), "2:083");
    EXPECT_EQ(car.Child(16)->Name(), "2:099");
    ASSERT_EQ(coordinator.ChildCount(), 9);
    EXPECT_EQ(coordinator.Child(0)->Name(), "2:144");
    EXPECT_EQ(coordinator.Child(8)->Name(), "2:152");
    EXPECT_EQ(car.Ranges(), (std::vector<AuxParamGroup::Range>{{2, 83, 17}}));

    // The car controller's defaults come from the definition; the values stay 255 until a reset.
    auto& listed = car.ChildRef<ConfigInt>(2);
    // Index 2 in a range starting at 83 is number 85, the one for which the full test definition
    // lists the value 7. Its neighbour at index 3 is not listed and shows the fallback of 255.
    ASSERT_EQ(listed.Name(), "2:085");
    EXPECT_EQ(listed.Default(), 7);
    EXPECT_EQ(listed.Value(), 255);
    EXPECT_EQ(car.ChildRef<ConfigInt>(3).Default(), 255);
    // The coordinator's keep 255 even where the definition lists a value.
    EXPECT_EQ(coordinator.ChildRef<ConfigInt>(0).Default(), 255);

    // Cloned before the reset, so the later check of the clone's default shows that defaults taken
    // from the definition travel with a copy.
    auto clone = root->Clone();
    root->ResetToDefault();
    EXPECT_EQ(listed.Value(), 7);
    EXPECT_EQ(car.ChildRef<ConfigInt>(3).Value(), 255);
    EXPECT_EQ(coordinator.ChildRef<ConfigInt>(0).Value(), 255);
    auto& clonedCar = dynamic_cast<JobConfig&>(*clone).CarController(3).AuxParams();
    EXPECT_EQ(clonedCar.ChildRef<ConfigInt>(2).Default(), 7);
    EXPECT_EQ(clonedCar.Ranges(), car.Ranges());

    // A range already listed adds nothing; another one appends.
    car.AddRange(2, 83, 17);
    EXPECT_EQ(car.ChildCount(), 17);
    // New children go behind the existing 17, at indexes 17 and 18, so earlier indexes keep their
    // meaning.
    car.AddRange(1, 5, 2);
    ASSERT_EQ(car.ChildCount(), 19);
    EXPECT_EQ(car.Child(17)->Name(), "1:005");
    EXPECT_EQ(car.Child(18)->Name(), "1:006");
}

// A default can come from a link to another node or from the definition, and applying the
// definition has to remove the link. The source holds 9, so 255 on the first child proves that the
// link no longer decides.
TEST_F(JobSchemaTest, AuxDefaultDropsADefaultLink)
{
    AuxParamGroup group;
    // Gives "2:084", which the definition does not list, and "2:085", which it lists with 7.
    group.AddRange(2, 84, 2);
    ConfigInt source("fuente", 9, 0, 255);
    group.ChildRef<ConfigInt>(0).SetDefaultLink(&source);
    group.ApplyDefinitionDefaults(m_full);
    EXPECT_EQ(group.ChildRef<ConfigInt>(0).DefaultLink(), nullptr);
    EXPECT_EQ(group.ChildRef<ConfigInt>(0).EffectiveDefault(), 255);
    EXPECT_EQ(group.ChildRef<ConfigInt>(1).EffectiveDefault(), 7);
}

// The children of the times group are created from the definition, so their number, names, limits
// and units change with it.
TEST_F(JobSchemaTest, TimesComeFromTheDefinition)
{
    // Has a screen code but no time sections, so the group stays empty, and an empty group must
    // still count as valid.
    const ProgramDefinition none = MakeDefinition("[SPantalla - PAS]\r\n000=A\r\n");
    auto empty = BuildJobTree(Edition::BAS, none);
    EXPECT_EQ(empty->CarController(1).Times().ChildCount(), 0);
    EXPECT_TRUE(empty->IsValid());

    auto root = BuildJobTree(Edition::BAS, m_full);
    TimesGroup& times = root->CarController(6).Times();
    ASSERT_EQ(times.ChildCount(), 2);
    auto& door = times.ChildRef<ConfigInt>(0);
    EXPECT_EQ(door.Name(), "Puerta abierta");
    EXPECT_EQ(door.Value(), 5);
    EXPECT_EQ(door.EffectiveMinimum(), 1);
    EXPECT_EQ(door.EffectiveMaximum(), 60);
    EXPECT_EQ(door.Unit(), "seg");
    auto& trip = times.ChildRef<ConfigInt>(1);
    EXPECT_EQ(trip.Name(), "Tiempo de viaje");
    EXPECT_EQ(trip.Value(), 30);
    EXPECT_EQ(trip.EffectiveMaximum(), 99);
    EXPECT_EQ(trip.Unit(), "dseg");
}

// The default is the one-based position of the first code with a description. When none has one it
// is one past the codes: two codes give 3, and no codes give 1. In those two rows it lies above
// the maximum on purpose.
TEST_F(JobSchemaTest, ScreenSystemDefaultsToTheFirstDescribedCode)
{
    struct Case
    {
        const char* profile;
        int expectedDefault;
        int expectedMaximum;
    };
    const Case cases[] = {
        {kPlainProfile, 1, 2},
        {kFullProfile, 2, 3},
        {"[SPantalla - PAS]\r\n000=A\r\n001=B\r\n[SPantalla - Descripcion]\r\n000=\r\n001=\r\n", 3, 2},
        {"", 1, 0},
    };
    for (const Case& c : cases) {
        const ProgramDefinition definition = MakeDefinition(c.profile);
        EXPECT_EQ(CarControllerConfig::DefaultScreenSystem(definition), c.expectedDefault) << c.profile;
        auto root = BuildJobTree(Edition::BAS, definition);
        const ConfigInt& screen = root->CarController(1).ScreenSystem();
        EXPECT_EQ(screen.Value(), c.expectedDefault) << c.profile;
        EXPECT_EQ(screen.EffectiveMinimum(), 1);
        EXPECT_EQ(screen.EffectiveMaximum(), c.expectedMaximum) << c.profile;
    }
}

TEST_F(JobSchemaTest, DoorOptionsFollowTheScreenSystem)
{
    // The default screen system (2, the first described code) lacks both options: "Zona de puerta
    // máxima" takes yes and "Apertura condicionada" no, for the cars of the job only.
    auto root = BuildJobTree(Edition::BAS, m_full);
    // BAS starts with three cars, so controllers 4 to 6 keep the untouched value and carry no
    // mark.
    for (int i = 1; i <= 6; ++i) {
        const DoorGroup& door = root->CarController(i).Door();
        auto& zone = door.ChildRef<ConfigBool>(DoorGroup::kMaxDoorZone);
        EXPECT_EQ(zone.Value(), i <= 3) << "car " << i;
        EXPECT_EQ(zone.IsChanged(), i <= 3) << "car " << i;
        EXPECT_FALSE(door.ChildRef<ConfigBool>(DoorGroup::kConditionalOpening).IsChanged());
    }

    // An option set by hand is put back on the next link; with a screen system that offers every option
    // the values stay as they are.
    root->SetChanged(false);
    CarControllerConfig& car = root->CarController(2);
    auto& conditional = car.Door().ChildRef<ConfigBool>(DoorGroup::kConditionalOpening);
    auto& zone = car.Door().ChildRef<ConfigBool>(DoorGroup::kMaxDoorZone);
    conditional.SetValue(true);
    zone.SetValue(false);
    root->Link();
    EXPECT_FALSE(conditional.Value());
    EXPECT_TRUE(conditional.IsChanged());
    EXPECT_TRUE(zone.Value());

    car.ScreenSystem().SetValue(3);
    conditional.SetValue(true);
    zone.SetValue(false);
    // Cleared after the edits and before Link, so a mark found afterwards could only come from
    // Link itself.
    root->SetChanged(false);
    root->Link();
    EXPECT_TRUE(conditional.Value());
    EXPECT_FALSE(zone.Value());
    EXPECT_FALSE(root->IsChanged());

    // A job of one car adjusts car 1 only.
    auto mdx = BuildJobTree(Edition::MDX, m_full);
    EXPECT_TRUE(mdx->CarController(1).Door().ChildRef<ConfigBool>(DoorGroup::kMaxDoorZone).Value());
    EXPECT_FALSE(mdx->CarController(2).Door().ChildRef<ConfigBool>(DoorGroup::kMaxDoorZone).Value());
}

// A clone must match its source in edition, definition and shape, and copying it back must count
// exactly the values that differ.
TEST_F(JobSchemaTest, CloneAndCopyBackInEveryEdition)
{
    for (Edition edition : kSelectableEditions) {
        const std::string where = EditionName(edition);
        auto root = BuildJobTree(edition, m_full);
        // Linking with the full definition marks door options as changed, which would spoil the
        // later check that an equal copy leaves no mark.
        root->SetChanged(false);
        auto copy = root->Clone();
        auto* clone = dynamic_cast<JobConfig*>(copy.get());
        ASSERT_NE(clone, nullptr) << where;
        EXPECT_EQ(clone->GetEdition(), edition);
        EXPECT_EQ(&clone->Definition(), &m_full);
        EXPECT_TRUE(clone->SameShape(*root)) << where;
        EXPECT_EQ(root->CopyValue(*clone), 0) << where;
        EXPECT_FALSE(root->IsChanged()) << where;

        clone->General().SerialNumber().SetValue(1234);
        clone->General().StopName(7).SetValue("PB");
        clone->CarController(5).Door().ChildRef<ConfigInt>(DoorGroup::kCloseAttempts).SetValue(5);
        // The four edits lie in different branches, one of them at the last coordinator parameter,
        // so a copy that skips a branch gives a count below 4.
        clone->Coordinator().AuxParams().ChildRef<ConfigInt>(8).SetValue(0);
        EXPECT_EQ(root->CopyValue(*clone), 4) << where;
        EXPECT_EQ(root->General().SerialNumber().Value(), 1234);
        EXPECT_TRUE(root->General().SerialNumber().IsChanged());
        // The first copy made both trees equal, so a repeated one finds nothing.
        EXPECT_EQ(root->CopyValue(*clone), 0) << where;
        EXPECT_EQ(&clone->Assign(*root), clone);
    }
}

TEST_F(JobSchemaTest, CloneOfAJobIsSelfContained)
{
    auto root = BuildJobTree(Edition::BAS, m_plain);
    auto copy = root->Clone();
    auto& clone = dynamic_cast<JobConfig&>(*copy);
    const ConfigInt& stops = clone.General().StopCount();
    // The limit links have to point at the clone's own stop count. If they still pointed into the
    // source, they would dangle once it is destroyed.
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(clone.General().Shaft(j).FirstStop().MaximumLink(), &stops);
        EXPECT_EQ(clone.General().Station(j).ZoneWidth().MaximumLink(), &stops);
    }
    root.reset();
    clone.General().StopCount().SetValue(5);
    // 6 is above the new count of 5, so the clone's own link has to reject it with the source
    // gone.
    clone.General().Shaft(0).LastStop().SetValue(6);
    EXPECT_FALSE(clone.IsValid());
    clone.Link();
    // Link connects the nodes again but does not correct values.
    EXPECT_FALSE(clone.General().Shaft(0).LastStop().IsValid());
}

// Writes a tree to a map, reads it into a fresh one and expects no difference.
TEST_F(JobSchemaTest, StoreAndReadTheWholeTree)
{
    for (Edition edition : kSelectableEditions) {
        auto source = BuildJobTree(edition, m_full);
        source->General().CarCount().SetValue(2);
        source->General().JobName().SetValue("Edificio Ñandú");
        // Section names count controllers from 0, so CarController(3) is stored under "2".
        source->CarController(3)
            .Outputs()
            .ChildRef<ConfigGroup>(OutputsGroup::kBaseBoardRelays)
            .ChildRef<ConfigInt>(4)
            .SetValue(77);
        // Brings the derived values in line with the two cars before they are written.
        source->Link();
        MapArchive writer(ConfigArchive::Mode::Writing);
        source->Serialize(writer);
        EXPECT_EQ(writer.Report().Count(), 0);
        const auto& store = writer.Store();
        EXPECT_EQ(store.at(kRoot).at("Producto"), "VTX73");
        EXPECT_EQ(store.at(kGeneral).at("Cantidad de cabinas"), "2");
        EXPECT_EQ(store.at(kGeneral + "\\Cabina\\0").at("Nombre de cabina"), "??");
        EXPECT_EQ(store.at(kCars + "\\2\\Puerta").at("Puerta automática"), "SI");
        EXPECT_EQ(store.at(kCars + "\\2\\Salidas\\Relés de placa de base").at("4"), "77");
        // Groups holding only groups have no section of their own.
        EXPECT_EQ(store.count(kGeneral + "\\Cabina"), 0u);
        EXPECT_EQ(store.count(kCars), 0u);

        auto target = BuildJobTree(edition, m_full);
        // The reader takes its own copy of the sections, so reading cannot disturb the written
        // store.
        MapArchive reader(ConfigArchive::Mode::Reading, store);
        target->Serialize(reader);
        // Car 1's function of 3 is checked only after this call, since it follows from the two
        // cars just read.
        target->Link();
        EXPECT_EQ(reader.Report().Count(), 0);
        EXPECT_EQ(target->General().JobName().Value(), "Edificio Ñandú");
        EXPECT_EQ(target->CarController(1).Function().Value(), 3);
        target->SetChanged(false);
        EXPECT_EQ(target->CopyValue(*source), 0) << EditionName(edition);
    }
}

// A rejected number is reported and the edition's default stands: 12 stops for MDX, 16 for the
// others.
TEST_F(JobSchemaTest, ReadingAnOutOfRangeStopCountTakesTheEditionDefault)
{
    for (Edition edition : kSelectableEditions) {
        auto root = BuildJobTree(edition, m_plain);
        // Holds a single key. Keys that are absent are skipped without a report, so the expected
        // lines stem from this value alone.
        MapArchive reader(ConfigArchive::Mode::Reading, {{kGeneral, {{"Cantidad de paradas", "41"}}}});
        root->Serialize(reader);
        EXPECT_EQ(root->General().StopCount().Value(), edition == Edition::MDX ? 12 : 16);
        // The failing value comes first and its groups follow from the inside out, with two blanks
        // less for each level up.
        const std::vector<std::string> expected = {
            "    Cantidad de paradas - " + TextPrintf(34544, "41"),
            "  " + TextPrintf(34530, "Configuración general"),
            TextPrintf(34530, "Configuración de obra"),
        };
        EXPECT_EQ(reader.Report().Lines(), expected);
    }
}

TEST(JobSchemaShippedTest, NewJobsAreValidWithTheShippedDefinitions)
{
    for (Edition edition : kSelectableEditions) {
        ProgramDefinition definition(edition);
        ASSERT_TRUE(
            definition.LoadFromFile(std::string(VTX73_BIN_DIR) + "/" + definition.DefinitionFileName()))
            << EditionName(edition);
        auto root = BuildJobTree(edition, definition);
        ErrorReport report;
        // The streamed message is evaluated only when the check fails, so front() is not called on
        // the empty report of a valid job.
        EXPECT_TRUE(root->Validate(&report, false)) << EditionName(edition) << ": " << report.Lines().front();
        EXPECT_EQ(root->CarController(1).Times().ChildCount(), definition.TimeCount());
        auto copy = root->Clone();
        EXPECT_EQ(root->CopyValue(*copy), 0);
    }
}
