/*
 * Checks that a sheet session edits a copy of the document's job and writes it back on
 * ApplyChanges alone. Applying first runs the optional save of the current page, and a false
 * result stops it there; otherwise the copy is corrected, stored in the document and the page
 * states are refreshed. CopyCar uses the same save-first order but stays within the copy. The
 * fixture starts from an unmodified document, so the modified flags show exactly what a session
 * wrote.
 */
#include "SheetFixture.h"

#include "document/JobDocument.h"
#include "document/JobUi.h"
#include "model/AdvancedGroup.h"
#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/DoorGroup.h"
#include "model/GeneralConfig.h"
#include "sheet/GeneralPageRules.h"
#include "sheet/SheetSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// A user who is never asked anything in these tests; what is shown is kept.
class QuietUi : public JobUi
{
public:
    // Answers no, so a question that did come up would not be taken as consent.
    bool AskYesNo(const std::string&) override { return false; }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowErrorReport(const ErrorReport&) override {}

    // Kept so that a test can check that nothing was reported.
    std::vector<std::string> errors;
};

// Gives each test its own new job, number 12, in a document that counts as unmodified.
class SheetSessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_document = std::make_unique<JobDocument>(Edition::BAS, SheetDefinition(Edition::BAS), m_ui);
        m_document->NewJob(12);
        // Cleared after NewJob so that a flag seen later comes from the test's own steps.
        m_document->SetModifiedFlag(false);
    }

    ConfigInt& SupervisionPort(JobConfig& job, int car)
    {
        return job.CarController(car).Advanced().ChildRef<ConfigInt>(AdvancedGroup::kSupervisionPort);
    }

    // Declared before the document, which is constructed with it: members are destroyed in reverse
    // order, so the document goes first.
    QuietUi m_ui;
    std::unique_ptr<JobDocument> m_document;
};

// True as soon as one of the four coordinator kinds is in the visible tree; it looks at the tree
// rather than the flags, so a page hidden through its parent counts as not shown.
bool CoordinatorPagesShown(const SheetPageList& pages)
{
    for (const auto& item : pages.VisibleTree()) {
        const SheetPageKind kind = pages.Page(item.page).kind;
        if (kind == SheetPageKind::CooGeneral || kind == SheetPageKind::CooParadas ||
            kind == SheetPageKind::CooSalidas || kind == SheetPageKind::CooParamAux) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(SheetSessionTest, WorksOnACopyUntilApplied)
{
    SheetSession session(*m_document);
    EXPECT_EQ(session.Pages().Page(0).title, "Obra 00012");
    // A new job has 16 stops; the 20 set here must stay in the copy, leaving both the document's
    // value and its modified flag alone.
    session.WorkingCopy().General().StopCount().SetValue(20);
    EXPECT_EQ(m_document->Job().General().StopCount().Value(), 16);
    EXPECT_FALSE(m_document->IsModified());

    ASSERT_TRUE(session.ApplyChanges());
    EXPECT_EQ(m_document->Job().General().StopCount().Value(), 20);
    EXPECT_TRUE(m_document->IsModified());
}

TEST_F(SheetSessionTest, CancelAfterApplyKeepsWhatWasApplied)
{
    {
        // The inner block ends the session's life before the checks, which stands for closing the
        // sheet without applying again.
        SheetSession session(*m_document);
        session.WorkingCopy()
            .CarController(2)
            .Door()
            .ChildRef<ConfigInt>(DoorGroup::kCloseAttempts)
            .SetValue(5);
        ASSERT_TRUE(session.ApplyChanges());
        // Edited after applying, then cancelled: the session goes away with it.
        session.WorkingCopy()
            .CarController(3)
            .Door()
            .ChildRef<ConfigInt>(DoorGroup::kCloseAttempts)
            .SetValue(6);
    }
    const JobConfig& job = m_document->Job();
    EXPECT_EQ(job.CarController(2).Door().ChildRef<ConfigInt>(DoorGroup::kCloseAttempts).Value(), 5);
    // Car 3 still has the initial 2: the 6 was written to the copy after the last apply and went
    // away with it.
    EXPECT_EQ(job.CarController(3).Door().ChildRef<ConfigInt>(DoorGroup::kCloseAttempts).Value(), 2);
    EXPECT_TRUE(m_document->IsModified());
    // Changes are tracked per controller as well as for the whole document, so just car 2, whose
    // value was applied, is marked.
    EXPECT_TRUE(m_document->IsControllerModified(2));
    EXPECT_FALSE(m_document->IsControllerModified(3));
    EXPECT_FALSE(m_document->IsControllerModified(0));
}

TEST_F(SheetSessionTest, AFailedPageSaveAppliesNothing)
{
    SheetSession session(*m_document);
    session.WorkingCopy().General().StopCount().SetValue(20);
    int saves = 0;
    // The callback stands for the current page refusing to store its fields. Its false result must
    // end the apply before anything reaches the document.
    EXPECT_FALSE(session.ApplyChanges([&] {
        ++saves;
        return false;
    }));
    // The save runs once and is not tried again after the refusal.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(m_document->Job().General().StopCount().Value(), 16);
    EXPECT_FALSE(m_document->IsModified());

    EXPECT_TRUE(session.ApplyChanges([] { return true; }));
    // The refused apply kept the edit in the copy, so a later one still delivers the 20.
    EXPECT_EQ(m_document->Job().General().StopCount().Value(), 20);
}

TEST_F(SheetSessionTest, TwoCarsAfterThreeDropTheCoordinatorAtOnce)
{
    SheetSession session(*m_document);
    JobConfig& copy = session.WorkingCopy();
    // The new job starts with three cars, a coordinator and external calls; without these
    // preconditions the checks below would pass without proving anything.
    ASSERT_TRUE(copy.General().WithCoordinator().Value());
    ASSERT_TRUE(copy.General().WithExternalCallController().Value());
    ASSERT_TRUE(CoordinatorPagesShown(session.Pages()));

    // What the general page does when the cars combo changes: store, apply its rules, reload the states.
    copy.General().CarCount().SetValue(2);
    // The stop count is handed over unchanged, so the effect seen below comes from the number of
    // cars: with 2, both flags are cleared.
    SaveGeneralPage(copy, copy.General().StopCount().Value());
    // Has to come after the rules, since the page states are taken from the flags that the rules
    // have just changed.
    session.Pages().UpdateStates(copy);
    EXPECT_FALSE(copy.General().WithCoordinator().Value());
    EXPECT_FALSE(copy.General().WithExternalCallController().Value());
    EXPECT_FALSE(CoordinatorPagesShown(session.Pages()));
    EXPECT_FALSE(session.Pages().Page(SheetPageList::CarPage(2)).disabled);
    EXPECT_TRUE(session.Pages().Page(SheetPageList::CarPage(3)).disabled);

    ASSERT_TRUE(session.ApplyChanges());
    EXPECT_EQ(m_document->Job().General().CarCount().Value(), 2);
    EXPECT_FALSE(m_document->Job().General().WithCoordinator().Value());
    EXPECT_FALSE(m_document->Job().General().WithExternalCallController().Value());
}

TEST_F(SheetSessionTest, ApplyingCorrectsTheGeneralRulesWithoutThePage)
{
    // The page's rules did not run (another page was current): the consistency pass settles them.
    SheetSession session(*m_document);
    session.WorkingCopy().General().CarCount().SetValue(2);
    ASSERT_TRUE(session.ApplyChanges());
    EXPECT_FALSE(m_document->Job().General().WithCoordinator().Value());
    EXPECT_FALSE(m_document->Job().General().WithExternalCallController().Value());
    // No UpdateStates call is made here, so this also proves that ApplyChanges refreshes the page
    // states from the corrected copy.
    EXPECT_TRUE(session.Pages().Page(SheetPageList::kCoordinatorPage).disabled);
    // The correction is silent: the user gets no error for it.
    EXPECT_TRUE(m_ui.errors.empty());
}

// Calls CorrectJob directly on a job, without document or session. Every controller gets a value
// that its rules would change, so a value left alone shows that its rules did not run.
TEST(SheetConsistencyPass, RunsTheRulesOfTheCarsInUseAndOfTheCoordinatorWhenThereIsOne)
{
    struct Case
    {
        int cars;
        // Index 0 is the coordinator, so the car number can be used as the index without an
        // offset.
        bool corrected[7]; // coordinator, cars 1 to 6
    };
    // With 2 cars the coordinator and cars 3 to 6 keep their values, although these would need
    // correcting; from 3 cars on the coordinator is included.
    const Case cases[] = {
        {1, {false, true, false, false, false, false, false}},
        {2, {false, true, true, false, false, false, false}},
        {3, {true, true, true, true, false, false, false}},
        {6, {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        auto job = SheetJob();
        job->General().CarCount().SetValue(c.cars);
        // A coordinator layout that needs the expansion board, and an RS232 supervision port on every car.
        job->Coordinator().TerminalLayout().SetValue(2);
        for (int car = 1; car <= 6; ++car) {
            job->CarController(car)
                .Advanced()
                .ChildRef<ConfigInt>(AdvancedGroup::kSupervisionPort)
                .SetValue(1);
        }
        SheetSession::CorrectJob(*job);
        EXPECT_EQ(job->General().WithCoordinator().Value(), c.cars >= 3) << c.cars;
        // Corrected means layout 2 became 1. Comparing both sides as booleans also fails when an
        // unused controller was changed.
        EXPECT_EQ(job->Coordinator().TerminalLayout().Value() == 1, c.corrected[0]) << c.cars;
        for (int car = 1; car <= 6; ++car) {
            const int port = job->CarController(car)
                                 .Advanced()
                                 .ChildRef<ConfigInt>(AdvancedGroup::kSupervisionPort)
                                 .Value();
            // Likewise, port 1 becomes 0 where the rules ran and stays 1 elsewhere.
            EXPECT_EQ(port == 0, c.corrected[car]) << c.cars << " car " << car;
        }
    }
}

// A value out of its limits is replaced, not moved to the nearest limit: 9 cars become 3, and last
// stop 14 in a building of 10 stops becomes 2 rather than 10.
TEST(SheetConsistencyPass, CorrectsValuesOutOfTheirLimits)
{
    auto job = SheetJob();
    job->General().CarCount().SetValue(9);
    job->General().StopCount().SetValue(10);
    job->General().Shaft(0).LastStop().SetValue(14);
    SheetSession::CorrectJob(*job);
    EXPECT_EQ(job->General().CarCount().Value(), 3);
    EXPECT_EQ(job->General().Shaft(0).LastStop().Value(), 2);
    // Holds because the car count was settled at 3, which keeps the coordinator.
    EXPECT_TRUE(job->General().WithCoordinator().Value());
}

TEST_F(SheetSessionTest, CopyToACarStoresThePageFirstAndCopiesInTheWorkingCopy)
{
    SheetSession session(*m_document);
    // The source car is not passed to CopyCar; it follows from the page, here the door page of car
    // 1.
    const int doorOfCar1 = SheetPageList::CarPage(1) + 4;
    ASSERT_EQ(session.Pages().Page(doorOfCar1).kind, SheetPageKind::CntPuerta);
    auto attempts = [](const JobConfig& job, int car) {
        return job.CarController(car).Door().ChildRef<ConfigInt>(DoorGroup::kCloseAttempts).Value();
    };

    // The page's own value reaches the copy only through its save, which runs before copying.
    EXPECT_TRUE(session.CopyCar(doorOfCar1, 3, [&] {
        session.WorkingCopy()
            .CarController(1)
            .Door()
            .ChildRef<ConfigInt>(DoorGroup::kCloseAttempts)
            .SetValue(7);
        return true;
    }));
    // Had the copy run before the save, car 3 would have received the old 2 instead of 7.
    EXPECT_EQ(attempts(session.WorkingCopy(), 3), 7);
    // The document is untouched, because copying between cars is an edit like any other and waits
    // for ApplyChanges.
    EXPECT_EQ(attempts(m_document->Job(), 3), 2);

    // A refused save cancels the copy: car 1 already holds 7, yet car 2 keeps its 2.
    EXPECT_FALSE(session.CopyCar(doorOfCar1, 2, [] { return false; }));
    EXPECT_EQ(attempts(session.WorkingCopy(), 2), 2);
    // A car beyond "Cantidad de cabinas", and a page that is not a car's, copy nothing.
    EXPECT_FALSE(session.CopyCar(doorOfCar1, 4));
    EXPECT_FALSE(session.CopyCar(1, 2));
    EXPECT_EQ(attempts(session.WorkingCopy(), 2), 2);
}

TEST_F(SheetSessionTest, OneCarShowsNeitherTheGeneralStationsNorOtherCars)
{
    // Set on the document before the session exists, so the session must derive its page states
    // when it is constructed.
    m_document->Job().General().CarCount().SetValue(1);
    SheetSession session(*m_document);
    for (const auto& item : session.Pages().VisibleTree()) {
        const SheetPageRecord& page = session.Pages().Page(item.page);
        EXPECT_NE(page.kind, SheetPageKind::GenEstaciones);
        // Pages that belong to no car pass too, as their number is below 1.
        EXPECT_LE(page.car, 1) << page.title;
    }
}
