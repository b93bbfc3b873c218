/*
 * Checks the configuration tree: groups own named values, and values carry defaults, limits and
 * links to other values. Most of the tests use one small tree and follow a value through setting,
 * validation, copying, cloning and serialising. An in-memory archive stands in for storage, so
 * that written sections can be compared directly and faulty input can be fed back in. Problems are
 * collected in a report whose lines are indented by depth, while the error count is kept apart
 * from the lines. Messages are looked up by number in the string table, so the expectations do not
 * repeat their wording.
 */
#include "MapArchive.h"

#include "model/ConfigBool.h"
#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "model/ConfigPath.h"
#include "model/ConfigText.h"
#include "model/ErrorReport.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// "Obra" { "Paradas" 16 (2..40), "Grupo" { "Parada" 1 (1..max "Paradas"), "Nombre" "??" (2), "Activo" no },
//          "Lista" [3 x 0..9] }
struct SmallTree
{
    // Owns every item; the pointers below only refer into it and are valid as long as their item
    // has not been deleted.
    std::unique_ptr<ConfigGroup> root = std::make_unique<ConfigGroup>("Obra");
    ConfigInt* stops = nullptr;
    ConfigGroup* group = nullptr;
    ConfigInt* stop = nullptr;
    ConfigText* name = nullptr;
    ConfigBool* active = nullptr;
    ConfigGroup* list = nullptr;

    SmallTree()
    {
        stops = &root->Add<ConfigInt>("Paradas", 16, 2, 40);
        group = &root->Add<ConfigGroup>("Grupo");
        stop = &group->Add<ConfigInt>("Parada", 1, 1, 40);
        // The upper limit of "Parada" now follows the current value of "Paradas": 16 at first, not
        // its own 40. The linked item has to outlive the link.
        stop->SetMaximumLink(stops);
        name = &group->Add<ConfigText>("Nombre", "??", 2);
        active = &group->Add<ConfigBool>("Activo", false);
        // The single int is a template, cloned three times as "0", "1" and "2".
        list = &root->AddArray(ConfigInt("Lista", 0, 0, 9), 3);
    }
};

// Every item of a tree, depth first.
void Collect(ConfigItem& item, std::vector<ConfigItem*>& out)
{
    out.push_back(&item);
    if (auto* group = dynamic_cast<ConfigGroup*>(&item)) {
        for (int i = 0; i < group->ChildCount(); ++i) {
            Collect(*group->Child(i), out);
        }
    }
}

} // namespace

TEST(ConfigTreeTest, KindsAndBaseItem)
{
    ConfigItem plain("x");
    EXPECT_EQ(plain.Kind(), ConfigKind::Item);
    EXPECT_FALSE(plain.IsValid());
    EXPECT_EQ(ConfigBool("b", true).Kind(), ConfigKind::Bool);
    EXPECT_EQ(ConfigInt("i", 0, 0, 1).Kind(), ConfigKind::Int);
    EXPECT_EQ(ConfigText("t", "", 1).Kind(), ConfigKind::Text);
    EXPECT_EQ(ConfigGroup("g").Kind(), ConfigKind::Group);
    // The number itself is fixed here, so reordering the kinds would fail.
    EXPECT_EQ(static_cast<int>(ConfigKind::Group), 4);
}

TEST(ConfigTreeTest, NewIntStartsAtEffectiveDefault)
{
    ConfigInt source("fuente", 7, 0, 9);
    ConfigInt linked("enlazado", 1, 0, 9);
    // The link changes what a later reset will use. The value stays at 1 until ResetToDefault
    // fetches 7 from the source.
    linked.SetDefaultLink(&source);
    EXPECT_EQ(linked.Value(), 1); // a link attached after building does not move the value
    EXPECT_EQ(linked.EffectiveDefault(), 7);
    linked.ResetToDefault();
    EXPECT_EQ(linked.Value(), 7);
    EXPECT_EQ(ConfigInt("nuevo", 5, 0, 9).Value(), 5);
}

// Both ends of a range are allowed. The item's own range is 0 to 20; the links narrow it to 3 at
// the bottom and 10 at the top, so 11 is valid alone but not with the maximum linked.
TEST(ConfigTreeTest, IntValidityFollowsItsLimitsAndLinks)
{
    ConfigInt low("min", 3, 0, 99);
    ConfigInt high("max", 10, 0, 99);
    struct Case
    {
        int value;
        bool linkMin, linkMax;
        bool valid;
    };
    const Case cases[] = {
        {5, false, false, true},   {0, false, false, true},   {20, false, false, true},
        {21, false, false, false}, {-1, false, false, false}, {10, false, true, true},
        {11, false, true, false},  {3, true, true, true},     {2, true, false, false},
    };
    for (const Case& c : cases) {
        ConfigInt item("v", 0, 0, 20);
        item.SetMinimumLink(c.linkMin ? &low : nullptr);
        item.SetMaximumLink(c.linkMax ? &high : nullptr);
        item.SetValue(c.value);
        EXPECT_EQ(item.IsValid(), c.valid)
            << c.value << " min link " << c.linkMin << " max link " << c.linkMax;
    }
}

TEST(ConfigTreeTest, LinkedMaximumMakesValueInvalidWhenOtherIsLowered)
{
    SmallTree t;
    t.stop->SetValue(12);
    EXPECT_TRUE(t.root->IsValid());
    // The link is read when validity is asked for, so lowering "Paradas" to 10 makes the stored 12
    // invalid without touching it. The group turns invalid with its child. SetValue does not set
    // the changed flag either.
    t.stops->SetValue(10);
    EXPECT_FALSE(t.stop->IsValid());
    EXPECT_FALSE(t.root->IsValid());
    EXPECT_EQ(t.stop->Value(), 12);
    EXPECT_FALSE(t.stop->IsChanged());
    t.stops->SetValue(12);
    EXPECT_TRUE(t.stop->IsValid());
}

// A maximum of -1 means no limit, and 0 allows only the empty text. Length counts Windows-1252
// characters: "Vacía" is 5 long, though it takes 6 bytes in UTF-8. SetValue keeps a text that is
// too long, and IsValid reports it.
TEST(ConfigTreeTest, TextLengthLimits)
{
    struct Case
    {
        int maxLength;
        std::string text;
        bool fits;
    };
    const Case cases[] = {
        {-1, "", true},      {-1, std::string(1000, 'x'), true},
        {0, "", true},       {0, "a", false},
        {2, "ab", true},     {2, "abc", false},
        {2, "ñá", true}, // two Windows-1252 characters in four UTF-8 bytes
        {2, "€Ñ", true}, // the euro sign is one Windows-1252 byte too
        {3, "Vacía", false}, {5, "Vacía", true},
    };
    for (const Case& c : cases) {
        ConfigText item("t", "", c.maxLength);
        EXPECT_EQ(item.FitsLength(c.text), c.fits) << c.maxLength << " '" << c.text << "'";
        item.SetValue(c.text);
        EXPECT_EQ(item.IsValid(), c.fits) << c.maxLength << " '" << c.text << "'";
    }
}

TEST(ConfigTreeTest, CopyValueBetweenEqualTreesChangesNothing)
{
    SmallTree a, b;
    b.name->SetChanged(true); // a flag set before the copy stays as it was
    EXPECT_EQ(b.root->CopyValue(*a.root), 0);
    std::vector<ConfigItem*> items;
    Collect(*b.root, items);
    for (ConfigItem* item : items) {
        // Groups are left out because a group also reports a change when a value inside it is
        // marked.
        if (item->Kind() != ConfigKind::Group) {
            EXPECT_EQ(item->IsChanged(), item == b.name) << item->FullName();
        }
    }
}

TEST(ConfigTreeTest, CopyValueCountsAndMarksOnlyTheChangedValues)
{
    SmallTree source, target;
    source.stops->SetValue(20);
    source.name->SetValue("AB");
    source.active->SetValue(true);
    source.list->ChildAs<ConfigInt>(2)->SetValue(4);
    // Four values differ: "Paradas", "Nombre", "Activo" and the last list element. Equal ones are
    // neither counted nor marked.
    EXPECT_EQ(target.root->CopyValue(*source.root), 4);
    EXPECT_TRUE(target.stops->IsChanged());
    EXPECT_TRUE(target.name->IsChanged());
    EXPECT_TRUE(target.active->IsChanged());
    EXPECT_TRUE(target.list->Child(2)->IsChanged());
    EXPECT_FALSE(target.stop->IsChanged());
    EXPECT_FALSE(target.list->Child(0)->IsChanged());
    EXPECT_TRUE(target.group->IsChanged());
    EXPECT_EQ(target.stops->Value(), 20);
    EXPECT_EQ(target.name->Value(), "AB");
    EXPECT_EQ(target.list->ChildAs<ConfigInt>(2)->Value(), 4);
    // The source is left alone, and copying again changes nothing.
    EXPECT_FALSE(source.root->IsChanged());
    EXPECT_EQ(target.root->CopyValue(*source.root), 0);

    // Setting the flag on a group passes it down to the values inside, but not to neighbours such
    // as "Paradas".
    target.root->SetChanged(false);
    EXPECT_FALSE(target.root->IsChanged());
    target.group->SetChanged(true);
    EXPECT_TRUE(target.stop->IsChanged());
    EXPECT_FALSE(target.stops->IsChanged());
}

TEST(ConfigTreeTest, CopyValueTakesOnlyTheValue)
{
    ConfigInt other("otro", 1, 0, 5);
    ConfigInt limit("límite", 3, 0, 9);
    ConfigInt source("fuente", 8, 5, 9);
    source.SetMaximumLink(&limit);
    source.SetValue(6);
    ConfigInt target("destino", 2, 0, 4, "s");
    // The 6 is copied although the target allows only 0 to 4: copying does not check limits, and
    // the target keeps its own range, default, unit and links.
    EXPECT_EQ(target.CopyValue(source), 1);
    EXPECT_EQ(target.Value(), 6);
    EXPECT_EQ(target.Name(), "destino");
    EXPECT_EQ(target.Default(), 2);
    EXPECT_EQ(target.EffectiveMaximum(), 4);
    EXPECT_EQ(target.MaximumLink(), nullptr);
    EXPECT_EQ(target.Unit(), "s");
    EXPECT_EQ(&target.Assign(other), &target);
    EXPECT_EQ(target.Value(), 1);
    // A value of another kind is not copied.
    EXPECT_EQ(target.CopyValue(ConfigBool("b", true)), 0);
    EXPECT_EQ(target.Value(), 1);
}

// 50 exceeds the linked maximum of 16. With correction the value returns to its default, and a
// second line, one level deeper, is added and counted too. Validate still returns false then,
// since its result tells what it found and not what it left behind.
TEST(ConfigTreeTest, ValidateReportsAndCorrects)
{
    struct Case
    {
        bool correct;
        int expectedCount;
        std::vector<std::string> expectedLines;
        int expectedValue;
    };
    const std::string outOfRange = TextPrintf(34520, "Parada");
    const Case cases[] = {
        {false, 1, {"  " + outOfRange}, 50},
        {true, 2, {"  " + outOfRange, "    " + LoadText(34521)}, 1},
    };
    for (const Case& c : cases) {
        SmallTree t;
        t.stop->SetValue(50);
        ErrorReport report;
        // Starting one level deep shows that Validate adds to the caller's indentation and
        // restores it.
        report.Indent();
        EXPECT_FALSE(t.root->Validate(&report, c.correct));
        EXPECT_EQ(report.Count(), c.expectedCount) << c.correct;
        EXPECT_EQ(report.Lines(), c.expectedLines) << c.correct;
        EXPECT_EQ(report.Depth(), 1);
        EXPECT_EQ(t.stop->Value(), c.expectedValue);
        EXPECT_FALSE(t.stop->IsChanged()); // a reset is not a change
    }
}

TEST(ConfigTreeTest, ValidateVisitsEveryChildAndResetsWithoutReport)
{
    SmallTree t;
    t.stops->SetValue(99);
    t.name->SetValue("ABC");
    t.list->ChildAs<ConfigInt>(1)->SetValue(10);
    ErrorReport report;
    // An error does not stop the walk: 99 is above 40, "ABC" is longer than 2 and 10 is above 9.
    // Lines follow the order of the tree and give only the item's own name, "1" for the list
    // element.
    EXPECT_FALSE(t.root->Validate(&report, false));
    EXPECT_EQ(report.Count(), 3);
    ASSERT_EQ(report.Lines().size(), 3u);
    EXPECT_EQ(report.Lines()[0], TextPrintf(34520, "Paradas"));
    EXPECT_EQ(report.Lines()[1], TextPrintf(34520, "Nombre"));
    EXPECT_EQ(report.Lines()[2], TextPrintf(34520, "1"));

    // The report is optional. This call returns false because it found the errors that it resets;
    // the next one finds none.
    EXPECT_FALSE(t.root->Validate(nullptr, true));
    EXPECT_EQ(t.stops->Value(), 16);
    EXPECT_EQ(t.name->Value(), "??");
    EXPECT_EQ(t.list->ChildAs<ConfigInt>(1)->Value(), 0);
    EXPECT_TRUE(t.root->Validate(nullptr, true));
}

TEST(ConfigTreeTest, ErrorReportIndentsAndNeverGoesBelowZero)
{
    ErrorReport report;
    report.Outdent();
    EXPECT_EQ(report.Depth(), 0);
    report.AddLine("a");
    report.Indent();
    report.Indent();
    report.AddLine("b");
    report.Outdent();
    report.AddLine("c");
    EXPECT_EQ(report.Lines(), (std::vector<std::string>{"a", "    b", "  c"}));
    EXPECT_EQ(report.Count(), 0); // lines are counted by their producers
    report.AddToCount(2);
    EXPECT_EQ(report.Count(), 2);
    // The depth is 1 at this point, so Clear must reset it along with the lines and the count.
    report.Clear();
    EXPECT_TRUE(report.Lines().empty());
    EXPECT_EQ(report.Count(), 0);
    EXPECT_EQ(report.Depth(), 0);
}

TEST(ConfigTreeTest, ArchiveSections)
{
    MapArchive archive(ConfigArchive::Mode::Writing);
    EXPECT_TRUE(archive.IsWriting());
    archive.EnterSection("A");
    EXPECT_EQ(archive.Section(), "A");
    archive.EnterSection("B");
    EXPECT_EQ(archive.Section(), "A\\B");
    archive.LeaveSection();
    EXPECT_EQ(archive.Section(), "A");
    archive.LeaveSection();
    EXPECT_EQ(archive.Section(), "");
    // Leaving when no section is open has no effect.
    archive.LeaveSection();
    EXPECT_EQ(archive.Section(), "");
    // SetSection replaces the whole path, and a later EnterSection appends to it.
    archive.SetSection("X\\Y");
    archive.EnterSection("Z");
    EXPECT_EQ(archive.Section(), "X\\Y\\Z");
}

TEST(ConfigTreeTest, WriteThenReadReproducesValuesInSectionsOfFullNames)
{
    SmallTree source;
    source.stops->SetValue(30);
    source.stop->SetValue(25);
    source.name->SetValue("Ñá");
    source.active->SetValue(true);
    source.list->ChildAs<ConfigInt>(0)->SetValue(9);
    source.stop->SetChanged(true);
    MapArchive writer(ConfigArchive::Mode::Writing);
    source.root->Serialize(writer);
    EXPECT_EQ(writer.Report().Count(), 0);
    // Writing clears the changed flag set above, and reading below does the same for the target.
    EXPECT_FALSE(source.root->IsChanged());
    // Each group gets a section under its full name that holds only its direct values, so "Obra"
    // itself lists just "Paradas".
    const MapArchive::Sections expected = {
        {"Obra", {{"Paradas", "30"}}},
        {"Obra\\Grupo", {{"Activo", "SI"}, {"Nombre", "Ñá"}, {"Parada", "25"}}},
        {"Obra\\Lista", {{"0", "9"}, {"1", "0"}, {"2", "0"}}},
    };
    EXPECT_EQ(writer.Store(), expected);

    SmallTree target;
    target.name->SetChanged(true);
    MapArchive reader(ConfigArchive::Mode::Reading, writer.Store());
    target.root->Serialize(reader);
    EXPECT_EQ(reader.Report().Count(), 0);
    EXPECT_TRUE(reader.Report().Lines().empty());
    // A copy that changes nothing shows that all values came back equal.
    EXPECT_EQ(target.root->CopyValue(*source.root), 0);
    EXPECT_FALSE(target.root->IsChanged());
}

// The values are first moved off their defaults so that a fallback to a default can be seen. Each
// group adds a summary after its children's lines and one level above them: 2 errors for "Grupo",
// 1 for "Lista", then 3 for "Obra". One error and several use different texts.
TEST(ConfigTreeTest, ReadErrorsFormAnOutline)
{
    SmallTree t;
    t.stops->SetValue(30);
    t.stop->SetValue(5);
    t.name->SetValue("AB");
    t.active->SetValue(true);
    MapArchive archive(
        ConfigArchive::Mode::Reading,
        {
            {"Obra", {{"Paradas", "20"}}},
            {"Obra\\Grupo", {{"Parada", "x5"}, {"Nombre", "ABC"}}}, // "Activo" absent: no error
            {"Obra\\Lista", {{"0", "10"}}},
        });
    t.root->Serialize(archive);
    const std::vector<std::string> expected = {
        "    Parada - " + LoadText(34542) + ": x5", "    Nombre - " + TextPrintf(34546, "ABC"),
        "  " + TextPrintf(34531, 2, "Grupo"),       "    0 - " + TextPrintf(34544, "10"),
        "  " + TextPrintf(34530, "Lista"),          TextPrintf(34531, 3, "Obra"),
    };
    EXPECT_EQ(archive.Report().Lines(), expected);
    EXPECT_EQ(archive.Report().Count(), 3); // summary lines are not counted
    EXPECT_EQ(archive.Report().Depth(), 0);
    EXPECT_EQ(archive.Section(), "");
    // Bad and absent values take their defaults; good ones are read.
    EXPECT_EQ(t.stops->Value(), 20);
    EXPECT_EQ(t.stop->Value(), 1);
    EXPECT_EQ(t.name->Value(), "??");
    EXPECT_FALSE(t.active->Value());
    EXPECT_EQ(t.list->ChildAs<ConfigInt>(0)->Value(), 0);
}

TEST(ConfigTreeTest, ReadRangeUsesEffectiveLimits)
{
    SmallTree t;
    MapArchive archive(ConfigArchive::Mode::Reading,
                       {{"Obra", {{"Paradas", "10"}}}, {"Obra\\Grupo", {{"Parada", "12"}}}});
    t.root->Serialize(archive); // "Paradas" is read first, so "Parada" is limited to 10
    // 12 is within the item's own maximum of 40 but above the 10 just read. Had the children been
    // read in another order, the old 16 would have let it pass.
    EXPECT_EQ(archive.Report().Count(), 1);
    EXPECT_EQ(t.stop->Value(), 1);
}

TEST(ConfigTreeTest, ChildAccessAndCaseSensitiveFind)
{
    SmallTree t;
    EXPECT_EQ(t.root->ChildCount(), 3);
    EXPECT_EQ(t.root->Child(0), t.stops);
    EXPECT_EQ(t.root->Child(2), t.list);
    EXPECT_EQ(t.root->Child(3), nullptr);
    EXPECT_EQ(t.root->Child(-1), nullptr);
    EXPECT_EQ(t.root->FindChild("Grupo"), t.group);
    EXPECT_EQ(t.root->FindChild("grupo"), nullptr);
    EXPECT_EQ(t.root->FindChild("GRUPO"), nullptr);
    EXPECT_EQ(t.root->FindChild("Grup"), nullptr);
    // Asking for the wrong type gives null from ChildAs but an exception from ChildRef, so only
    // the former suits a child whose kind is uncertain.
    EXPECT_EQ(t.root->ChildAs<ConfigInt>(1), nullptr);
    EXPECT_THROW(t.root->ChildRef<ConfigInt>(1), std::logic_error);

    // Names are not required to be unique: the first one wins.
    auto& duplicate = t.root->Add<ConfigBool>("Paradas", true);
    EXPECT_EQ(t.root->FindChild("Paradas"), t.stops);
    EXPECT_EQ(duplicate.Parent(), t.root.get());
}

TEST(ConfigTreeTest, PathsAndFullNames)
{
    SmallTree t;
    // Path names the parents with a leading backslash and leaves out the item itself. FullName has
    // no leading backslash and ends with the item's own name.
    EXPECT_EQ(t.root->Path(), "");
    EXPECT_EQ(t.root->FullName(), "Obra");
    EXPECT_EQ(t.stops->Path(), "\\Obra");
    EXPECT_EQ(t.stop->Path(), "\\Obra\\Grupo");
    EXPECT_EQ(t.stop->FullName(), "Obra\\Grupo\\Parada");
    EXPECT_EQ(t.list->Child(1)->FullName(), "Obra\\Lista\\1");
    ConfigInt loose("suelto", 0, 0, 1);
    EXPECT_EQ(loose.Path(), "");

    EXPECT_EQ(FindByPath(*t.root, "Obra"), t.root.get());
    EXPECT_EQ(FindByPath(*t.root, "Obra\\Grupo\\Parada"), t.stop);
    EXPECT_EQ(FindByPath(*t.root, "Obra\\Lista\\2"), t.list->Child(2));
    // A path must start with the root's name, match case, and have no backslash at either end. It
    // also fails when it goes on below a value.
    for (const char* missing : {"", "obra", "Grupo\\Parada", "Obra\\Grupo\\parada", "Obra\\Grupo\\Parada\\x",
                                "Obra\\", "Obra\\Lista\\3", "\\Obra"}) {
        EXPECT_EQ(FindByPath(*t.root, missing), nullptr) << missing;
    }
}

TEST(ConfigTreeTest, ArrayGroupClonesTheTemplate)
{
    // The template is copied with its contents and stays usable. The group takes the template's
    // name, while each copy is named by its index and points to the array as its parent. A size of
    // 0 gives an empty group.
    ConfigGroup element("Elemento");
    element.Add<ConfigInt>("v", 4, 0, 9);
    ConfigGroup array(element, 12);
    EXPECT_EQ(array.Name(), "Elemento");
    ASSERT_EQ(array.ChildCount(), 12);
    for (int i = 0; i < 12; ++i) {
        auto* child = array.ChildAs<ConfigGroup>(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->Name(), std::to_string(i));
        EXPECT_EQ(child->Parent(), &array);
        EXPECT_EQ(child->ChildAs<ConfigInt>(0)->Value(), 4);
        EXPECT_EQ(child->Child(0)->Parent(), child);
    }
    EXPECT_EQ(element.ChildCount(), 1);
    EXPECT_EQ(ConfigGroup(element, 0).ChildCount(), 0);
}

// A clone keeps values, limits and units but starts without a parent and unmarked. Its link is not
// redirected: lowering the original "Paradas" to 5 makes the cloned 7 invalid.
TEST(ConfigTreeTest, CloneKeepsEverythingAndLinksPointAtTheSameItems)
{
    SmallTree t;
    t.stop->SetValue(7);
    t.stop->SetChanged(true);
    t.stop->SetUnit("m");
    auto clone = t.group->Clone();
    auto* group = dynamic_cast<ConfigGroup*>(clone.get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Name(), "Grupo");
    EXPECT_EQ(group->Parent(), nullptr);
    EXPECT_FALSE(group->IsChanged());
    EXPECT_TRUE(group->SameShape(*t.group));
    auto* stop = group->ChildAs<ConfigInt>(0);
    ASSERT_NE(stop, nullptr);
    EXPECT_NE(stop, t.stop);
    EXPECT_EQ(stop->Parent(), group);
    EXPECT_EQ(stop->Value(), 7);
    EXPECT_EQ(stop->Default(), 1);
    EXPECT_EQ(stop->Minimum(), 1);
    EXPECT_EQ(stop->Unit(), "m");
    EXPECT_EQ(stop->MaximumLink(), t.stops);
    t.stops->SetValue(5);
    EXPECT_FALSE(stop->IsValid());
    EXPECT_EQ(group->ChildAs<ConfigText>(1)->MaxLength(), 2);

    // A clone of the whole tree is independent of its source's values.
    auto rootClone = t.root->Clone();
    dynamic_cast<ConfigGroup&>(*rootClone).ChildAs<ConfigInt>(0)->SetValue(33);
    EXPECT_EQ(t.stops->Value(), 5);
}

// Shape means the kind of each item and the number and kinds of its children, all the way down.
TEST(ConfigTreeTest, SameShape)
{
    SmallTree a, b;
    EXPECT_TRUE(a.root->SameShape(*b.root));
    EXPECT_FALSE(ConfigInt("x", 0, 0, 1).SameShape(ConfigBool("x", false)));
    EXPECT_TRUE(ConfigInt("x", 0, 0, 1).SameShape(ConfigInt("y", 5, 5, 9))); // names and limits do not count
    EXPECT_FALSE(a.root->SameShape(*a.stops));
    b.group->Add<ConfigBool>("extra", false);
    EXPECT_FALSE(a.root->SameShape(*b.root));
    SmallTree c;
    c.list->DeleteChildren();
    c.list->Add<ConfigInt>("0", 0, 0, 9);
    c.list->Add<ConfigInt>("1", 0, 0, 9);
    // The list again has three children, so only the kind of the last one differs.
    c.list->Add<ConfigText>("2", "", 1);
    EXPECT_FALSE(a.root->SameShape(*c.root));
}

TEST(ConfigTreeTest, ResetAndClear)
{
    SmallTree t;
    t.stops->SetValue(20);
    t.stop->SetValue(9);
    t.name->SetValue("X");
    t.active->SetValue(true);
    t.stop->SetChanged(true);
    t.root->ResetToDefault();
    EXPECT_EQ(t.stops->Value(), 16);
    EXPECT_EQ(t.stop->Value(), 1);
    EXPECT_EQ(t.name->Value(), "??");
    EXPECT_FALSE(t.active->Value());
    // Resetting the value leaves the changed flag as it was.
    EXPECT_TRUE(t.stop->IsChanged());

    t.list->Clear();
    EXPECT_EQ(t.list->ChildCount(), 0);
    // This deletes the items behind stop, name and active, so those pointers must not be used from
    // here on. The emptied groups stay in the root, which still has three children.
    t.group->DeleteChildren();
    EXPECT_EQ(t.group->ChildCount(), 0);
    EXPECT_EQ(t.root->ChildCount(), 3);
}
