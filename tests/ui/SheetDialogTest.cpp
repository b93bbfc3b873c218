// The configuration sheet's dialog: changing pages, the caption, the tree following the page states,
// applying, and the hookup to the document and the main window.

#include "MainFrameFixture.h"
#include "UiTestSupport.h"

#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigText.h"
#include "model/CoordinatorConfig.h"
#include "model/JobLimits.h"
#include "sheet/SheetPageList.h"
#include "ui/CConfigView.h"
#include "ui/CVtxDoc.h"
#include "ui/sheet/CConfigSheet.h"
#include "ui/sheet/CSheetPage.h"
#include "ui/sheet/SheetCaptionBar.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTreeWidget>

namespace {

using uitest::ModalDriver;

// Page indexes as SelectPage, ItemOf and CurrentPageIndex use them. Page 0 is the information
// page; the coordinator's and the cars' pages get their indexes from SheetPageList.
constexpr int kGeneralPage = 1;
constexpr int kStopNamesPage = 2;

// Drives a sheet directly, without the main window. The document belongs to the fixture and the
// sheet to the test body, so the sheet is destroyed first. Edits go to the sheet's Working() job,
// and m_applied tells whether the document announced a change.
class SheetDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings and the sheet's remembered state outlive a single test. Left in place, an
        // earlier test would decide which page the next sheet opens on.
        uitest::ClearSettings();
        CConfigSheet::ForgetRemembered();
    }

    /// A sheet on a new job of `edition` numbered `number` with `cars` cars (a coordinator from three).
    std::unique_ptr<CConfigSheet> MakeSheet(Edition edition, int number, int cars, bool external = false)
    {
        // A second call replaces the definition and the document, so an earlier sheet must be gone
        // by then. Tests that need two sheets let the first go out of scope before asking for
        // another.
        m_definition = uitest::LoadDefinition(edition);
        m_doc = std::make_unique<CVtxDoc>(edition, *m_definition, nullptr);
        m_doc->NewJob(number);
        GeneralConfig& general = m_doc->Job().General();
        general.CarCount().SetValue(cars);
        // Setting the values directly bypasses the general page, so the coordinator is matched to
        // the car count here: 2 cars give false, 3 give true.
        general.WithCoordinator().SetValue(cars >= 3);
        general.WithExternalCallController().SetValue(external);
        // Connected after the job is prepared, so the setup itself is not counted.
        QObject::connect(m_doc.get(), &CVtxDoc::Updated, [this] { ++m_applied; });
        // Made only after the car count and the flags are set, because the sheet works on a copy
        // of the job and builds its tree from it.
        auto sheet = std::make_unique<CConfigSheet>(m_doc->Document());
        sheet->show();
        return sheet;
    }

    template <class T> static T* Control(CConfigSheet& sheet, const char* name)
    {
        // Looks only inside the current page, so the page must be selected first. The result is
        // null when there is no page, or no control with that name and type.
        return sheet.CurrentPage() ? sheet.CurrentPage()->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    // Declared before the document built on it, so that it is destroyed after it.
    std::unique_ptr<ProgramDefinition> m_definition;
    std::unique_ptr<CVtxDoc> m_doc;
    int m_applied = 0;
};

TEST_F(SheetDialogTest, OpensOnTheInformationPageWithTheCaptionOfItsItem)
{
    auto sheet = MakeSheet(Edition::BAS, 7, 1);
    EXPECT_EQ(sheet->CurrentPageIndex(), 0);
    // The job number is padded to five digits, 7 becoming 00007, and the caption starts with a
    // space.
    EXPECT_EQ(sheet->CaptionBar()->Text(), QStringLiteral(" Obra 00007"));
    ASSERT_NE(sheet->Tree()->currentItem(), nullptr);
    EXPECT_EQ(sheet->Tree()->currentItem(), sheet->ItemOf(0));
    // Every item has its picture, and another one while it is selected.
    const QIcon icon = sheet->ItemOf(kGeneralPage)->icon(0);
    ASSERT_FALSE(icon.isNull());
    // QIcon has no equality operator, so the two rendered images are compared.
    EXPECT_NE(icon.pixmap(QSize(16, 16), QIcon::Normal).toImage(),
              icon.pixmap(QSize(16, 16), QIcon::Selected).toImage());
}

TEST_F(SheetDialogTest, CaptionOfTheDoorPageOfCarTwo)
{
    auto sheet = MakeSheet(Edition::BAS, 12, 2);
    // A car's pages follow its own page in the index, and the door page is the fourth after it.
    const int doorPage = SheetPageList::CarPage(2) + 4;
    ASSERT_TRUE(sheet->SelectPage(doorPage));
    EXPECT_EQ(sheet->CaptionBar()->Text(), QStringLiteral(" Obra 00012 - Cabina 2 - Puerta"));
    EXPECT_EQ(sheet->CurrentPage()->parentWidget()->objectName(), QStringLiteral("pageArea"));
}

TEST_F(SheetDialogTest, APageThatFailsToSaveKeepsTheSelectionAndTheFocus)
{
    auto sheet = MakeSheet(Edition::BAS, 1, 1);
    // A value outside its range, as a job received from a controller may hold.
    sheet->Working().General().StopCount().SetValue(45);
    // Entering a page does not check its values, so this succeeds with 45. The check comes when
    // the page is saved on leaving it.
    ASSERT_TRUE(sheet->SelectPage(kGeneralPage));
    auto* stops = Control<QSpinBox>(*sheet, "stopCount");
    ASSERT_NE(stops, nullptr);
    // The control must show 45 unaltered. Had it been limited to 40, leaving the page would have
    // saved a changed value without telling the user.
    EXPECT_EQ(stops->value(), 45);
    CSheetPage* page = sheet->CurrentPage();

    ModalDriver driver;
    // The answer is queued before the call that opens the message box, because that call does not
    // return until the box is closed.
    driver.Then(uitest::Accept);
    EXPECT_FALSE(sheet->SelectPage(kStopNamesPage));
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Texts()[0],
              QStringLiteral("El valor de 'Cantidad de paradas' debe ser un entero entre 2 y 40."));
    // The very same page object stays, with what the user typed, not a new one for the same index.
    EXPECT_EQ(sheet->CurrentPage(), page);
    EXPECT_EQ(sheet->CurrentPageIndex(), kGeneralPage);
    EXPECT_EQ(sheet->Tree()->currentItem(), sheet->ItemOf(kGeneralPage));
    // The window's focus is on the failed control (the offscreen platform does not give the window back its
    // activation after the message box, so the focus widget is asked, not the application's).
    QWidget* focus = sheet->focusWidget();
    // A spin box has an inner line edit, so the focus may be on either of them.
    EXPECT_TRUE(focus == stops || stops->isAncestorOf(focus));

    // Applying fails the same way and applies nothing.
    driver.Then(uitest::Accept);
    // Applying saves the current page first, so the value still at 45 stops it before anything
    // reaches the document.
    EXPECT_FALSE(sheet->ApplyChanges());
    EXPECT_EQ(driver.Seen(), 2);
    EXPECT_EQ(m_applied, 0);

    // Once corrected, the page is left.
    stops->setValue(20);
    EXPECT_TRUE(sheet->SelectPage(kStopNamesPage));
    EXPECT_EQ(sheet->Working().General().StopCount().Value(), 20);
    // Still two boxes: 20 lies between 2 and 40, so this change of page asked nothing.
    EXPECT_EQ(driver.Seen(), 2);
}

TEST_F(SheetDialogTest, AClickOnAnotherItemWhileThePageFailsLeavesTheFailingItemSelected)
{
    auto sheet = MakeSheet(Edition::BAS, 1, 3);
    // The click is aimed with the item's rectangle in the viewport, which needs the window shown
    // and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
    sheet->Working().General().StopCount().SetValue(45);
    ASSERT_TRUE(sheet->SelectPage(kGeneralPage));
    QTreeWidget* tree = sheet->Tree();
    // The coordinator has an item because MakeSheet turns it on from three cars.
    QTreeWidgetItem* target = sheet->ItemOf(SheetPageList::kCoordinatorPage);
    ASSERT_NE(target, nullptr);

    // The view selects what was pressed after announcing it as current: the sheet puts it back.
    ModalDriver driver;
    driver.Then(uitest::Accept);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(target).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.Seen() == 1; }));
    // Runs what is still queued after the box closes, so that the settled selection is checked and
    // not a passing state.
    QCoreApplication::processEvents();
    EXPECT_EQ(sheet->CurrentPageIndex(), kGeneralPage);
    EXPECT_EQ(tree->currentItem(), sheet->ItemOf(kGeneralPage));
    // Qt keeps the current item apart from the selected ones, so both are checked. Restoring only
    // the current item would leave the clicked one highlighted.
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front(), sheet->ItemOf(kGeneralPage));
}

TEST_F(SheetDialogTest, TabFromTheTreeGoesIntoThePageAndFromItsLastControlToTheButtons)
{
    auto sheet = MakeSheet(Edition::BAS, 1, 3);
    ASSERT_TRUE(sheet->SelectPage(kGeneralPage));
    // What Tab moves to: the next widget in the chain that takes the focus by Tab.
    const auto nextTab = [](QWidget* widget) {
        // The focus chain is a ring, so the walk ends on returning to its start, and then gives
        // null. Hidden and disabled widgets are in the chain too and have to be skipped.
        for (QWidget* next = widget->nextInFocusChain(); next && next != widget;
             next = next->nextInFocusChain()) {
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled()) {
                return next;
            }
        }
        return static_cast<QWidget*>(nullptr);
    };
    QWidget* widget = nextTab(sheet->Tree());
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(sheet->CurrentPage()->isAncestorOf(widget)) << widget->metaObject()->className();
    // Walking on through the page's controls leaves the page only for the buttons.
    while (widget && sheet->CurrentPage()->isAncestorOf(nextTab(widget))) {
        widget = nextTab(widget);
    }
    // The loop stops on the page's last Tab stop, and the next stop after it must be a button.
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(qobject_cast<QPushButton*>(nextTab(widget)) != nullptr);
}

TEST_F(SheetDialogTest, FewerCarsRebuildTheTreeAtOnceKeepingTheGeneralPage)
{
    // Three cars with external calls give every item that has to disappear below, and the asserts
    // make sure those items exist first.
    auto sheet = MakeSheet(Edition::BAS, 1, 3, true);
    ASSERT_NE(sheet->ItemOf(SheetPageList::kCoordinatorPage), nullptr);
    ASSERT_NE(sheet->ItemOf(SheetPageList::CarPage(3)), nullptr);
    ASSERT_TRUE(sheet->SelectPage(kGeneralPage));
    CSheetPage* page = sheet->CurrentPage();
    auto* cars = Control<QComboBox>(*sheet, "carCount");
    ASSERT_NE(cars, nullptr);
    // The list's index is the car count less one, so three cars are index 2.
    EXPECT_EQ(cars->currentIndex(), 2);

    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // emits it by hand. The index is set first so that the control already shows the new choice.
    cars->setCurrentIndex(1);
    emit cars->activated(1);

    const GeneralConfig& general = sheet->Working().General();
    // The working job has changed already, with no call to SaveData and without leaving the page.
    EXPECT_EQ(general.CarCount().Value(), 2);
    EXPECT_FALSE(general.WithCoordinator().Value());
    EXPECT_FALSE(general.WithExternalCallController().Value());
    // The coordinator's page, the external-call controller's page after it, and the first and door
    // pages of car three.
    for (int gone : {SheetPageList::kCoordinatorPage, SheetPageList::kCoordinatorPage + 1,
                     SheetPageList::CarPage(3), SheetPageList::CarPage(3) + 4}) {
        EXPECT_EQ(sheet->ItemOf(gone), nullptr) << gone;
    }
    EXPECT_NE(sheet->ItemOf(SheetPageList::CarPage(2)), nullptr);
    // Rebuilding the tree must not recreate the page: the user is in the middle of using its car
    // count list.
    EXPECT_EQ(sheet->CurrentPage(), page);
    EXPECT_EQ(sheet->Tree()->currentItem(), sheet->ItemOf(kGeneralPage));
    EXPECT_FALSE(Control<QCheckBox>(*sheet, "withCoordinator")->isChecked());
    EXPECT_FALSE(Control<QCheckBox>(*sheet, "withExternalCalls")->isEnabled());

    // And back to three: the coordinator returns, without the external-call controller's pages.
    cars->setCurrentIndex(2);
    emit cars->activated(2);
    EXPECT_NE(sheet->ItemOf(SheetPageList::kCoordinatorPage), nullptr);
    // Dropping to two cars cleared the external-call flag, and going back to three does not
    // restore it.
    EXPECT_EQ(sheet->ItemOf(SheetPageList::kCoordinatorPage + 1), nullptr);
    EXPECT_TRUE(Control<QCheckBox>(*sheet, "withExternalCalls")->isEnabled());
}

TEST_F(SheetDialogTest, MdxDisablesWhatItsGeneralPageDoesNotChoose)
{
    auto sheet = MakeSheet(Edition::MDX, 1, 1);
    ASSERT_TRUE(sheet->SelectPage(kGeneralPage));
    for (const char* name : {"independentButtons", "carCount", "interlocked", "withCoordinator"}) {
        // Looked up as a plain QWidget because the names cover both check boxes and a list.
        auto* control = sheet->CurrentPage()->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->isEnabled()) << name;
    }
    auto* dispatch = Control<QComboBox>(*sheet, "dispatchType");
    ASSERT_EQ(dispatch->count(), 2);
    EXPECT_EQ(dispatch->itemText(0), QStringLiteral("Colectivo selectivo descendente"));
    // The list's index is the stored type less two, both ways; the cars' terminal layout follows it.
    auto& type = *sheet->Working().General().ChildAs<ConfigInt>(GeneralConfig::kDispatchType);
    type.SetValue(3);
    // The value was changed behind the page's back, so the page has to be loaded again to show it.
    sheet->CurrentPage()->LoadData();
    EXPECT_EQ(dispatch->currentIndex(), 1);
    dispatch->setCurrentIndex(0);
    ASSERT_TRUE(sheet->CurrentPage()->SaveData());
    EXPECT_EQ(type.Value(), 2);
    EXPECT_EQ(sheet->Working().CarController(1).TerminalLayout().Value(), 0);
    dispatch->setCurrentIndex(1);
    ASSERT_TRUE(sheet->CurrentPage()->SaveData());
    EXPECT_EQ(type.Value(), 3);
    // Car 6 follows as well, although this job has one car: saving writes the layout beyond the
    // car count. Type 3 gives layout 1, as type 2 gave 0.
    EXPECT_EQ(sheet->Working().CarController(6).TerminalLayout().Value(), 1);
}

TEST_F(SheetDialogTest, InterlockedOperationClearsAndDisablesIndependentButtons)
{
    auto sheet = MakeSheet(Edition::BAS, 1, 2);
    ASSERT_TRUE(sheet->SelectPage(kGeneralPage));
    auto* independent = Control<QCheckBox>(*sheet, "independentButtons");
    auto* interlocked = Control<QCheckBox>(*sheet, "interlocked");
    // Checked first, so that there is something for the interlocked operation to clear.
    independent->setChecked(true);
    interlocked->setChecked(true);
    EXPECT_FALSE(independent->isEnabled());
    EXPECT_FALSE(independent->isChecked());
    ASSERT_TRUE(sheet->CurrentPage()->SaveData());
    const GeneralConfig& general = sheet->Working().General();
    EXPECT_FALSE(general.ChildAs<ConfigBool>(GeneralConfig::kIndependentHallButtons)->Value());
    EXPECT_TRUE(general.ChildAs<ConfigBool>(GeneralConfig::kInterlocked)->Value());
    interlocked->setChecked(false);
    EXPECT_TRUE(independent->isEnabled());
}

TEST_F(SheetDialogTest, ACoordinatorPageEnablesItsBoardAndTerminalsWithTheExternalCallController)
{
    for (bool external : {false, true}) {
        auto sheet = MakeSheet(Edition::BAS, 1, 3, external);
        ASSERT_TRUE(sheet->SelectPage(SheetPageList::kCoordinatorPage));
        auto* terminals = Control<QComboBox>(*sheet, "terminalLayout");
        ASSERT_NE(terminals, nullptr);
        EXPECT_EQ(terminals->isEnabled(), external);
        EXPECT_EQ(Control<QCheckBox>(*sheet, "expansionBoard")->isEnabled(), external);
        ASSERT_EQ(terminals->count(), 4);
        EXPECT_EQ(terminals->itemText(3), QStringLiteral("3 - 40 paradas, no selectivo"));
        EXPECT_EQ(terminals->itemData(1, Qt::ToolTipRole).toString(), terminals->itemText(1));
        // Setting an index from code works on a disabled list too, so the value is saved in both
        // rounds. Here the index is stored as it is, unlike the dispatch type.
        terminals->setCurrentIndex(2);
        ASSERT_TRUE(sheet->CurrentPage()->SaveData());
        EXPECT_EQ(sheet->Working().Coordinator().TerminalLayout().Value(), 2);
    }
}

TEST_F(SheetDialogTest, TheStopCountResetsEveryHoistwayToTheWholeBuilding)
{
    auto sheet = MakeSheet(Edition::BAS, 1, 2);
    // Shafts are counted from 0, unlike the car controllers. This one is narrowed to stops 3 to 9
    // so that the reset shows.
    sheet->Working().General().Shaft(1).FirstStop().SetValue(3);
    sheet->Working().General().Shaft(1).LastStop().SetValue(9);
    ASSERT_TRUE(sheet->SelectPage(kGeneralPage));
    Control<QSpinBox>(*sheet, "stopCount")->setValue(24);
    // Leaving the general page saves it, and that is when the new stop count reaches the shafts.
    ASSERT_TRUE(sheet->SelectPage(0));
    // Goes through all kMaxCars shafts, not just the two in use, so that a car added later would
    // not start with an old range.
    for (int j = 0; j < kMaxCars; ++j) {
        EXPECT_EQ(sheet->Working().General().Shaft(j).FirstStop().Value(), 1) << j;
        EXPECT_EQ(sheet->Working().General().Shaft(j).LastStop().Value(), 24) << j;
    }
}

TEST_F(SheetDialogTest, TheStopNamesPageShowsItsTable)
{
    auto sheet = MakeSheet(Edition::BAS, 1, 1);
    ASSERT_TRUE(sheet->SelectPage(kStopNamesPage));
    auto* table = sheet->CurrentPage()->findChild<QTableView*>(QStringLiteral("LV_PARADAS3"));
    ASSERT_NE(table, nullptr);
    // The test sets no stop count of its own, so it asks only for some rows and not for a number
    // of them.
    EXPECT_GT(table->model()->rowCount(), 0);
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
}

TEST_F(SheetDialogTest, EveryPageFitsTheScreenWithTheButtonsOnIt)
{
    // The offscreen screen is smaller than the largest pages need: the page area scrolls instead of
    // pushing the buttons off the screen.
    auto sheet = MakeSheet(Edition::BAS, 12, 6);
    m_doc->Job().General().StopCount().SetValue(40);
    const QSize screen = sheet->screen()->availableGeometry().size();
    for (int page = 0; page < SheetPageList::kPageCount; ++page) {
        // The loop tries every index, and those the sheet refuses to select are passed over.
        if (sheet->SelectPage(page)) {
            // The smallest size the layout allows for the window with this page in it. If that
            // fits the screen, the window can be made to fit.
            const QSize needed = sheet->minimumSizeHint();
            EXPECT_LE(needed.width(), screen.width()) << page;
            EXPECT_LE(needed.height(), screen.height()) << page;
        }
    }
}

TEST_F(SheetDialogTest, ExpandedFlagsAndTheLastPageAreRememberedAndThePositionStored)
{
    {
        // The inner scope destroys this sheet before the second one is made, so whatever the
        // second shows comes from remembered state.
        auto sheet = MakeSheet(Edition::BAS, 1, 2);
        sheet->ItemOf(kGeneralPage)->setExpanded(true);
        sheet->ItemOf(SheetPageList::CarPage(2))->setExpanded(true);
        ASSERT_TRUE(sheet->SelectPage(SheetPageList::CarPage(2) + 1));
        sheet->move(120, 90);
        // Cancelling is enough for the view state to be kept; nothing has to be applied.
        sheet->reject();
    }
    EXPECT_EQ(AppSettings().ConfWndTopX(), 120);
    EXPECT_EQ(AppSettings().ConfWndTopY(), 90);
    auto sheet = MakeSheet(Edition::BAS, 1, 2);
    EXPECT_EQ(sheet->CurrentPageIndex(), SheetPageList::CarPage(2) + 1);
    EXPECT_TRUE(sheet->ItemOf(kGeneralPage)->isExpanded());
    EXPECT_TRUE(sheet->ItemOf(SheetPageList::CarPage(2))->isExpanded());
    // Car one was never expanded, which shows that the flags are kept item by item.
    EXPECT_FALSE(sheet->ItemOf(SheetPageList::CarPage(1))->isExpanded());
    EXPECT_EQ(sheet->pos(), QPoint(120, 90));
}

TEST_F(SheetDialogTest, CopyToOffersTheOtherCarsAndCopiesTheClickedCarsSettings)
{
    auto sheet = MakeSheet(Edition::BAS, 1, 3);
    EXPECT_EQ(sheet->CopyMenu(SheetPageList::kCoordinatorPage), nullptr);
    // The menu is asked for on a page below car two's own page, and still counts as car two's. The
    // caller owns the menu.
    std::unique_ptr<QMenu> menu = sheet->CopyMenu(SheetPageList::CarPage(2) + 3);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    // The title, a separator and one entry for each of the three cars.
    ASSERT_EQ(actions.size(), 5);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Copiar a:"));
    EXPECT_FALSE(actions[0]->isEnabled());
    EXPECT_TRUE(actions[0]->font().bold());
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(actions[2]->text(), QStringLiteral("Cabina 1"));
    EXPECT_EQ(actions[2]->data().toInt(), 34001);
    EXPECT_FALSE(actions[3]->isEnabled()); // the clicked car
    EXPECT_TRUE(actions[4]->isEnabled());

    // From the car's own page: everything, the target keeping its car number.
    JobConfig& job = sheet->Working();
    job.CarController(1).TerminalLayout().SetValue(4);
    // This reference is taken before the copy and read after it, so copying has to change the
    // target's values in place and not replace its objects.
    auto& number = *job.CarController(3).ChildAs<ConfigInt>(CarControllerConfig::kCarNumber);
    const int ownNumber = number.Value();
    EXPECT_TRUE(sheet->CopyCarTo(SheetPageList::CarPage(1), 3));
    EXPECT_EQ(job.CarController(3).TerminalLayout().Value(), 4);
    EXPECT_EQ(number.Value(), ownNumber);
    // Not to a car the job does not have.
    EXPECT_FALSE(sheet->CopyCarTo(SheetPageList::CarPage(1), 4));
}

// The hookup: the command opens the sheet on a copy of the document's job.
class SheetHookupTest : public MainFrameFixture
{
protected:
    // Only the most derived SetUp is run by the test framework, so the base one has to be called
    // here for the main window to be ready.
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        CConfigSheet::ForgetRemembered();
    }

    /// Runs "C&onfiguración..." with `steps` done on the open sheet.
    void RunSheet(const std::function<void(CConfigSheet&)>& steps)
    {
        ModalDriver driver;
        // An assertion inside the step returns only from the step. This flag lets RunSheet notice
        // that the sheet never came, or was a different dialog.
        bool ran = false;
        driver.Then([&](QDialog* dialog) {
            auto* sheet = qobject_cast<CConfigSheet*>(dialog);
            ASSERT_NE(sheet, nullptr);
            ran = true;
            steps(*sheet);
            // Steps may close the sheet themselves. If they did not, or an assertion cut them
            // short, it is closed here, as Dispatch would otherwise keep waiting for it.
            if (sheet->isVisible()) {
                sheet->reject();
            }
        });
        m_frame->Dispatch(Cmd::kConfiguration);
        ASSERT_TRUE(ran);
        EXPECT_EQ(driver.Unexpected(), 0);
    }

    // The text must match in full, including the '&' of the shortcut, as in "Apli&car". Being
    // static, it can be called from step lambdas that capture nothing.
    static void Click(CConfigSheet& sheet, const QString& text)
    {
        for (auto* button : sheet.findChildren<QPushButton*>()) {
            if (button->text() == text) {
                button->click();
                return;
            }
        }
        // Records the failure without stopping the step, so RunSheet still closes the sheet.
        ADD_FAILURE() << text.toStdString();
    }
};

TEST_F(SheetHookupTest, CancelAfterApplyKeepsWhatWasApplied)
{
    NewJob(12);
    // A new job starts unmodified, so the modified flag checked at the end can only come from
    // applying.
    ASSERT_FALSE(Doc().IsModified());
    RunSheet([](CConfigSheet& sheet) {
        ASSERT_TRUE(sheet.SelectPage(kGeneralPage));
        auto* name = sheet.CurrentPage()->findChild<QLineEdit*>(QStringLiteral("jobName"));
        name->setText(QStringLiteral("Torre Norte"));
        Click(sheet, QStringLiteral("Apli&car"));
        // Typed after applying and then cancelled, so this name must not reach the document.
        name->setText(QStringLiteral("Torre Sur"));
        Click(sheet, QStringLiteral("Cancelar"));
    });
    EXPECT_EQ(Doc().Job().General().JobName().Value(), "Torre Norte");
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_TRUE(Doc().Job().General().JobName().IsChanged());
}

TEST_F(SheetHookupTest, TheReportShowsAnAppliedValueInRedAtOnce)
{
    NewJob(12);
    // Opened before the sheet, so the report has to notice the change by itself and is not simply
    // built with the new name.
    CConfigView report(Doc(), 33002);
    report.show();
    ASSERT_FALSE(report.toPlainText().contains(QStringLiteral("Torre Norte")));
    RunSheet([](CConfigSheet& sheet) {
        ASSERT_TRUE(sheet.SelectPage(kGeneralPage));
        sheet.CurrentPage()
            ->findChild<QLineEdit*>(QStringLiteral("jobName"))
            ->setText(QStringLiteral("Torre Norte"));
        Click(sheet, QStringLiteral("Aceptar"));
    });
    // The report is brought up to date with some delay, so its text is read only once it is no
    // longer stale, with five seconds as the limit.
    ASSERT_TRUE(QTest::qWaitFor([&report] { return !report.IsStale(); }, 5000));
    bool red = false;
    // Colour belongs to runs of text with one format, so the fragments of each block are searched
    // for the name. Trimming allows for padding around the value.
    for (QTextBlock block = report.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.text().trimmed() == QStringLiteral("Torre Norte")) {
                red = fragment.charFormat().foreground().color() == QColor(255, 0, 0);
            }
        }
    }
    EXPECT_TRUE(red);
}

TEST_F(SheetHookupTest, CancelAloneChangesNothing)
{
    NewJob(12);
    const std::string before = Doc().Job().General().JobName().Value();
    RunSheet([](CConfigSheet& sheet) {
        ASSERT_TRUE(sheet.SelectPage(kGeneralPage));
        sheet.CurrentPage()
            ->findChild<QLineEdit*>(QStringLiteral("jobName"))
            ->setText(QStringLiteral("Otra"));
        Click(sheet, QStringLiteral("Cancelar"));
    });
    EXPECT_EQ(Doc().Job().General().JobName().Value(), before);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(SheetHookupTest, TheSelectorAndTheViewMenusFollowTheCarCountAfterOk)
{
    NewJob(12);
    // Starts from one car without a coordinator, so that both the count and the coordinator have
    // to change.
    SetInstallation(1, false, false);
    int updates = 0;
    QObject::connect(&Doc(), &CVtxDoc::Updated, [&] { ++updates; });
    RunSheet([](CConfigSheet& sheet) {
        ASSERT_TRUE(sheet.SelectPage(kGeneralPage));
        auto* cars = sheet.CurrentPage()->findChild<QComboBox*>(QStringLiteral("carCount"));
        // Index 3 stands for four cars. The signal is emitted by hand because setCurrentIndex does
        // not send it.
        cars->setCurrentIndex(3);
        emit cars->activated(3);
        Click(sheet, QStringLiteral("Aceptar"));
        EXPECT_FALSE(sheet.isVisible());
    });
    EXPECT_EQ(Doc().CarCount(), 4);
    // Nobody ticked the coordinator: it came with the choice of four cars.
    EXPECT_TRUE(Doc().WithCoordinator());
    // At least one, as the number of signals sent for one apply is not part of what is tested.
    EXPECT_GE(updates, 1);
    EXPECT_TRUE(Doc().IsModified());
    QComboBox* selector = m_frame->EquipmentSelector();
    // The coordinator and four cars. The item data is the equipment number, with 0 for the
    // coordinator and 1 to 4 for the cars.
    ASSERT_EQ(selector->count(), 5);
    EXPECT_EQ(selector->itemData(0).toInt(), 0);
    EXPECT_EQ(selector->itemData(4).toInt(), 4);
    // "Configuración de": the coordinator and the four cars.
    EXPECT_EQ(m_frame->ConfigViewsMenu()->actions().size(), 5);
}

} // namespace
