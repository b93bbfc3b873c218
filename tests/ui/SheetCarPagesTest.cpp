// The car controller's general, door and advanced pages of the configuration sheet: their edition
// differences, their enabling rules and their bindings reaching the sheet's working copy.

#include "UiTestSupport.h"

#include "model/AdvancedGroup.h"
#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/DoorGroup.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/OutputsGroup.h"
#include "model/ProgramDefinition.h"
#include "ui/sheet/CPageCntAvanzadas.h"
#include "ui/sheet/CPageCntGeneral.h"
#include "ui/sheet/CPageCntPuerta.h"
#include "ui/sheet/SheetPageFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A job of the edition with two cars; the pages are those of car 2.
class SheetCarPagesTest : public ::testing::Test
{
protected:
    // Loads the edition's own definition and passes it on to the other overload. The running
    // edition is set before the definition is loaded.
    void Build(Edition edition)
    {
        SetRunningEdition(edition);
        std::unique_ptr<ProgramDefinition> definition = uitest::LoadDefinition(edition);
        ASSERT_TRUE(definition->IsLoaded());
        Build(edition, std::move(definition));
    }

    // Takes a ready definition, which lets a test supply a small one of its own. A second call
    // replaces the definition and the job, so pages opened on the earlier ones have to be gone by
    // then.
    void Build(Edition edition, std::unique_ptr<ProgramDefinition> definition)
    {
        m_edition = edition;
        m_definition = std::move(definition);
        m_job = BuildJobTree(edition, *m_definition);
        // Car 2 is the one under test, so the job has to count at least two cars before a page is
        // opened.
        m_job->General().CarCount().ChangeValue(2);
    }

    // Made anew on each call, so it refers to the job of the latest Build.
    SheetContext Context() { return SheetContext{*m_job, m_edition, *m_definition, kCar, {}}; }
    CarControllerConfig& Car() const { return m_job->CarController(kCar); }

    template <class Page> std::unique_ptr<Page> Open()
    {
        auto page = std::make_unique<Page>(Context());
        // The controls take their values here. A test therefore has to set the job's parameters
        // before calling Open, or the page shows the old ones.
        page->LoadData();
        return page;
    }

    template <class T> static T* Control(QWidget* page, const char* name)
    {
        // Controls are found by object name and type, so renaming one in a page, or giving it
        // another class, breaks these tests. A control not found is reported by its name and
        // returned as null.
        T* control = page->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    /// Shown on the page once it is shown (the pages are tested without showing them).
    static bool Shown(QWidget* page, const char* name) { return !Control<QWidget>(page, name)->isHidden(); }
    // isEnabled also takes the parents into account: a control inside a disabled group counts as
    // disabled.
    static bool Enabled(QWidget* page, const char* name) { return Control<QWidget>(page, name)->isEnabled(); }

    static constexpr int kCar = 2;
    Edition m_edition = Edition::BAS;
    std::unique_ptr<ProgramDefinition> m_definition;
    std::unique_ptr<JobConfig> m_job;
};

// What one edition shows on the three pages. The flag voiceChoices stands for two controls of the
// advanced page, the trip-start message type and the ASC service.
struct EditionCase
{
    Edition edition;
    bool canBus, sensors, voiceChoices, terminalListEnabled;
    int terminalLayouts;
    const char* firstDoorOption;
};

TEST_F(SheetCarPagesTest, EachEditionShowsItsOwnControls)
{
    const EditionCase cases[] = {
        {Edition::BAS, true, true, true, true, 7, "Puerta automática"},
        {Edition::HV, true, false, true, true, 7, "Puerta automática"},
        {Edition::MDX, false, false, false, false, 2, "Puertas interbloqueadas"},
    };
    for (const EditionCase& c : cases) {
        // Adds the edition to each failure message, as all the cases run through the same checks.
        SCOPED_TRACE(EditionName(c.edition));
        Build(c.edition);
        auto general = Open<CPageCntGeneral>();
        EXPECT_EQ(Shown(general.get(), "canBus"), c.canBus);
        EXPECT_EQ(Shown(general.get(), "sensors"), c.sensors);
        EXPECT_EQ(Enabled(general.get(), "terminalLayout"), c.terminalListEnabled);
        auto* layouts = Control<QComboBox>(general.get(), "terminalLayout");
        // Fatal, because a wrong number of items would make the loop below report the same fault
        // many times over.
        ASSERT_EQ(layouts->count(), c.terminalLayouts);
        for (int i = 0; i < layouts->count(); ++i) {
            // Each layout carries its own number as data, and the text begins with it: item 3 has
            // the data 3 and reads "3 - " and so on.
            EXPECT_EQ(layouts->itemData(i).toInt(), i);
            // The texts are longer than the list: each item tells its whole text under the cursor.
            EXPECT_EQ(layouts->itemData(i, Qt::ToolTipRole).toString(), layouts->itemText(i));
            EXPECT_TRUE(layouts->itemText(i).startsWith(QStringLiteral("%1 - ").arg(i)))
                << layouts->itemText(i).toStdString();
        }
        // Compares with the job's value instead of a fixed number, so the check holds for whatever
        // layout an edition starts with.
        EXPECT_EQ(layouts->currentData().toInt(), Car().TerminalLayout().Value());

        auto door = Open<CPageCntPuerta>();
        // It is the same control in every edition; only its caption changes, and in MDX it names
        // another option.
        EXPECT_EQ(Control<QCheckBox>(door.get(), "automaticDoor")->text(),
                  QString::fromUtf8(c.firstDoorOption));
        EXPECT_EQ(Shown(door.get(), "reopenByAnyHallButton"), c.edition != Edition::MDX);

        auto advanced = Open<CPageCntAvanzadas>();
        EXPECT_EQ(Shown(advanced.get(), "tripStartMessageType"), c.voiceChoices);
        EXPECT_EQ(Shown(advanced.get(), "ascTerminalService"), c.voiceChoices);
    }
}

TEST_F(SheetCarPagesTest, HiddenControlsLeaveTheirParametersAlone)
{
    // MDX has no can-bus links, sensors, hall-button reopening, trip-start type or ASC service: the pages
    // must not write over what the job holds for them.
    Build(Edition::MDX);
    // Each parameter gets a value before the pages are opened, so the pages have it in front of
    // them when they load and save.
    Car().ChildRef<ConfigBool>(CarControllerConfig::kCanBusCar).ChangeValue(true);
    Car().ChildRef<ConfigInt>(CarControllerConfig::kPasPadPnOpening).ChangeValue(1);
    Car().Door().ChildRef<ConfigBool>(DoorGroup::kReopenByAnyHallButton).ChangeValue(true);
    Car().Advanced().ChildRef<ConfigInt>(AdvancedGroup::kAscTerminalService).ChangeValue(1);
    Car().Advanced().ChildRef<ConfigInt>(AdvancedGroup::kVoiceTripStartMessageType).ChangeValue(1);
    auto general = Open<CPageCntGeneral>();
    auto door = Open<CPageCntPuerta>();
    auto advanced = Open<CPageCntAvanzadas>();
    // Saving has to succeed too: a control that is not shown must not make the page refuse.
    ASSERT_TRUE(general->SaveData());
    ASSERT_TRUE(door->SaveData());
    ASSERT_TRUE(advanced->SaveData());
    EXPECT_TRUE(Car().ChildRef<ConfigBool>(CarControllerConfig::kCanBusCar).Value());
    EXPECT_EQ(Car().ChildRef<ConfigInt>(CarControllerConfig::kPasPadPnOpening).Value(), 1);
    EXPECT_TRUE(Car().Door().ChildRef<ConfigBool>(DoorGroup::kReopenByAnyHallButton).Value());
    EXPECT_EQ(Car().Advanced().ChildRef<ConfigInt>(AdvancedGroup::kAscTerminalService).Value(), 1);
    EXPECT_EQ(Car().Advanced().ChildRef<ConfigInt>(AdvancedGroup::kVoiceTripStartMessageType).Value(), 1);
}

TEST_F(SheetCarPagesTest, AscServiceIsChosenInBasOnlyWithScreenSystemFour)
{
    struct Case
    {
        Edition edition;
        int screenSystem;
        bool enabled;
    };
    // Of the three BAS cases only system 4 enables the list. HV with system 1 is enabled, which
    // shows that the rule belongs to BAS alone.
    for (const Case& c : {Case{Edition::BAS, 4, true}, Case{Edition::BAS, 1, false},
                          Case{Edition::BAS, 5, false}, Case{Edition::HV, 1, true}}) {
        SCOPED_TRACE(EditionName(c.edition) + " " + std::to_string(c.screenSystem));
        Build(c.edition);
        // Set before the page is opened, because the enabled state is read right after loading and
        // no control is touched in between.
        Car().ScreenSystem().ChangeValue(c.screenSystem);
        auto advanced = Open<CPageCntAvanzadas>();
        EXPECT_EQ(Enabled(advanced.get(), "ascTerminalService"), c.enabled);
        auto* service = Control<QComboBox>(advanced.get(), "ascTerminalService");
        // The list has the same two items whether or not it can be used; only its enabled state
        // depends on the case.
        ASSERT_EQ(service->count(), 2);
        EXPECT_EQ(service->itemText(0), QStringLiteral("0 - Ascensorista"));
        EXPECT_EQ(service->itemText(1), QStringLiteral("1 - Rescate"));
    }
}

TEST_F(SheetCarPagesTest, TripStartMessageTypeFollowsItsBoxAtOnce)
{
    Build(Edition::HV);
    auto advanced = Open<CPageCntAvanzadas>();
    auto* box = Control<QCheckBox>(advanced.get(), "voiceOnTripStart");
    // The clicks below toggle the box, so the expected states hold only if it starts unchecked.
    ASSERT_FALSE(box->isChecked());
    EXPECT_FALSE(Enabled(advanced.get(), "tripStartMessageType"));
    // click() acts like a user's click and sends the box's signals. The list must react with no
    // saving or reloading in between.
    box->click();
    EXPECT_TRUE(Enabled(advanced.get(), "tripStartMessageType"));
    box->click();
    EXPECT_FALSE(Enabled(advanced.get(), "tripStartMessageType"));
}

TEST_F(SheetCarPagesTest, DoorOptionsFollowTheAutomaticDoorOutsideMdx)
{
    // The controls that count only with an automatic door. All of them are checked in both states,
    // first with the box off and then after one click.
    const char* dependent[] = {"maxDoorZone",     "preOpening",           "openOnArrival",
                               "carButtonsClose", "conditionalOpening",   "closeAttempts",
                               "openAttempts",    "reopenByAnyHallButton"};
    // Screen system 1 offers every door option.
    Build(Edition::BAS);
    Car().ScreenSystem().ChangeValue(1);
    Car().Door().ChildRef<ConfigBool>(DoorGroup::kAutomaticDoor).ChangeValue(false);
    auto door = Open<CPageCntPuerta>();
    for (const char* name : dependent) {
        EXPECT_FALSE(Enabled(door.get(), name)) << name;
    }
    // This option is not among the dependent ones and stays usable while the automatic door is
    // off.
    EXPECT_TRUE(Enabled(door.get(), "doorInIndependent"));
    Control<QCheckBox>(door.get(), "automaticDoor")->click();
    for (const char* name : dependent) {
        EXPECT_TRUE(Enabled(door.get(), name)) << name;
    }

    // In MDX the first box is another option: the others do not depend on it.
    door.reset();
    Build(Edition::MDX);
    Car().ScreenSystem().ChangeValue(1);
    // The same parameter is off as in the BAS part, yet here the other options must be enabled.
    Car().Door().ChildRef<ConfigBool>(DoorGroup::kAutomaticDoor).ChangeValue(false);
    auto mdxDoor = Open<CPageCntPuerta>();
    // The hall-button option is left out of this list because MDX does not show it.
    for (const char* name : {"maxDoorZone", "preOpening", "conditionalOpening", "closeAttempts"}) {
        EXPECT_TRUE(Enabled(mdxDoor.get(), name)) << name;
    }
}

TEST_F(SheetCarPagesTest, DoorOptionsTheScreenSystemLacksStayDisabled)
{
    // What each screen system lacks is read from the BAS definition, and every system is tried.
    Build(Edition::BAS);
    // The definition looks up door options by the parameter's name, so the names are taken from
    // the job itself instead of being written out again.
    const std::string maxZone = Car().Door().ChildRef<ConfigBool>(DoorGroup::kMaxDoorZone).Name();
    const std::string conditional = Car().Door().ChildRef<ConfigBool>(DoorGroup::kConditionalOpening).Name();
    int withoutBoth = 0, withoutOne = 0;
    for (int system = 1; system <= Car().ScreenSystem().Maximum(); ++system) {
        SCOPED_TRACE(system);
        // The parameter counts screen systems from 1 and the definition from 0, so system 1 is
        // asked for as index 0.
        const bool lacksZone = m_definition->IsDoorOptionUnavailable(system - 1, maxZone);
        const bool lacksConditional = m_definition->IsDoorOptionUnavailable(system - 1, conditional);
        // The conditions are added as 0 or 1. A system lacking only the maximum zone adds nothing
        // here and 1 to withoutOne; one lacking both options does the opposite.
        withoutBoth += lacksZone && lacksConditional;
        withoutOne += lacksZone != lacksConditional;
        Car().ScreenSystem().ChangeValue(system);
        // With the automatic door off these options would be disabled anyway. Switching it on
        // leaves the screen system as the only possible cause.
        Car().Door().ChildRef<ConfigBool>(DoorGroup::kAutomaticDoor).ChangeValue(true);
        auto door = Open<CPageCntPuerta>();
        EXPECT_EQ(Enabled(door.get(), "maxDoorZone"), !lacksZone);
        EXPECT_EQ(Enabled(door.get(), "conditionalOpening"), !lacksConditional);
        // Stays enabled for every system, which shows that only the missing options are disabled
        // and not the whole page.
        EXPECT_TRUE(Enabled(door.get(), "preOpening"));
    }
    // The definition holds both kinds of system, so both paths were taken.
    EXPECT_GT(withoutBoth, 0);
    // Guards the loop itself: if the definition lacked such systems, the checks above would pass
    // without having tested the mixed case.
    EXPECT_GT(withoutOne, 0);
}

TEST_F(SheetCarPagesTest, ModelListFollowsTheStopCount)
{
    struct Case
    {
        int stops;
        const char* first;
        const char* second;
    };
    // Stops on either side of each change. Four address bits tell 16 stops apart, so 17 stops need
    // a second enable line and 33 a third. Five bits reach 32 stops, so one enable line is enough
    // up to 32 and 33 needs two.
    const Case cases[] = {
        {16, "4 bit de dirección y 1 de habilitación", "5 bit de dirección y 1 de habilitación"},
        {17, "4 bit de dirección y 2 de habilitación", "5 bit de dirección y 1 de habilitación"},
        {32, "4 bit de dirección y 2 de habilitación", "5 bit de dirección y 1 de habilitación"},
        {33, "4 bit de dirección y 3 de habilitación", "5 bit de dirección y 2 de habilitación"},
    };
    Build(Edition::BAS);
    // Chooses the second model once for all cases; it must stay selected although the texts change
    // with the stop count.
    Car().Outputs().ChildRef<ConfigInt>(OutputsGroup::kAuxOutputModel).ChangeValue(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stops);
        // The texts are checked on a page opened after the change, so each case opens a new one.
        m_job->General().StopCount().ChangeValue(c.stops);
        auto advanced = Open<CPageCntAvanzadas>();
        auto* model = Control<QComboBox>(advanced.get(), "auxOutputModel");
        ASSERT_EQ(model->count(), 2);
        EXPECT_EQ(model->itemText(0), QString::fromUtf8(c.first));
        EXPECT_EQ(model->itemText(1), QString::fromUtf8(c.second));
        EXPECT_EQ(model->currentIndex(), 1);
    }
}

TEST_F(SheetCarPagesTest, ScreenListNamesEachSystemByItsNumberAndSkipsUnnamedOnes)
{
    auto definition = std::make_unique<ProgramDefinition>(Edition::BAS);
    // The second system has an empty description and must not get an item. The keys count from 0
    // and the systems from 1, so key 000 is system 1 and key 002 is system 3.
    definition->LoadFromPlainText("[SPantalla - PAS]\r\n000=PAS\r\n001=PN\r\n002=ENA\r\n"
                                  "[SPantalla - Descripcion]\r\n000=Primera\r\n001=\r\n002=Tercera\r\n");
    Build(Edition::BAS, std::move(definition));
    Car().ScreenSystem().ChangeValue(3);
    auto general = Open<CPageCntGeneral>();
    auto* screens = Control<QComboBox>(general.get(), "screenSystem");
    ASSERT_EQ(screens->count(), 2);
    EXPECT_EQ(screens->itemText(0), QStringLiteral("Primera"));
    EXPECT_EQ(screens->itemData(0).toInt(), 1);
    EXPECT_EQ(screens->itemText(1), QStringLiteral("Tercera"));
    // With system 2 skipped, position and number drift apart: item 1 stands for system 3. The
    // number therefore has to come from the item's data and not from its index.
    EXPECT_EQ(screens->itemData(1).toInt(), 3);
    EXPECT_EQ(screens->currentIndex(), 1);

    screens->setCurrentIndex(0);
    ASSERT_TRUE(general->SaveData());
    // Item 0 carries the data 1, and that is what must be stored; storing the index would give 0.
    EXPECT_EQ(Car().ScreenSystem().Value(), 1);
}

TEST_F(SheetCarPagesTest, EachKindOfBindingReachesTheWorkingCopy)
{
    Build(Edition::BAS);
    auto general = Open<CPageCntGeneral>();
    Control<QCheckBox>(general.get(), "expansionBoard")->setChecked(true);
    Control<QCheckBox>(general.get(), "canBusLanding")->setChecked(true);
    Control<QSpinBox>(general.get(), "carSpeed")->setValue(150);
    auto* terminals = Control<QComboBox>(general.get(), "terminalLayout");
    // Finds the item by its data, so the test does not depend on where layout 5 stands in the
    // list.
    terminals->setCurrentIndex(terminals->findData(5));
    // Chosen by position, and the stored value expected below is the same number, 1.
    Control<QComboBox>(general.get(), "sensors")->setCurrentIndex(1);
    ASSERT_TRUE(general->SaveData());
    EXPECT_TRUE(Car().ExpansionBoard().Value());
    EXPECT_TRUE(Car().ChildRef<ConfigBool>(CarControllerConfig::kCanBusLanding).Value());
    EXPECT_EQ(Car().ChildRef<ConfigInt>(CarControllerConfig::kCarSpeed).Value(), 150);
    EXPECT_EQ(Car().TerminalLayout().Value(), 5);
    EXPECT_EQ(Car().ChildRef<ConfigInt>(CarControllerConfig::kPasPadPnOpening).Value(), 1);
    // Car 1 is another car: nothing of it moved.
    EXPECT_FALSE(m_job->CarController(1).ExpansionBoard().Value());

    // Opened after the general page has been saved into the same job; each page has to store its
    // own values there.
    auto door = Open<CPageCntPuerta>();
    Control<QCheckBox>(door.get(), "preOpening")->setChecked(true);
    Control<QSpinBox>(door.get(), "openAttempts")->setValue(7);
    ASSERT_TRUE(door->SaveData());
    EXPECT_TRUE(Car().Door().ChildRef<ConfigBool>(DoorGroup::kPreOpening).Value());
    EXPECT_EQ(Car().Door().ChildRef<ConfigInt>(DoorGroup::kOpenAttempts).Value(), 7);

    auto advanced = Open<CPageCntAvanzadas>();
    auto* port = Control<QComboBox>(advanced.get(), "supervisionPort");
    port->setCurrentIndex(port->findData(2));
    // The stored value counts from 0 while the item's text counts from 1: index 0 is saved as 0
    // and reads "1: " on the reopened page.
    Control<QComboBox>(advanced.get(), "auxOutputFunction")->setCurrentIndex(0);
    Control<QSpinBox>(advanced.get(), "falseStopCount")->setValue(3);
    Control<QCheckBox>(advanced.get(), "invertedPositionCode")->setChecked(true);
    ASSERT_TRUE(advanced->SaveData());
    // The group is read from the job and not from the page, so these checks see what was really
    // stored.
    const AdvancedGroup& group = Car().Advanced();
    EXPECT_EQ(group.ChildRef<ConfigInt>(AdvancedGroup::kSupervisionPort).Value(), 2);
    EXPECT_EQ(Car().Outputs().ChildRef<ConfigInt>(OutputsGroup::kAuxOutputFunction).Value(), 0);
    EXPECT_EQ(group.ChildRef<ConfigInt>(AdvancedGroup::kFalseStopCount).Value(), 3);
    EXPECT_TRUE(group.ChildRef<ConfigBool>(AdvancedGroup::kInvertedPositionCode).Value());

    // A reopened page shows what was saved.
    auto again = Open<CPageCntAvanzadas>();
    // The port was chosen by its data, 2; reading its text on a new page checks the way back from
    // the stored value to the item.
    EXPECT_EQ(Control<QComboBox>(again.get(), "supervisionPort")->currentText(), QStringLiteral("RS422"));
    EXPECT_EQ(Control<QComboBox>(again.get(), "auxOutputFunction")->currentText(),
              QStringLiteral("1: Indicador de posición lineal (por lámparas)"));
}

TEST_F(SheetCarPagesTest, TheSheetMakesTheseThreePagesForACar)
{
    Build(Edition::BAS);
    // Declared before the pages are made, so it outlives each of them. Every page is destroyed at
    // the end of its own statement and leaves the parent then.
    QWidget parent;
    EXPECT_NE(
        qobject_cast<CPageCntGeneral*>(CreateSheetPage(SheetPageKind::CntGeneral, Context(), &parent).get()),
        nullptr);
    EXPECT_NE(
        qobject_cast<CPageCntPuerta*>(CreateSheetPage(SheetPageKind::CntPuerta, Context(), &parent).get()),
        nullptr);
    EXPECT_NE(qobject_cast<CPageCntAvanzadas*>(
                  CreateSheetPage(SheetPageKind::CntAvanzadas, Context(), &parent).get()),
              nullptr);
}

} // namespace
