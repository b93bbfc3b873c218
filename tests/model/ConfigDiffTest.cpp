// Comparing two configuration trees value by value.

#include "model/ConfigDiff.h"
#include "model/ConfigBool.h"
#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Side = ConfigDiff::Side;

// "Obra" { "Nombre" text, "Activo" flag, "Paradas" [stops x int], "Cabina" [cars x { "Puerta" flag,
// "Piso" int }] }
std::unique_ptr<ConfigGroup> Tree(int stops = 3, int cars = 2)
{
    // Each call builds a separate tree, so a case can alter one side without touching the other.
    // The array elements are named by their index, which is why paths such as "Paradas", "2" work.
    auto root = std::make_unique<ConfigGroup>("Obra");
    root->Add<ConfigText>("Nombre", "Torre", -1);
    root->Add<ConfigBool>("Activo", false);
    root->AddArray(ConfigInt("Paradas", 0, 0, 99), stops);
    ConfigGroup car("Cabina");
    car.Add<ConfigBool>("Puerta", true);
    car.Add<ConfigInt>("Piso", 1, 0, 40);
    root->AddArray(car, cars);
    return root;
}

// Walks down by child name from the root and returns the item reached; an empty list gives the
// root itself. The casts are unchecked: every name must exist, and every item but the last must be
// a group. The caller must also know the kind of the result before casting it.
ConfigItem& At(ConfigGroup& root, std::initializer_list<const char*> names)
{
    ConfigItem* item = &root;
    for (const char* name : names) {
        item = static_cast<ConfigGroup*>(item)->FindChild(name);
    }
    return *item;
}

struct Expected
{
    std::string path;
    ConfigKind kind;
    Side side;
    std::string left;
    std::string right;

    // Compares all five fields, so a case fixes the side and kind of a difference as well as its
    // texts.
    bool operator==(const ConfigDiff::Difference& d) const
    {
        return path == d.path && kind == d.kind && side == d.side && left == d.left && right == d.right;
    }
};

// The comparison is checked with EXPECT_TRUE, which would print only "false"; this text shows what
// was really found.
std::string Describe(const ConfigDiff::Difference& d)
{
    std::ostringstream os;
    os << d.path << " kind " << static_cast<int>(d.kind) << " side " << static_cast<int>(d.side) << " '"
       << d.left << "' '" << d.right << "'";
    return os.str();
}

TEST(ConfigDiff, ComparesValueByValue)
{
    // Each case holds two functions that build its trees, run only when its turn comes. The
    // expected differences are listed in the order in which the comparison must report them.
    const struct
    {
        const char* what;
        std::function<std::unique_ptr<ConfigGroup>()> left;
        std::function<std::unique_ptr<ConfigGroup>()> right;
        std::vector<Expected> expected;
    } cases[] = {
        {"equal trees", [] { return Tree(); }, [] { return Tree(); }, {}},
        {"one array element",
         [] { return Tree(); },
         [] {
             auto t = Tree();
             static_cast<ConfigInt&>(At(*t, {"Paradas", "2"})).SetValue(7);
             return t;
         },
         {{"Obra\\Paradas\\2", ConfigKind::Int, Side::Both, "0", "7"}}},
        {"a flag and a text",
         [] {
             auto t = Tree();
             // The trailing space is the whole difference: texts are compared exactly, without
             // trimming.
             static_cast<ConfigText&>(At(*t, {"Nombre"})).SetValue("Torre ");
             return t;
         },
         [] {
             auto t = Tree();
             // Flags appear in a difference as "SI" and "NO", not as numbers.
             static_cast<ConfigBool&>(At(*t, {"Cabina", "1", "Puerta"})).SetValue(false);
             return t;
         },
         {{"Obra\\Nombre", ConfigKind::Text, Side::Both, "Torre ", "Torre"},
          {"Obra\\Cabina\\1\\Puerta", ConfigKind::Bool, Side::Both, "SI", "NO"}}},
        {"more stops on the left",
         [] { return Tree(5); },
         [] { return Tree(3); },
         {{"Obra\\Paradas\\3", ConfigKind::Int, Side::LeftOnly, "0", ""},
          {"Obra\\Paradas\\4", ConfigKind::Int, Side::LeftOnly, "0", ""}}},
        // A whole car only on the right: each of its values, after those both trees hold.
        {"more cars on the right",
         [] { return Tree(3, 1); },
         [] {
             auto t = Tree(3, 2);
             // Car 0 exists on both sides and differs in one value, so the result mixes a changed
             // value with values that only one tree has.
             static_cast<ConfigInt&>(At(*t, {"Cabina", "0", "Piso"})).SetValue(4);
             return t;
         },
         {{"Obra\\Cabina\\0\\Piso", ConfigKind::Int, Side::Both, "1", "4"},
          {"Obra\\Cabina\\1\\Puerta", ConfigKind::Bool, Side::RightOnly, "", "SI"},
          {"Obra\\Cabina\\1\\Piso", ConfigKind::Int, Side::RightOnly, "", "1"}}},
        // Paired by name, not by position.
        {"children in another order",
         [] { return Tree(); },
         [] {
             auto t = std::make_unique<ConfigGroup>("Obra");
             auto full = Tree();
             // Clones the children from last to first, giving the same names in reverse order.
             // Cloning is needed because the items still belong to the other tree.
             for (int i = full->ChildCount() - 1; i >= 0; --i) {
                 t->AddChild(full->Child(i)->Clone());
             }
             static_cast<ConfigBool&>(At(*t, {"Activo"})).SetValue(true);
             return t;
         },
         {{"Obra\\Activo", ConfigKind::Bool, Side::Both, "NO", "SI"}}},
        // A value where the other tree has a group of that name.
        {"a value against a group",
         [] {
             // The two sides do not pair up, so there is no single entry showing 2 against 5. The
             // value is reported as missing on the right, and the group's element as missing on
             // the left.
             auto t = std::make_unique<ConfigGroup>("Obra");
             t->Add<ConfigInt>("Paradas", 2, 0, 9);
             return t;
         },
         [] {
             auto t = std::make_unique<ConfigGroup>("Obra");
             t->AddArray(ConfigInt("Paradas", 5, 0, 9), 1);
             return t;
         },
         {{"Obra\\Paradas", ConfigKind::Int, Side::LeftOnly, "2", ""},
          {"Obra\\Paradas\\0", ConfigKind::Int, Side::RightOnly, "", "5"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto left = c.left();
        const auto right = c.right();
        const ConfigDiff diff(*left, *right);
        // Stops the test when the sizes differ, since the loop below indexes both lists with the
        // same counter.
        ASSERT_EQ(diff.Differences().size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_TRUE(c.expected[i] == diff.Differences()[i]) << Describe(diff.Differences()[i]);
        }
        EXPECT_EQ(diff.IsEmpty(), c.expected.empty());
    }
}

TEST(ConfigDiff, ComparesSubtreesWithTheirFullNames)
{
    const auto left = Tree();
    const auto right = Tree();
    static_cast<ConfigInt&>(At(*right, {"Cabina", "1", "Piso"})).SetValue(9);
    // The comparison starts at "Cabina", yet the reported path still begins with "Obra", because
    // names are taken from the real root and not from the starting point.
    const ConfigDiff diff(At(*left, {"Cabina"}), At(*right, {"Cabina"}));
    ASSERT_EQ(diff.Differences().size(), 1u);
    EXPECT_EQ(diff.Differences()[0].path, "Obra\\Cabina\\1\\Piso");
    // The trees are left as they were.
    EXPECT_FALSE(left->IsChanged());
    // A tree may be compared with itself, and then no value differs.
    EXPECT_TRUE(ConfigDiff(*left, *left).IsEmpty());
}

} // namespace
