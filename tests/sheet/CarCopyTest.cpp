/*
 * Tests copying one car's settings onto another, where the sheet page decides which parts travel,
 * and the popup that offers the target cars. The main test makes two cars differ in every compared
 * part, copies, and reads off which parts have become equal; the helpers name parts with the same
 * string keys, so expectation and result compare as sets. The other tests cover what a copy must
 * leave alone, a copy of a car onto itself, and the translation between menu commands and car
 * numbers.
 */
#include "SheetFixture.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/OutputsGroup.h"
#include "sheet/CarCopy.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

/// Gives every value of `item` another value within its limits.
void ChangeEveryValue(ConfigItem& item)
{
    // Groups are walked down to their leaves. Items that are neither group, flag nor integer keep
    // their value.
    if (auto* group = dynamic_cast<ConfigGroup*>(&item)) {
        for (int i = 0; i < group->ChildCount(); ++i) {
            ChangeEveryValue(*group->Child(i));
        }
    } else if (auto* flag = dynamic_cast<ConfigBool*>(&item)) {
        flag->SetValue(!flag->Value());
    } else if (auto* number = dynamic_cast<ConfigInt*>(&item)) {
        // Goes to the maximum, or to the minimum if the value is already at the maximum. The
        // effective limits are used so that linked bounds are respected; where both limits
        // coincide the value cannot change.
        const int other = number->Value() != number->EffectiveMaximum() ? number->EffectiveMaximum()
                                                                        : number->EffectiveMinimum();
        number->SetValue(other);
    }
}

bool SameValues(const ConfigItem& a, const ConfigItem& b)
{
    // The copy goes into a clone, so neither argument is touched, and a result of 0 is read as no
    // difference.
    return a.Clone()->CopyValue(b) == 0;
}

/// The parts of a car controller, as "index" for its sections and "12.k" for the items of "Salidas",
/// whose values are the same in both cars. "Número de cabina" and "Función" are left out: the installation
/// sets them.
std::set<std::string> SameParts(const CarControllerConfig& a, const CarControllerConfig& b)
{
    std::set<std::string> same;
    // Starting here skips the number and the function. The outputs are split into their items
    // because two pages copy different halves of them; the "12." prefix is fixed text and has to
    // stay in step with kOutputs and the expected sets.
    for (int i = CarControllerConfig::kInspectionPeriod; i < a.ChildCount(); ++i) {
        if (i == CarControllerConfig::kOutputs) {
            for (int k = 0; k < a.Outputs().ChildCount(); ++k) {
                if (SameValues(*a.Outputs().Child(k), *b.Outputs().Child(k))) {
                    same.insert("12." + std::to_string(k));
                }
            }
        } else if (SameValues(*a.Child(i), *b.Child(i))) {
            same.insert(std::to_string(i));
        }
    }
    return same;
}

// These ranges are written out by hand, whereas SameParts walks the real child counts. A section
// added to the car controller or an item added to the outputs needs the matching range extended,
// or the case for the whole car stops matching.
std::set<std::string> AllParts()
{
    std::set<std::string> all;
    for (int i = 2; i <= 22; ++i) {
        if (i != CarControllerConfig::kOutputs) {
            all.insert(std::to_string(i));
        }
    }
    for (int k = 0; k <= 6; ++k) {
        all.insert("12." + std::to_string(k));
    }
    return all;
}

} // namespace

TEST(CarCopy, EachPageCopiesItsOwnParts)
{
    const std::set<std::string> auxOutputs = {"12.3", "12.4", "12.5"};
    struct Case
    {
        SheetPageKind page;
        std::set<std::string> copied;
    };
    // The outputs are shared out between two pages: items 0, 1, 2 and 6 go with CntSalidas, items
    // 3, 4 and 5 with CntAvanzadas. Sections such as 2 to 8 travel only with CntGeneral among the
    // pages listed. GenGeneral is no car page and copies nothing.
    const Case cases[] = {
        {SheetPageKind::CntGeneral, AllParts()},
        {SheetPageKind::CntSalidas, {"12.0", "12.1", "12.2", "12.6"}},
        {SheetPageKind::CntParadas, {"9", "10", "11"}},
        {SheetPageKind::CntTiempos, {"13"}},
        {SheetPageKind::CntPuerta, {"14"}},
        {SheetPageKind::CntEstaciones, {"15"}},
        {SheetPageKind::CntAvanzadas, {"16", "12.3", "12.4", "12.5"}},
        {SheetPageKind::CntParamAux, {"17"}},
        {SheetPageKind::GenGeneral, {}},
    };
    for (const Case& c : cases) {
        auto job = SheetJob();
        job->General().CarCount().SetValue(6);
        job->Link();
        // This also overwrites the car's number and function, which the installation sets, so the
        // job is linked again before anything is compared.
        ChangeEveryValue(job->CarController(3));
        job->Link();
        // Every part has to differ beforehand; otherwise a part found equal afterwards would not
        // prove that it was copied.
        ASSERT_TRUE(SameParts(job->CarController(3), job->CarController(5)).empty());

        const int changes = CopyCarSettings(*job, c.page, 3, 5);
        EXPECT_EQ(SameParts(job->CarController(3), job->CarController(5)), c.copied)
            << static_cast<int>(c.page);
        // The returned count is positive exactly for the pages that copy something.
        EXPECT_EQ(changes > 0, !c.copied.empty()) << static_cast<int>(c.page);
        EXPECT_EQ(job->CarController(5).CarNumber().Value(), 5);
        EXPECT_EQ(job->CarController(3).CarNumber().Value(), 3);
    }
}

TEST(CarCopy, TheCarPageKeepsTheTargetsNumberAndFunction)
{
    // With two cars car 1 stands in for the coordinator (function 3); car 2 stays an ordinary car.
    auto job = SheetJob();
    job->General().CarCount().SetValue(2);
    job->Link();
    // The source must hold a function other than the target's 1, or a wrongly copied function
    // would go unnoticed below.
    ASSERT_EQ(job->CarController(1).Function().Value(), 3);
    job->CarController(1).ChildRef<ConfigInt>(CarControllerConfig::kCarSpeed).SetValue(150);

    CopyCarSettings(*job, SheetPageKind::CntGeneral, 1, 2);
    const CarControllerConfig& target = job->CarController(2);
    EXPECT_EQ(target.ChildRef<ConfigInt>(CarControllerConfig::kCarSpeed).Value(), 150);
    EXPECT_EQ(target.CarNumber().Value(), 2);
    EXPECT_EQ(target.Function().Value(), 1);
    // The changed flags separate what was kept from what was copied: the number stays unmarked and
    // the speed is marked.
    EXPECT_FALSE(target.CarNumber().IsChanged());
    EXPECT_TRUE(target.ChildRef<ConfigInt>(CarControllerConfig::kCarSpeed).IsChanged());
}

TEST(CarCopy, RelaysLeaveTheTargetsAuxiliaryOutputModelAndFunction)
{
    auto job = SheetJob();
    OutputsGroup& from = job->CarController(1).Outputs();
    // Four outputs change on car 1, but only this relay belongs to the page being copied. The call
    // therefore returns 1, and the other three keep the values car 2 had in the fresh job.
    from.ChildRef<ConfigGroup>(OutputsGroup::kBaseBoardRelays).ChildRef<ConfigInt>(0).SetValue(17);
    from.ChildRef<ConfigInt>(OutputsGroup::kAuxOutputModel).SetValue(1);
    from.ChildRef<ConfigInt>(OutputsGroup::kAuxOutputFunction).SetValue(0);
    from.ChildRef<ConfigInt>(OutputsGroup::kIndicatorOutput).SetValue(2);

    EXPECT_EQ(CopyCarSettings(*job, SheetPageKind::CntSalidas, 1, 2), 1);
    const OutputsGroup& to = job->CarController(2).Outputs();
    EXPECT_EQ(to.ChildRef<ConfigGroup>(OutputsGroup::kBaseBoardRelays).ChildRef<ConfigInt>(0).Value(), 17);
    EXPECT_EQ(to.ChildRef<ConfigInt>(OutputsGroup::kAuxOutputModel).Value(), 0);
    EXPECT_EQ(to.ChildRef<ConfigInt>(OutputsGroup::kAuxOutputFunction).Value(), 3);
    EXPECT_EQ(to.ChildRef<ConfigInt>(OutputsGroup::kIndicatorOutput).Value(), 0);
}

TEST(CarCopy, ACarOntoItselfChangesNothing)
{
    auto job = SheetJob();
    ChangeEveryValue(job->CarController(2));
    // Clears the marks left by the preparation, so that a mark found at the end could only come
    // from the copy.
    job->SetChanged(false);
    EXPECT_EQ(CopyCarSettings(*job, SheetPageKind::CntGeneral, 2, 2), 0);
    EXPECT_FALSE(job->IsChanged());
}

TEST(CarCopy, ThePopupListsTheCarsInUseWithTheClickedOneGreyed)
{
    using Kind = CarCopyMenuEntry::Kind;
    // An entry holds its kind, text, command and enabled flag. A car's command is 34000 plus its
    // number, while heading and separator carry 0 and are disabled.
    const std::vector<CarCopyMenuEntry> expected = {
        {Kind::Heading, "Copiar a:", 0, false}, {Kind::Separator, "", 0, false},
        {Kind::Car, "Cabina 1", 34001, true},   {Kind::Car, "Cabina 2", 34002, false},
        {Kind::Car, "Cabina 3", 34003, true},
    };
    EXPECT_EQ(CarCopyMenu(3, 2), expected);
    // A single car still gives three entries: heading, separator and the car itself, greyed.
    EXPECT_EQ(CarCopyMenu(1, 1).size(), 3u);
    // Commands 34001 to 34006 stand for cars 1 to 6; the neighbours on either side, 34000 and
    // 34007, give 0 for no car.
    EXPECT_EQ(CarOfCopyCommand(34003), 3);
    EXPECT_EQ(CarOfCopyCommand(34006), 6);
    EXPECT_EQ(CarOfCopyCommand(34000), 0);
    EXPECT_EQ(CarOfCopyCommand(34007), 0);
}
