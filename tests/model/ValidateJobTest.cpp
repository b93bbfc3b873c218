/*
 * Runs ValidateJob over freshly built job trees and pins down its return value, its report text
 * and the values it leaves in the tree. Each test sets a few values in a new tree, names an
 * equipment number (0 for the coordinator, 1 to 6 for a car) and compares the report with a
 * heading plus the expected findings. Rule corrections are written into the tree whether or not
 * correction output is requested; that flag adds the indentation and the correction lines, and it
 * also decides whether an out-of-range value is reset before the rules see it. Since validation
 * changes its input, a tree is not shared between cases.
 */
#include "JobSchemaFixture.h"

#include "model/AdvancedGroup.h"
#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/ErrorReport.h"
#include "model/GeneralConfig.h"
#include "model/StationsGroup.h"
#include "model/ValidateJob.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// One indentation level in the report. With correction output a finding sits one level deep and
// its correction line two.
const std::string kDeeper = "  ";

// Fetches the port by its child key in the car's Advanced group. The root is const, yet the
// returned node is writable: constness of the root does not extend to the nodes below it, which is
// what lets the helpers here modify the job.
ConfigInt& SupervisionPort(const JobConfig& root, int car)
{
    return root.CarController(car).Advanced().ChildRef<ConfigInt>(AdvancedGroup::kSupervisionPort);
}

// The report's heading lines as they stand before any finding.
Lines Heading(bool correct)
{
    // The first heading line is present in both modes. The second is indented and appears only
    // with correction output, so the heading has one or two lines, and tests that check the
    // report's count include them.
    Lines lines{LoadText(34500)};
    if (correct) {
        lines.push_back(kDeeper + LoadText(34501));
    }
    return lines;
}

// Takes the first list by value, so the caller's list stays untouched. An empty second list
// returns the heading alone, which is how cases without findings are expressed.
Lines Concat(Lines first, const Lines& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Makes every car controller break C1, C2 and C4.
void BreakEveryCar(const JobConfig& root)
{
    // Layout 2 fails because a new job has no expansion board in its cars, port 1 fails with or
    // without one, and the two stations clash at 4. Station 4 is within range and not 0, so
    // neither a range finding nor C5 adds lines to the expected report.
    for (int car = 1; car <= 6; ++car) {
        root.CarController(car).TerminalLayout().SetValue(2);
        SupervisionPort(root, car).SetValue(1);
        root.CarController(car).Stations().PrimaryEmergency().SetValue(4);
        root.CarController(car).Stations().SecondaryEmergency().SetValue(4);
    }
}

class ValidateJobTest : public JobSchemaTest
{
protected:
    // Returns a new tree owned by the caller. References taken from it, such as a car or a group,
    // are valid only while that pointer lives.
    std::unique_ptr<JobConfig> NewJob(Edition edition = Edition::BAS)
    {
        return BuildJobTree(edition, m_plain);
    }
};

} // namespace

TEST_F(ValidateJobTest, CleanJobPassesWithOnlyTheHeading)
{
    // A default job has to pass for each selectable edition, for the coordinator and the six cars,
    // in both output modes. The other tests build on this: whatever they see reported comes from
    // the values they set.
    for (Edition edition : kSelectableEditions) {
        for (int equipment = 0; equipment <= 6; ++equipment) {
            for (bool correct : {false, true}) {
                auto root = NewJob(edition);
                ErrorReport report;
                // The report is dirtied on purpose with a line, a count of 5 and a deeper
                // indentation. ValidateJob must reset all three, otherwise the text or the count
                // below would differ from a plain heading.
                report.AddLine("left over");
                report.AddToCount(5);
                report.Indent();
                EXPECT_TRUE(ValidateJob(*root, equipment, &report, correct))
                    << EditionName(edition) << " equipment " << equipment;
                EXPECT_EQ(report.Lines(), Heading(correct));
                EXPECT_EQ(report.Count(), correct ? 2 : 1);
                EXPECT_FALSE(root->IsChanged());
            }
        }
    }
}

TEST_F(ValidateJobTest, GeneralRules)
{
    struct Case
    {
        const char* what;
        int cars;
        bool coordinator;
        bool externalCalls;
        bool correct;
        Lines findings; // after the heading
        bool coordinatorAfter;
        bool externalCallsAfter;
    };
    // G1 switches the coordinator off for a single car, G2 switches it on from three cars up, and
    // G3 switches external calls off when there is no coordinator. They run in that order on the
    // corrected values: with one car and both options on, G1 removes the coordinator, and only
    // then does G3 find external calls without one.
    const Case cases[] = {
        {"G1 without correction: problem line only, value corrected anyway",
         1,
         true,
         false,
         false,
         {LoadText(34504)},
         false,
         false},
        {"G1 with correction",
         2,
         true,
         false,
         true,
         {kDeeper + LoadText(34504), kDeeper + kDeeper + LoadText(34505)},
         false,
         false},
        {"G1 then G3", 1, true, true, false, {LoadText(34504), LoadText(34506)}, false, false},
        {"G2 makes the coordinator present, so G3 does not fire",
         3,
         false,
         true,
         true,
         {kDeeper + LoadText(34502), kDeeper + kDeeper + LoadText(34503)},
         true,
         true},
        {"G2 without correction", 6, false, false, false, {LoadText(34502)}, true, false},
        {"G3 alone",
         2,
         false,
         true,
         true,
         {kDeeper + LoadText(34506), kDeeper + kDeeper + LoadText(34507)},
         false,
         false},
        {"two cars without coordinator is fine", 2, false, false, true, {}, false, false},
    };
    for (const Case& c : cases) {
        auto root = NewJob();
        GeneralConfig& general = root->General();
        general.CarCount().SetValue(c.cars);
        general.WithCoordinator().SetValue(c.coordinator);
        general.WithExternalCallController().SetValue(c.externalCalls);
        ErrorReport report;
        // Success means that nothing was found, not that everything could be corrected, so a run
        // that repairs the job still returns false. Equipment 1 is used here, which shows that the
        // general rules also run when a car is validated.
        EXPECT_EQ(ValidateJob(*root, 1, &report, c.correct), c.findings.empty()) << c.what;
        EXPECT_EQ(report.Lines(), Concat(Heading(c.correct), c.findings)) << c.what;
        // The count covers every report line, heading and correction lines included. "G1 then G3"
        // without correction gives 1 + 2 = 3.
        EXPECT_EQ(report.Count(), static_cast<int>(Heading(c.correct).size() + c.findings.size())) << c.what;
        EXPECT_EQ(general.WithCoordinator().Value(), c.coordinatorAfter) << c.what;
        EXPECT_EQ(general.WithExternalCallController().Value(), c.externalCallsAfter) << c.what;
        // The changed flag marks corrections by the validator. The values set above through
        // SetValue do not count as changes, so the flag is expected only where the value before
        // and after differs.
        EXPECT_EQ(general.WithCoordinator().IsChanged(), c.coordinator != c.coordinatorAfter) << c.what;
    }
}

// The report pointer may be null. Findings then show only in the return value and the tree, and
// corrections are still made although the flag is false.
TEST_F(ValidateJobTest, CorrectionsApplyWithoutReport)
{
    auto root = NewJob();
    root->General().CarCount().SetValue(1);
    root->CarController(1).TerminalLayout().SetValue(5);
    EXPECT_FALSE(ValidateJob(*root, 1, nullptr, false));
    EXPECT_FALSE(root->General().WithCoordinator().Value());
    EXPECT_FALSE(root->General().WithExternalCallController().Value());
    EXPECT_EQ(root->CarController(1).TerminalLayout().Value(), 1);
    EXPECT_TRUE(root->CarController(1).TerminalLayout().IsChanged());
    // Once corrected, the job passes.
    EXPECT_TRUE(ValidateJob(*root, 1, nullptr, false));
}

TEST_F(ValidateJobTest, CoordinatorNeverRunsTheCarRules)
{
    auto root = NewJob();
    BreakEveryCar(*root);
    ErrorReport report;
    // Equipment 0 skips the car rules entirely, so the broken cars neither fail the job nor get
    // corrected.
    EXPECT_TRUE(ValidateJob(*root, 0, &report, true));
    EXPECT_EQ(report.Lines(), Heading(true));
    for (int car = 1; car <= 6; ++car) {
        EXPECT_EQ(root->CarController(car).TerminalLayout().Value(), 2);
        EXPECT_EQ(SupervisionPort(*root, car).Value(), 1);
    }
}

TEST_F(ValidateJobTest, CarEquipmentChecksOnlyItsOwnCar)
{
    for (int equipment = 1; equipment <= 6; ++equipment) {
        auto root = NewJob();
        BreakEveryCar(*root);
        root->Coordinator().TerminalLayout().SetValue(2); // K1 is the coordinator's only
        ErrorReport report;
        EXPECT_FALSE(ValidateJob(*root, equipment, &report, false));
        // Findings come in rule order C1, C2, C4. They carry no indentation because correction
        // output is off, yet the loop below expects this car's values to be corrected. Text 252 is
        // the name of layout 2 (250 + 2), and 271 that of port 1 (270 + 1).
        const Lines expected = Concat(Heading(false), {
                                                          TextPrintf(34509, equipment, LoadText(252).c_str()),
                                                          TextPrintf(34511, equipment, LoadText(271).c_str()),
                                                          TextPrintf(34513, equipment),
                                                      });
        EXPECT_EQ(report.Lines(), expected) << "equipment " << equipment;
        for (int car = 1; car <= 6; ++car) {
            const CarControllerConfig& controller = root->CarController(car);
            const bool checked = car == equipment;
            EXPECT_EQ(controller.TerminalLayout().Value(), checked ? 1 : 2) << "car " << car;
            EXPECT_EQ(SupervisionPort(*root, car).Value(), checked ? 0 : 1) << "car " << car;
            EXPECT_EQ(controller.Stations().PrimaryEmergency().Value(), checked ? 1 : 4) << "car " << car;
            EXPECT_EQ(controller.Stations().SecondaryEmergency().Value(), checked ? 0 : 4) << "car " << car;
            // The changed state of a car reflects its descendants: correcting a layout or station
            // marks the controller, while the five cars that were merely set up stay unchanged.
            EXPECT_EQ(controller.IsChanged(), checked) << "car " << car;
        }
        EXPECT_EQ(root->Coordinator().TerminalLayout().Value(), 2);
    }
}

TEST_F(ValidateJobTest, TerminalLayoutNeedsTheExpansionBoard)
{
    struct Case
    {
        int layout;
        bool expansion;
        bool fires;
    };
    // Layouts 2, 5 and 6 need the expansion board; 0, 1, 3 and 4 do not. The last three rows
    // repeat the demanding layouts with the board fitted, where the rule must stay silent.
    const Case cases[] = {{0, false, false}, {1, false, false}, {2, false, true}, {3, false, false},
                          {4, false, false}, {5, false, true},  {6, false, true}, {2, true, false},
                          {5, true, false},  {6, true, false}};
    for (const Case& c : cases) {
        auto root = NewJob();
        CarControllerConfig& car = root->CarController(2);
        car.TerminalLayout().SetValue(c.layout);
        car.ExpansionBoard().SetValue(c.expansion);
        ErrorReport report;
        EXPECT_EQ(ValidateJob(*root, 2, &report, true), !c.fires) << c.layout << " " << c.expansion;
        // The finding names the rejected layout and the correction line names layout 1, the
        // replacement. For layout 5 these are texts 255 and 251.
        const Lines findings = c.fires
                                   ? Lines{kDeeper + TextPrintf(34509, 2, LoadText(250 + c.layout).c_str()),
                                           kDeeper + kDeeper + TextPrintf(34510, LoadText(251).c_str())}
                                   : Lines{};
        EXPECT_EQ(report.Lines(), Concat(Heading(true), findings)) << c.layout << " " << c.expansion;
        EXPECT_EQ(car.TerminalLayout().Value(), c.fires ? 1 : c.layout);
    }
}

TEST_F(ValidateJobTest, SupervisionPort)
{
    struct Case
    {
        int port;
        bool expansion;
        int nameText; // 0: no finding
    };
    // Port 1 is rejected regardless of the expansion board, port 2 only without it, and port 3 is
    // accepted without it. A rejected port goes back to 0, whose name is text 270.
    const Case cases[] = {{0, false, 0},   {1, false, 271}, {1, true, 271},
                          {2, false, 272}, {2, true, 0},    {3, false, 0}};
    for (const Case& c : cases) {
        auto root = NewJob();
        SupervisionPort(*root, 4).SetValue(c.port);
        root->CarController(4).ExpansionBoard().SetValue(c.expansion);
        ErrorReport report;
        EXPECT_EQ(ValidateJob(*root, 4, &report, true), c.nameText == 0) << c.port << " " << c.expansion;
        const Lines findings = c.nameText
                                   ? Lines{kDeeper + TextPrintf(34511, 4, LoadText(c.nameText).c_str()),
                                           kDeeper + kDeeper + TextPrintf(34512, LoadText(270).c_str())}
                                   : Lines{};
        EXPECT_EQ(report.Lines(), Concat(Heading(true), findings)) << c.port << " " << c.expansion;
        EXPECT_EQ(SupervisionPort(*root, 4).Value(), c.nameText ? 0 : c.port);
    }
}

TEST_F(ValidateJobTest, EmergencyStations)
{
    struct Case
    {
        const char* what;
        int primary;
        int secondary;
        bool correct;
        Lines findings;
        int primaryAfter;
        int secondaryAfter;
    };
    // C4 handles equal stations by setting the primary to 1 and the secondary to 0, so 7 and 7
    // become 1 and 0. C5 handles a primary of 0 by setting it to 1 and leaves the secondary alone,
    // so 0 and 3 become 1 and 3. A secondary of 0 is valid and gives no finding.
    const Case cases[] = {
        // Without correction the out-of-range 0 stays, so C4 sees two equal stations; C5 then finds 1.
        {"both 0", 0, 0, false, {TextPrintf(34520, "Emergencia primaria"), TextPrintf(34513, 5)}, 1, 0},
        // With correction the primary's default 1 comes first, and no rule is left to fire.
        {"both 0, corrected to default",
         0,
         0,
         true,
         {kDeeper + TextPrintf(34520, "Emergencia primaria"), kDeeper + kDeeper + LoadText(34521)},
         1,
         0},
        {"equal", 7, 7, true, {kDeeper + TextPrintf(34513, 5), kDeeper + kDeeper + LoadText(34514)}, 1, 0},
        {"primary 0", 0, 3, false, {TextPrintf(34520, "Emergencia primaria"), TextPrintf(34515, 5)}, 1, 3},
        {"different", 2, 3, false, {}, 2, 3},
    };
    for (const Case& c : cases) {
        auto root = NewJob();
        StationsGroup& stations = root->CarController(5).Stations();
        stations.PrimaryEmergency().SetValue(c.primary);
        stations.SecondaryEmergency().SetValue(c.secondary);
        ErrorReport report;
        EXPECT_EQ(ValidateJob(*root, 5, &report, c.correct), c.findings.empty()) << c.what;
        EXPECT_EQ(report.Lines(), Concat(Heading(c.correct), c.findings)) << c.what;
        EXPECT_EQ(stations.PrimaryEmergency().Value(), c.primaryAfter) << c.what;
        EXPECT_EQ(stations.SecondaryEmergency().Value(), c.secondaryAfter) << c.what;
    }
}

TEST_F(ValidateJobTest, CoordinatorTerminalLayout)
{
    struct Case
    {
        int equipment;
        int layout;
        bool expansion;
        bool fires;
    };
    // Layout 2 needs the coordinator's own expansion board. The last row has the same bad
    // combination but validates car 1, so the rule does not run and the layout stays 2.
    const Case cases[] = {{0, 2, false, true},
                          {0, 2, true, false},
                          {0, 3, false, false},
                          {0, 1, false, false},
                          {1, 2, false, false}};
    for (const Case& c : cases) {
        auto root = NewJob();
        CoordinatorConfig& coordinator = root->Coordinator();
        coordinator.TerminalLayout().SetValue(c.layout);
        coordinator.ExpansionBoard().SetValue(c.expansion);
        ErrorReport report;
        EXPECT_EQ(ValidateJob(*root, c.equipment, &report, true), !c.fires);
        // Coordinator layouts have their own names, with 242 for layout 2 and 241 for the
        // replacement layout 1. The correction line shares text 34510 with the car rule.
        const Lines findings = c.fires ? Lines{kDeeper + TextPrintf(34508, LoadText(242).c_str()),
                                               kDeeper + kDeeper + TextPrintf(34510, LoadText(241).c_str())}
                                       : Lines{};
        EXPECT_EQ(report.Lines(), Concat(Heading(true), findings));
        EXPECT_EQ(report.Count(), static_cast<int>(2 + findings.size()));
        EXPECT_EQ(coordinator.TerminalLayout().Value(), c.fires ? 1 : c.layout);
        EXPECT_EQ(coordinator.TerminalLayout().IsChanged(), c.fires);
    }
}

TEST_F(ValidateJobTest, OutOfRangeValuesComeBeforeTheRules)
{
    auto root = NewJob();
    // A stop count of 41 is out of range and falls back to the default 16, since correction is
    // requested.
    root->General().StopCount().SetValue(41);
    root->General().CarCount().SetValue(1);
    // With one car, G1 removes the coordinator that a new job has. External calls are switched off
    // beforehand so that G3 does not add a further pair of lines.
    root->General().WithExternalCallController().SetValue(false);
    ErrorReport report;
    EXPECT_FALSE(ValidateJob(*root, 0, &report, true));
    const Lines expected = Concat(Heading(true), {
                                                     kDeeper + TextPrintf(34520, "Cantidad de paradas"),
                                                     kDeeper + kDeeper + LoadText(34521),
                                                     kDeeper + LoadText(34504),
                                                     kDeeper + kDeeper + LoadText(34505),
                                                 });
    EXPECT_EQ(report.Lines(), expected);
    // Two heading lines plus a finding and a correction line for both the stop count and G1 make
    // 6.
    EXPECT_EQ(report.Count(), 6);
    EXPECT_EQ(root->General().StopCount().Value(), 16);
}
