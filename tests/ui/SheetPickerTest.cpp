// The stop-column pickers of the configuration sheet and their three pages: the hoistway of each car, the
// group station of each car, and a car controller's own station and emergency stops, set by mouse and by
// keys and always within the limits of their parameters.

#include "UiTestSupport.h"

#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "model/StationGroup.h"
#include "model/StationsGroup.h"
#include "ui/CVtxDoc.h"
#include "ui/sheet/CConfigSheet.h"
#include "ui/sheet/CPageCntEstaciones.h"
#include "ui/sheet/CPageGenCabinas.h"
#include "ui/sheet/CPageGenEstaciones.h"
#include "ui/sheet/CSheetPage.h"
#include "ui/sheet/ParameterSpinBox.h"
#include "ui/sheet/SheetPageFactory.h"
#include "ui/sheet/StationDoorButton.h"
#include "ui/sheet/StopColumnPicker.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

// Each test gets a fresh job. A page takes its values from it in LoadData and writes them back in
// SaveData, so the tests set the job up before opening a page and look at it again only after
// saving.
class SheetPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The definition comes first because the job tree is built from it.
        m_definition = uitest::LoadDefinition(Edition::BAS);
        m_job = BuildJobTree(Edition::BAS, *m_definition);
    }

    // The car index counts from 0, while the names of the widgets count from 1: "hoistway2"
    // belongs to Shaft(1).
    SheetContext Context(int car = 0)
    {
        return SheetContext{*m_job, Edition::BAS, *m_definition, car, [] {}};
    }

    /// Shows the page at a size where every stop has a row of its own, and loads it.
    template <class Page> std::unique_ptr<Page> Open(int car = 0)
    {
        auto page = std::make_unique<Page>(Context(car));
        page->resize(640, 560);
        page->LoadData();
        page->show();
        // The rows are only where RowRect says once the window is laid out and shown, so the mouse
        // tests need this wait. EXPECT is used because the fatal ASSERT cannot stand in a function
        // that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        return page;
    }

    // Finds a column by its object name. A wrong name is reported with the name itself, and the
    // caller then gets null.
    static StopColumnPicker* Picker(QWidget* page, const char* name)
    {
        auto* picker = page->findChild<StopColumnPicker*>(QString::fromLatin1(name));
        EXPECT_NE(picker, nullptr) << name;
        return picker;
    }

    /// Presses on one stop of the column, drags to another and releases there.
    static void Drag(StopColumnPicker* picker, int from, int to)
    {
        // A stop outside the column has an empty rectangle, whose centre would send the press to a
        // meaningless place.
        ASSERT_FALSE(picker->RowRect(from).isEmpty());
        // The press fixes one end of the block, the move carries the other end to its stop, and
        // the release finishes it there.
        QTest::mousePress(picker, Qt::LeftButton, {}, picker->RowRect(from).center());
        QTest::mouseMove(picker, picker->RowRect(to).center());
        QTest::mouseRelease(picker, Qt::LeftButton, {}, picker->RowRect(to).center());
    }

    GeneralConfig& General() { return m_job->General(); }

    // Declared before the job, so it is destroyed after the job built from it.
    std::unique_ptr<ProgramDefinition> m_definition;
    std::unique_ptr<JobConfig> m_job;
};

TEST_F(SheetPickerTest, TheColumnShowsTheHighestStopAtTheTop)
{
    auto page = Open<CPageGenCabinas>();
    StopColumnPicker* picker = Picker(page.get(), "hoistway1");
    ASSERT_EQ(picker->Selection().StopCount(), 16);
    // Widget coordinates grow downwards, so the higher stop has the smaller top.
    EXPECT_LT(picker->RowRect(16).top(), picker->RowRect(1).top());
    EXPECT_GT(picker->RowRect(1).height(), 0);
    // StopAt is the inverse of RowRect: the middle of the row of stop 7 must give 7 again.
    EXPECT_EQ(picker->StopAt(picker->RowRect(7).center().y()), 7);
    // Above and below the rows the nearest end stop answers.
    EXPECT_EQ(picker->StopAt(-20), 16);
    EXPECT_EQ(picker->StopAt(picker->height() + 20), 1);
    // Stop 17 does not exist in a building of 16, and an empty rectangle says so.
    EXPECT_TRUE(picker->RowRect(17).isEmpty());
}

TEST_F(SheetPickerTest, HoistwayPickedByDraggingOverTheStops)
{
    auto page = Open<CPageGenCabinas>();
    StopColumnPicker* picker = Picker(page.get(), "hoistway2");
    int changes = 0;
    QObject::connect(picker, &StopColumnPicker::SelectionChanged, [&changes] { ++changes; });

    Drag(picker, 9, 4); // downwards: the block is the same as dragging up
    // The exact number depends on how many steps the drag reports, so only the fact that the
    // signal came is checked.
    EXPECT_GT(changes, 0);
    // Until this call the pick exists only in the page; the job is written here.
    ASSERT_TRUE(page->SaveData());
    // Pressed at 9 and released at 4, yet the lower stop is stored as the first one.
    EXPECT_EQ(General().Shaft(1).FirstStop().Value(), 4);
    EXPECT_EQ(General().Shaft(1).LastStop().Value(), 9);
    EXPECT_TRUE(General().Shaft(1).FirstStop().IsChanged());
    // The other cars keep their hoistways.
    EXPECT_FALSE(General().Shaft(0).FirstStop().IsChanged());
    EXPECT_FALSE(General().Shaft(0).LastStop().IsChanged());
}

TEST_F(SheetPickerTest, HoistwayClampedToItsLimits)
{
    auto page = Open<CPageGenCabinas>();
    StopColumnPicker* picker = Picker(page.get(), "hoistway1");

    // A click on stop 1 alone: the last stop cannot be below its minimum of 2.
    QTest::mouseClick(picker, Qt::LeftButton, {}, picker->RowRect(1).center());
    ASSERT_TRUE(page->SaveData());
    // Clicking stop 1 asks for the block 1..1, and the limit turns it into 1..2.
    EXPECT_EQ(General().Shaft(0).FirstStop().Value(), 1);
    EXPECT_EQ(General().Shaft(0).LastStop().Value(), 2);

    // A drag that leaves the column at the top stops at the top stop, the linked maximum.
    QTest::mousePress(picker, Qt::LeftButton, {}, picker->RowRect(12).center());
    // The negative height puts the pointer above the column, where the top stop answers. The block
    // therefore runs from 12 to 16.
    QTest::mouseMove(picker, QPoint(picker->width() / 2, -40));
    QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(picker->width() / 2, -40));
    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(General().Shaft(0).FirstStop().Value(), 12);
    EXPECT_EQ(General().Shaft(0).LastStop().Value(), 16);
    EXPECT_TRUE(General().Shaft(0).LastStop().IsValid());
}

TEST_F(SheetPickerTest, HoistwayStoredBeyondTheStopsIsShownClamped)
{
    // The values are set before the page opens, since it reads them while loading. With 10 stops
    // the stored end of 16 lies outside the building.
    General().StopCount().SetValue(10);
    General().Shaft(2).FirstStop().SetValue(6);
    General().Shaft(2).LastStop().SetValue(16);
    auto page = Open<CPageGenCabinas>();
    StopColumnPicker* picker = Picker(page.get(), "hoistway3");
    EXPECT_EQ(picker->Selection().StopCount(), 10);
    // The lower end fits and stays at 6; only the upper one is pulled from 16 down to 10.
    EXPECT_EQ(picker->Selection().Low(), 6);
    EXPECT_EQ(picker->Selection().High(), 10);
    // Saving without having touched the column is enough to store the clamped end, which makes the
    // parameter valid again.
    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(General().Shaft(2).LastStop().Value(), 10);
    EXPECT_TRUE(General().Shaft(2).LastStop().IsValid());
}

TEST_F(SheetPickerTest, HoistwayPickedByKeys)
{
    General().Shaft(0).FirstStop().SetValue(3);
    General().Shaft(0).LastStop().SetValue(5);
    auto page = Open<CPageGenCabinas>();
    StopColumnPicker* picker = Picker(page.get(), "hoistway1");
    picker->setFocus();

    // An arrow alone moves the whole block, so 3..5 becomes 4..6. With Shift only the free end
    // moves, here the upper one.
    QTest::keyClick(picker, Qt::Key_Up);                      // 4..6
    QTest::keyClick(picker, Qt::Key_Up, Qt::ShiftModifier);   // 4..7
    QTest::keyClick(picker, Qt::Key_Up, Qt::ShiftModifier);   // 4..8
    QTest::keyClick(picker, Qt::Key_Down, Qt::ShiftModifier); // 4..7
    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(General().Shaft(0).FirstStop().Value(), 4);
    EXPECT_EQ(General().Shaft(0).LastStop().Value(), 7);

    // Home keeps the length: the four stops 4..7 become 13..16. The Up that follows must not
    // shorten the block against the top.
    QTest::keyClick(picker, Qt::Key_Home); // the block of four to the top
    QTest::keyClick(picker, Qt::Key_Up);   // refused: the block is at the top already
    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(General().Shaft(0).FirstStop().Value(), 13);
    EXPECT_EQ(General().Shaft(0).LastStop().Value(), 16);

    // The free end jumps from 16 down to 1 while the other end stays at 13. The ends have now
    // crossed, so the stored block is 1..13 and not 13..1.
    QTest::keyClick(picker, Qt::Key_End, Qt::ShiftModifier); // the free end to stop 1
    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(General().Shaft(0).FirstStop().Value(), 1);
    EXPECT_EQ(General().Shaft(0).LastStop().Value(), 13);
}

TEST_F(SheetPickerTest, HoistwayColumnsBeyondTheCarCountAreHidden)
{
    General().CarCount().SetValue(2);
    auto page = Open<CPageGenCabinas>();
    for (int car = 1; car <= kMaxCars; ++car) {
        SCOPED_TRACE(car);
        const bool shown = car <= 2;
        // isVisible is false for any child of a hidden window, so this only means something
        // because Open has shown the page.
        EXPECT_EQ(Picker(page.get(), ("hoistway" + std::to_string(car)).c_str())->isVisible(), shown);
        auto* name = page->findChild<QLineEdit*>(QStringLiteral("carName%1").arg(car));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->isVisible(), shown);
    }

    // The page follows the car count when it loads again.
    General().CarCount().SetValue(5);
    // Loading again is enough to bring up columns 3 to 5; the page need not be made anew.
    page->LoadData();
    EXPECT_TRUE(Picker(page.get(), "hoistway5")->isVisible());
    EXPECT_FALSE(Picker(page.get(), "hoistway6")->isVisible());
}

TEST_F(SheetPickerTest, HoistwayPageStoresTheCarNames)
{
    auto page = Open<CPageGenCabinas>();
    auto* name = page->findChild<QLineEdit*>(QStringLiteral("carName3"));
    ASSERT_NE(name, nullptr);
    // The third name field writes to Shaft(2).
    name->setText(QStringLiteral("C3"));
    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(General().Shaft(2).ChildRef<ConfigText>(CarShaftGroup::kCarName).Value(), "C3");
}

TEST_F(SheetPickerTest, StationZoneByMouseAndKeysWithItsLabel)
{
    auto page = Open<CPageGenEstaciones>();
    StopColumnPicker* picker = Picker(page.get(), "station2");
    // Unlike a hoistway, a station zone may be empty, and that is how a new job starts.
    ASSERT_TRUE(picker->Selection().IsEmpty());

    Drag(picker, 3, 5);
    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(General().Station(1).FirstStop().Value(), 3);
    // A zone is stored as its first stop and its width: 3..5 gives 5 - 3 + 1 = 3.
    EXPECT_EQ(General().Station(1).ZoneWidth().Value(), 3);
    bool labelled = false;
    for (QLabel* label : page->findChildren<QLabel*>()) {
        // The label is looked for by its text and must be visible, so one that is present but
        // hidden does not count.
        labelled = labelled || (label->isVisible() && label->text() == QStringLiteral("Zona 3"));
    }
    EXPECT_TRUE(labelled);

    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down);                    // 2..4
    QTest::keyClick(picker, Qt::Key_Down, Qt::ShiftModifier); // 2..3
    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(General().Station(1).FirstStop().Value(), 2);
    // After the two keys the zone is 2..3, which is two stops wide.
    EXPECT_EQ(General().Station(1).ZoneWidth().Value(), 2);

    // Delete leaves the car without a station zone.
    QTest::keyClick(picker, Qt::Key_Delete);
    ASSERT_TRUE(page->SaveData());
    // No zone is stored as 0 in both values; stop 0 stands for none, as the stops count from 1.
    EXPECT_EQ(General().Station(1).FirstStop().Value(), 0);
    EXPECT_EQ(General().Station(1).ZoneWidth().Value(), 0);
}

TEST_F(SheetPickerTest, StationZoneDraggedPastTheTopEndsAtTheLastStop)
{
    auto page = Open<CPageGenEstaciones>();
    StopColumnPicker* picker = Picker(page.get(), "station1");
    QTest::mousePress(picker, Qt::LeftButton, {}, picker->RowRect(14).center());
    QTest::mouseMove(picker, QPoint(picker->width() / 2, -30));
    QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(picker->width() / 2, -30));
    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(General().Station(0).FirstStop().Value(), 14);
    // From 14 to the top stop 16 are three stops. A width counted on past the top would be larger
    // and reach beyond the building.
    EXPECT_EQ(General().Station(0).ZoneWidth().Value(), 3);
    EXPECT_TRUE(General().Station(0).ZoneWidth().IsValid());
}

TEST_F(SheetPickerTest, StationDoorButtonTogglesItsFlag)
{
    auto page = Open<CPageGenEstaciones>();
    auto* door = page->findChild<StationDoorButton*>(QStringLiteral("stationDoor3"));
    ASSERT_NE(door, nullptr);
    // A reference to the parameter inside the job, so each later read shows what the last save has
    // written.
    auto& flag = General().Station(2).ChildRef<ConfigBool>(StationGroup::kDoor);
    ASSERT_FALSE(flag.Value());
    // Kept for comparison, so the test does not depend on the wording of the tip.
    const QString closedTip = door->toolTip();
    EXPECT_FALSE(door->icon().isNull());

    QTest::mouseClick(door, Qt::LeftButton);
    // The tip follows the click at once, while the flag in the job changes only with the save.
    EXPECT_NE(door->toolTip(), closedTip);
    ASSERT_TRUE(page->SaveData());
    EXPECT_TRUE(flag.Value());
    EXPECT_FALSE(General().Station(1).ChildRef<ConfigBool>(StationGroup::kDoor).Value());

    // The second click has to bring back both the flag and the first tip, so the button holds two
    // states and no more.
    QTest::mouseClick(door, Qt::LeftButton);
    ASSERT_TRUE(page->SaveData());
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(door->toolTip(), closedTip);
}

TEST_F(SheetPickerTest, StationHoldTimeAndHiddenColumns)
{
    General().CarCount().SetValue(2);
    auto page = Open<CPageGenEstaciones>();
    for (int car = 1; car <= kMaxCars; ++car) {
        SCOPED_TRACE(car);
        const bool shown = car <= 2;
        EXPECT_EQ(Picker(page.get(), ("station" + std::to_string(car)).c_str())->isVisible(), shown);
        // The door button and the hold time belong to the column of their car and must disappear
        // together with its picker.
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("stationDoor%1").arg(car))->isVisible(), shown);
        EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("holdTime%1").arg(car))->isVisible(), shown);
    }
    auto* holdTime = page->findChild<ParameterSpinBox*>(QStringLiteral("holdTime2"));
    ASSERT_NE(holdTime, nullptr);
    EXPECT_EQ(holdTime->StepHigh(), 99);
    holdTime->setValue(12);
    ASSERT_TRUE(page->SaveData());
    // The spin box of the second car writes to Station(1).
    EXPECT_EQ(General().Station(1).ChildRef<ConfigInt>(StationGroup::kHoldTime).Value(), 12);
}

TEST_F(SheetPickerTest, StandaloneStationAndEmergencyStopsOfACar)
{
    // Index 2 is the third car; this page shows one car only and has no columns for the others.
    auto page = Open<CPageCntEstaciones>(2);
    StationsGroup& stations = m_job->CarController(2).Stations();
    StationGroup& standalone = stations.Standalone();

    // The alone station's limits are 0..40, but the column has the building's 16 stops.
    StopColumnPicker* zone = Picker(page.get(), "standaloneZone");
    // The column is cut to the stops that exist. Showing the whole range of the parameter would
    // let a zone be placed above the building.
    ASSERT_EQ(zone->Selection().StopCount(), 16);
    QTest::mousePress(zone, Qt::LeftButton, {}, zone->RowRect(15).center());
    QTest::mouseMove(zone, QPoint(zone->width() / 2, -30));
    // The zone runs from 15 to the top stop 16, so the width to be stored is 2.
    QTest::mouseRelease(zone, Qt::LeftButton, {}, QPoint(zone->width() / 2, -30));

    StopColumnPicker* primary = Picker(page.get(), "primaryEmergency");
    StopColumnPicker* secondary = Picker(page.get(), "secondaryEmergency");
    // The two columns start differently: the primary stop is 1 from the beginning, while the
    // secondary one starts at none.
    EXPECT_EQ(primary->Selection().Low(), 1);
    EXPECT_TRUE(secondary->Selection().IsEmpty());
    Drag(primary, 2, 5); // a single stop follows the pointer
    secondary->setFocus();
    QTest::keyClick(secondary, Qt::Key_Down); // from none: the top stop
    // In a column for a single stop Shift does not widen the choice. The stop just moves on from
    // 16 to 15.
    QTest::keyClick(secondary, Qt::Key_Down, Qt::ShiftModifier);

    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(standalone.FirstStop().Value(), 15);
    EXPECT_EQ(standalone.ZoneWidth().Value(), 2);
    // The drag from 2 to 5 leaves only 5, the stop where it ended.
    EXPECT_EQ(stations.PrimaryEmergency().Value(), 5);
    EXPECT_EQ(stations.SecondaryEmergency().Value(), 15);
    // The other cars are untouched.
    EXPECT_EQ(m_job->CarController(1).Stations().PrimaryEmergency().Value(), 1);

    // The primary stop cannot be cleared; the secondary one can.
    primary->setFocus();
    QTest::keyClick(primary, Qt::Key_Delete);
    // QTest sends the key to the widget it is given, so the secondary column receives it although
    // the focus is on the primary one.
    QTest::keyClick(secondary, Qt::Key_Delete);
    ASSERT_TRUE(page->SaveData());
    EXPECT_EQ(stations.PrimaryEmergency().Value(), 5);
    // Here too 0 stands for no stop.
    EXPECT_EQ(stations.SecondaryEmergency().Value(), 0);
}

TEST_F(SheetPickerTest, StandaloneDoorAndHoldTime)
{
    auto page = Open<CPageCntEstaciones>(1);
    StationGroup& standalone = m_job->CarController(1).Stations().Standalone();
    auto* door = page->findChild<StationDoorButton*>(QStringLiteral("standaloneDoor"));
    // Looked up by its base class, which is all the test needs to set a value.
    auto* holdTime = page->findChild<QSpinBox*>(QStringLiteral("standaloneHoldTime"));
    ASSERT_NE(door, nullptr);
    ASSERT_NE(holdTime, nullptr);
    QTest::mouseClick(door, Qt::LeftButton);
    holdTime->setValue(30);
    ASSERT_TRUE(page->SaveData());
    EXPECT_TRUE(standalone.ChildRef<ConfigBool>(StationGroup::kDoor).Value());
    EXPECT_EQ(standalone.ChildRef<ConfigInt>(StationGroup::kHoldTime).Value(), 30);
    // The same flag of another car must stay off, so each car controller has a station of its own.
    EXPECT_FALSE(
        m_job->CarController(2).Stations().Standalone().ChildRef<ConfigBool>(StationGroup::kDoor).Value());
}

TEST_F(SheetPickerTest, InTheSheetAPickedHoistwayOutlivesItsPageAndIsApplied)
{
    constexpr int kCabinasPage = 3;
    constexpr int kEstacionesPage = 4;
    // Clears what the class remembers between sheets, so that an earlier test cannot influence
    // this one. It has to come before the sheet is made.
    CConfigSheet::ForgetRemembered();
    // The document brings its own job; of the fixture only the definition is used here, not m_job.
    CVtxDoc doc(Edition::BAS, *m_definition, nullptr);
    doc.NewJob(7);
    // Two cars, because the column for the second one is hidden with fewer. This is set before the
    // sheet is made, so its working copy already has it.
    doc.Job().General().CarCount().SetValue(2);
    CConfigSheet sheet(doc.Document());
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    ASSERT_TRUE(sheet.SelectPage(kCabinasPage));
    StopColumnPicker* picker = Picker(sheet.CurrentPage(), "hoistway2");
    ASSERT_NE(picker, nullptr);
    // Every stop needs a row a pointer can hit.
    ASSERT_TRUE(
        QTest::qWaitFor([picker] { return picker->height() >= 4 * picker->Selection().StopCount(); }));
    // The sheet sets the size of the page here, not the test, so the drag has to wait until the
    // column is high enough: at least 64 pixels for 16 stops.
    Drag(picker, 5, 11);

    // Leaving the page saves it into the working copy; coming back shows what was picked.
    ASSERT_TRUE(sheet.SelectPage(kEstacionesPage));
    // The change is in the working copy only through the page switch; nothing has called SaveData
    // directly.
    EXPECT_EQ(sheet.Working().General().Shaft(1).FirstStop().Value(), 5);
    EXPECT_EQ(sheet.Working().General().Shaft(1).LastStop().Value(), 11);
    ASSERT_TRUE(sheet.SelectPage(kCabinasPage));
    // Looked up again, because the earlier pointer belongs to a page that has been left and may no
    // longer exist.
    picker = Picker(sheet.CurrentPage(), "hoistway2");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->Selection().Low(), 5);
    EXPECT_EQ(picker->Selection().High(), 11);

    // This carries the working copy over to the document, which is why the document's job is read
    // only afterwards.
    ASSERT_TRUE(sheet.ApplyChanges());
    EXPECT_EQ(doc.Job().General().Shaft(1).FirstStop().Value(), 5);
    EXPECT_EQ(doc.Job().General().Shaft(1).LastStop().Value(), 11);
}

TEST_F(SheetPickerTest, TheFactoryMakesThePickerPages)
{
    // Declared before the pages, so they are destroyed first. Each then removes itself from its
    // parent, which would otherwise delete it a second time.
    QWidget parent;
    auto cabinas = CreateSheetPage(SheetPageKind::GenCabinas, Context(), &parent);
    auto estaciones = CreateSheetPage(SheetPageKind::GenEstaciones, Context(), &parent);
    auto car = CreateSheetPage(SheetPageKind::CntEstaciones, Context(3), &parent);
    // qobject_cast gives null for an object of another class, so a page made for the wrong kind
    // fails here.
    EXPECT_NE(qobject_cast<CPageGenCabinas*>(cabinas.get()), nullptr);
    EXPECT_NE(qobject_cast<CPageGenEstaciones*>(estaciones.get()), nullptr);
    EXPECT_NE(qobject_cast<CPageCntEstaciones*>(car.get()), nullptr);
}

} // namespace
