// The value texts of the tree: what a job file, vtx73ctl get/set and the verify lines show.

#include "model/ValueText.h"
#include "model/ConfigBool.h"
#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(ValueText, WritesEachKind)
{
    ConfigBool yes("a", true);
    ConfigBool no("b", false);
    ConfigInt negative("c", -12, -20, 20);
    ConfigInt lowest("d", INT32_MIN, INT32_MIN, 0);
    ConfigText text("e", " Torre Ñ ", -1);
    ConfigGroup group("f");
    EXPECT_EQ(ToValueText(yes), "SI");
    EXPECT_EQ(ToValueText(no), "NO");
    EXPECT_EQ(ToValueText(negative), "-12");
    EXPECT_EQ(ToValueText(lowest), "-2147483648");
    EXPECT_EQ(ToValueText(text), " Torre Ñ ");
    EXPECT_EQ(ToValueText(group), "");
}

// "Paradas" 16 (2..40) linked to nothing; "Parada" 1 (1..max "Paradas"); "Nombre" (2 characters);
// "Activo" no.
struct Items
{
    ConfigInt stops{"Paradas", 16, 2, 40};
    ConfigInt stop{"Parada", 1, 1, 40};
    ConfigText name{"Nombre", "??", 2};
    ConfigBool active{"Activo", false};
    ConfigGroup group{"Grupo"};

    Items() { stop.SetMaximumLink(&stops); }

    ConfigItem& Named(const std::string& what)
    {
        if (what == "stops") {
            return stops;
        }
        if (what == "stop") {
            return stop;
        }
        if (what == "name") {
            return name;
        }
        if (what == "active") {
            return active;
        }
        return group;
    }
};

TEST(ValueText, ReadsEachKindWithTheItemsLimitsOrOnlyTheValues)
{
    const struct
    {
        const char* what; // the item: "stops", "stop", "name", "active", "group"
        std::string text;
        ValueLimits limits;
        ValueTextError error;
        std::string after; // the item's value text afterwards
    } cases[] = {
        {"active", "SI", ValueLimits::Item, ValueTextError::None, "SI"},
        {"active", "si", ValueLimits::Item, ValueTextError::NotAFlag, "NO"},
        {"active", "SI ", ValueLimits::Value, ValueTextError::NotAFlag, "NO"},
        {"active", "", ValueLimits::Item, ValueTextError::NotAFlag, "NO"},
        // Integers by their leading decimal number, as the job file reads them.
        {"stops", "12x", ValueLimits::Item, ValueTextError::None, "12"},
        {"stops", " +7", ValueLimits::Item, ValueTextError::None, "7"},
        {"stops", "tres", ValueLimits::Item, ValueTextError::NotANumber, "16"},
        {"stops", "-0", ValueLimits::Value, ValueTextError::NotANumber, "16"},
        {"stops", "", ValueLimits::Value, ValueTextError::NotANumber, "16"},
        {"stops", "41", ValueLimits::Item, ValueTextError::OutOfRange, "16"},
        {"stops", "41", ValueLimits::Value, ValueTextError::None, "41"},
        {"stops", "2147483648", ValueLimits::Value, ValueTextError::OutOfRange, "16"},
        {"stops", "-2147483648", ValueLimits::Value, ValueTextError::None, "-2147483648"},
        // A linked maximum counts with its current value (16).
        {"stop", "17", ValueLimits::Item, ValueTextError::OutOfRange, "1"},
        {"stop", "16", ValueLimits::Item, ValueTextError::None, "16"},
        // Texts as they are; the length counts Windows-1252 characters.
        {"name", "ÑÁ", ValueLimits::Item, ValueTextError::None, "ÑÁ"},
        {"name", "PBX", ValueLimits::Item, ValueTextError::TooLong, "??"},
        {"name", "PBX", ValueLimits::Value, ValueTextError::None, "PBX"},
        {"group", "1", ValueLimits::Value, ValueTextError::NotAValue, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " '" + c.text + "'");
        Items items;
        ConfigItem& item = items.Named(c.what);
        const std::string before = ToValueText(item);
        EXPECT_EQ(FromValueText(item, c.text, c.limits), c.error);
        EXPECT_EQ(ToValueText(item), c.after);
        // Only a value that the text changed is marked changed.
        EXPECT_EQ(item.IsChanged(), c.after != before);
    }
}

TEST(ValueText, WhatIsWrittenReadsBack)
{
    for (const int32_t value : {0, 7, -7, INT32_MAX, INT32_MIN}) {
        int32_t read = 1;
        EXPECT_EQ(IntFromText(IntToText(value), INT32_MIN, INT32_MAX, read), ValueTextError::None);
        EXPECT_EQ(read, value);
    }
    for (const bool value : {false, true}) {
        bool read = !value;
        EXPECT_EQ(FlagFromText(FlagToText(value), read), ValueTextError::None);
        EXPECT_EQ(read, value);
    }
}

} // namespace
