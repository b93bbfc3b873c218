/*
 * Tests the rules of the general page: the dispatch types offered per edition, the controls that
 * are enabled, and the corrections made to the job when the installation changes.
 * ApplyInstallationRules settles flags that depend on other values already in the job.
 * SaveGeneralPage is handed the previous stop count and compares it with the one the job now
 * holds, so the new count has to be set before the call. Saving with a different count resets
 * hoistways and per-stop lists and moves the coordinator's top-stop flag, while the terminal
 * layout follows the dispatch type even if the count stays the same.
 */
#include "SheetFixture.h"

#include "model/CancelledCallsGroup.h"
#include "model/CarCancelledCallsGroup.h"
#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/DoorAccessGroup.h"
#include "model/GeneralConfig.h"
#include "sheet/GeneralPageRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Returns a reference into the job, so setting the flag changes the job itself.
ConfigBool& GeneralFlag(JobConfig& job, int child)
{
    return job.General().ChildRef<ConfigBool>(child);
}

// Cars are numbered from 1 but stops from 0, so stop index 15 is the sixteenth stop. The list
// argument picks the section of the car controller: the accesses or one of the two lists of
// cancelled calls. The job is taken as const, yet the flag returned can be set.
ConfigBool& PerStopFlag(const JobConfig& job, int car, int list, int stopIndex, int flag)
{
    return job.CarController(car)
        .ChildRef<ConfigGroup>(list)
        .ChildRef<ConfigGroup>(stopIndex)
        .ChildRef<ConfigBool>(flag);
}

// The direction is kUp or kDown of CancelledCallsGroup, and the stop index again counts from 0.
ConfigBool& CoordinatorFlag(const JobConfig& job, int stopIndex, int direction)
{
    return job.Coordinator()
        .ChildRef<ConfigGroup>(CoordinatorConfig::kCancelledCalls)
        .ChildRef<ConfigGroup>(stopIndex)
        .ChildRef<ConfigBool>(direction);
}

ConfigInt& DispatchType(JobConfig& job)
{
    return job.General().ChildRef<ConfigInt>(GeneralConfig::kDispatchType);
}

} // namespace

TEST(GeneralPageRules, DispatchTypesPerEdition)
{
    const std::vector<SheetListItem> all = {
        {"Automático simple", 0},
        {"Colectivo no selectivo", 1},
        {"Colectivo selectivo descendente", 2},
        {"Colectivo selectivo ascendente/descendente", 3},
    };
    EXPECT_EQ(DispatchTypeItems(Edition::BAS), all);
    EXPECT_EQ(DispatchTypeItems(Edition::HV), all);
    // MDX offers only the last two types, but they keep their values 2 and 3. List index and
    // stored value are therefore two apart in this edition and equal in the others.
    const std::vector<SheetListItem> mdx(all.begin() + 2, all.end());
    EXPECT_EQ(DispatchTypeItems(Edition::MDX), mdx);

    EXPECT_EQ(DispatchTypeValue(Edition::MDX, 0), 2);
    EXPECT_EQ(DispatchTypeValue(Edition::MDX, 1), 3);
    EXPECT_EQ(DispatchTypeIndex(Edition::MDX, 3), 1);
    // Value 1 exists but is not on offer in MDX, so it has no index there; -1 stands for no
    // selection, as it does for the unknown value 4 in BAS.
    EXPECT_EQ(DispatchTypeIndex(Edition::MDX, 1), -1);
    EXPECT_EQ(DispatchTypeIndex(Edition::BAS, 1), 1);
    EXPECT_EQ(DispatchTypeIndex(Edition::BAS, 4), -1);
}

TEST(GeneralPageRules, EnabledControlsFollowTheEditionAndTheJob)
{
    struct Case
    {
        Edition edition;
        bool coordinator;
        bool interlocked;
        GeneralPageEnabling expected;
    };
    // The second expected flag follows the coordinator in every edition. The third drops out as
    // soon as the job is interlocked, and MDX keeps the first, third and fourth off whatever the
    // job says.
    const Case cases[] = {
        {Edition::BAS, true, false, {true, true, true, true}},
        {Edition::BAS, false, false, {true, false, true, true}},
        {Edition::HV, true, true, {true, true, false, true}},
        {Edition::MDX, false, false, {false, false, false, false}},
        {Edition::MDX, true, false, {false, true, false, false}},
    };
    for (const Case& c : cases) {
        auto job = SheetJob(c.edition);
        job->General().WithCoordinator().SetValue(c.coordinator);
        GeneralFlag(*job, GeneralConfig::kInterlocked).SetValue(c.interlocked);
        const GeneralPageEnabling enabled = GeneralPageEnabled(*job);
        // Both inputs go into the label as digits, so a failing case can be told from the others
        // of its edition.
        const std::string label =
            EditionName(c.edition) + " " + std::to_string(c.coordinator) + std::to_string(c.interlocked);
        EXPECT_EQ(enabled.carCount, c.expected.carCount) << label;
        EXPECT_EQ(enabled.externalCalls, c.expected.externalCalls) << label;
        EXPECT_EQ(enabled.independentHallButtons, c.expected.independentHallButtons) << label;
        EXPECT_EQ(enabled.interlocked, c.expected.interlocked) << label;
    }
}

TEST(GeneralPageRules, CoordinatorFollowsTheCarCountAndTakesTheExternalCallsAlong)
{
    struct Case
    {
        int cars;
        bool coordinatorBefore;
        bool externalChecked;
        bool coordinator;
        bool externalCalls;
    };
    // Three cars or more switch the coordinator on and fewer switch it off, whatever it was
    // before. External calls are cleared together with the coordinator but are not switched on
    // with it: three cars with the box unchecked end as true, false.
    const Case cases[] = {
        {1, true, true, false, false}, {2, true, true, false, false},  {3, false, true, true, true},
        {3, true, false, true, false}, {6, false, false, true, false}, {2, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto job = SheetJob();
        job->General().CarCount().SetValue(c.cars);
        job->General().WithCoordinator().SetValue(c.coordinatorBefore);
        job->General().WithExternalCallController().SetValue(c.externalChecked);
        ApplyInstallationRules(*job);
        EXPECT_EQ(job->General().WithCoordinator().Value(), c.coordinator) << c.cars;
        EXPECT_EQ(job->General().WithExternalCallController().Value(), c.externalCalls) << c.cars;
    }
}

TEST(GeneralPageRules, InterlockedOperationClearsTheIndependentHallButtons)
{
    // The run without interlocking shows that the rule clears the buttons because of that flag and
    // not on every call.
    for (const bool interlocked : {false, true}) {
        auto job = SheetJob();
        GeneralFlag(*job, GeneralConfig::kIndependentHallButtons).SetValue(true);
        GeneralFlag(*job, GeneralConfig::kInterlocked).SetValue(interlocked);
        ApplyInstallationRules(*job);
        EXPECT_EQ(GeneralFlag(*job, GeneralConfig::kIndependentHallButtons).Value(), !interlocked);
    }
}

TEST(GeneralPageRules, RaisingTheStopCountGivesEveryHoistwayTheBuildingAndResetsThePerStopLists)
{
    auto job = SheetJob();
    // The rest relies on this default: 15 is the index of the top stop, and 16 is passed on as the
    // old count.
    ASSERT_EQ(job->General().StopCount().Value(), 16);
    // The coordinator's end-stop flags of 16 stops, hoistways of their own, per-stop entries off their
    // defaults (up to the last of the 40 stops).
    CoordinatorFlag(*job, 15, CancelledCallsGroup::kUp).SetValue(true);
    CoordinatorFlag(*job, 0, CancelledCallsGroup::kDown).SetValue(true);
    // Hoistway j runs from stop 3 + j to 10 + j, so the sixth goes from 8 to 15. All fit within 16
    // stops, and none already has the limits 1 and 24 expected after saving.
    for (int j = 0; j < 6; ++j) {
        job->General().Shaft(j).FirstStop().SetValue(3 + j);
        job->General().Shaft(j).LastStop().SetValue(10 + j);
    }
    // Each flag is set to the opposite of the value expected after the reset. Index 39 lies beyond
    // both the old and the new count, which shows that the reset covers unused stops too.
    for (int car = 1; car <= 6; ++car) {
        PerStopFlag(*job, car, CarControllerConfig::kEnabledAccesses, 2, DoorAccessGroup::kPrimaryDoor)
            .SetValue(false);
        PerStopFlag(*job, car, CarControllerConfig::kEnabledAccesses, 39, DoorAccessGroup::kSecondaryDoor)
            .SetValue(true);
        PerStopFlag(*job, car, CarControllerConfig::kCancelledCallsGroup, 5, CarCancelledCallsGroup::kCar)
            .SetValue(true);
        PerStopFlag(*job, car, CarControllerConfig::kCancelledCallsAlone, 20, CarCancelledCallsGroup::kUp)
            .SetValue(true);
    }

    // The job must hold the new count before saving, as the old one is known only from the
    // argument.
    job->General().StopCount().SetValue(24);
    SaveGeneralPage(*job, 16);

    // The up flag moves with the top stop, from index 15 to 24 - 1 = 23. The down flag belongs to
    // the bottom stop and stays at index 0.
    EXPECT_FALSE(CoordinatorFlag(*job, 15, CancelledCallsGroup::kUp).Value());
    EXPECT_TRUE(CoordinatorFlag(*job, 23, CancelledCallsGroup::kUp).Value());
    EXPECT_TRUE(CoordinatorFlag(*job, 0, CancelledCallsGroup::kDown).Value());
    EXPECT_FALSE(CoordinatorFlag(*job, 23, CancelledCallsGroup::kDown).Value());
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(job->General().Shaft(j).FirstStop().Value(), 1) << j;
        EXPECT_EQ(job->General().Shaft(j).LastStop().Value(), 24) << j;
        // The last stop's upper bound is linked to the stop count, so 24 is valid only because the
        // count was raised first.
        EXPECT_TRUE(job->General().Shaft(j).LastStop().IsValid()) << j;
    }
    for (int car = 1; car <= 6; ++car) {
        // Runs over all 40 stops of the lists and not just the 24 in use. After the reset the
        // primary door is enabled, the secondary door is not, and no call is cancelled.
        for (int stop = 0; stop < 40; ++stop) {
            EXPECT_TRUE(PerStopFlag(*job, car, CarControllerConfig::kEnabledAccesses, stop, 0).Value());
            EXPECT_FALSE(PerStopFlag(*job, car, CarControllerConfig::kEnabledAccesses, stop, 1).Value());
            for (int flag = 0; flag < 3; ++flag) {
                EXPECT_FALSE(
                    PerStopFlag(*job, car, CarControllerConfig::kCancelledCallsGroup, stop, flag).Value());
                EXPECT_FALSE(
                    PerStopFlag(*job, car, CarControllerConfig::kCancelledCallsAlone, stop, flag).Value());
            }
        }
    }
}

TEST(GeneralPageRules, AnUnchangedStopCountLeavesHoistwaysAndListsAlone)
{
    auto job = SheetJob();
    job->General().Shaft(1).FirstStop().SetValue(4);
    PerStopFlag(*job, 2, CarControllerConfig::kEnabledAccesses, 2, DoorAccessGroup::kPrimaryDoor)
        .SetValue(false);
    // Passing the job's own count means that nothing changed, so the hoistway and the door entry
    // altered above must survive.
    SaveGeneralPage(*job, job->General().StopCount().Value());
    EXPECT_EQ(job->General().Shaft(1).FirstStop().Value(), 4);
    EXPECT_FALSE(PerStopFlag(*job, 2, CarControllerConfig::kEnabledAccesses, 2, 0).Value());
    // Index 15 is the top stop here, yet its flag stays clear: the coordinator's flags are not
    // touched either when the count is unchanged.
    EXPECT_FALSE(CoordinatorFlag(*job, 15, CancelledCallsGroup::kUp).Value());
}

TEST(GeneralPageRules, LoweringTheStopCountMovesTheCoordinatorsTopStop)
{
    auto job = SheetJob();
    CoordinatorFlag(*job, 15, CancelledCallsGroup::kUp).SetValue(true);
    // Going from 16 to 2 stops moves the up flag from index 15 to index 1, and the hoistways
    // shrink along with the building.
    job->General().StopCount().SetValue(2);
    SaveGeneralPage(*job, 16);
    EXPECT_FALSE(CoordinatorFlag(*job, 15, CancelledCallsGroup::kUp).Value());
    EXPECT_TRUE(CoordinatorFlag(*job, 1, CancelledCallsGroup::kUp).Value());
    EXPECT_EQ(job->General().Shaft(5).LastStop().Value(), 2);
}

TEST(GeneralPageRules, MdxTerminalLayoutFollowsTheDispatchType)
{
    struct Case
    {
        Edition edition;
        int dispatch;
        int layout;
    };
    const Case cases[] = {
        {Edition::MDX, 3, 1},
        {Edition::MDX, 2, 0},
        {Edition::BAS, 3, 5},
        {Edition::BAS, 2, 5},
    };
    for (const Case& c : cases) {
        auto job = SheetJob(c.edition);
        for (int car = 1; car <= 6; ++car) {
            // 5 differs from both layouts MDX can assign here, so a car that was skipped would
            // show. In BAS the same 5 has to come through untouched.
            job->CarController(car).TerminalLayout().SetValue(5);
        }
        DispatchType(*job).SetValue(c.dispatch);
        // The stop count is passed unchanged on purpose: the layout must be set without relying on
        // the reset of the per-stop lists.
        SaveGeneralPage(*job, job->General().StopCount().Value());
        for (int car = 1; car <= 6; ++car) {
            EXPECT_EQ(job->CarController(car).TerminalLayout().Value(), c.layout)
                << EditionName(c.edition) << " " << c.dispatch << " car " << car;
        }
    }
}
