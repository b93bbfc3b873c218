// The stop tables of the configuration sheet: the coordinator's cancelled calls and a car's doors and
// cancelled calls, edited by keys on the selected rows and through "Paradas seleccionadas".

#include "UiTestSupport.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "sheet/StopFlagTable.h"
#include "ui/QSettingsStore.h"
#include "ui/sheet/CPageCntParadas.h"
#include "ui/sheet/CPageCooParadas.h"
#include "ui/sheet/CPageGenParadas.h"
#include "ui/sheet/SelectedStopsDialog.h"
#include "ui/sheet/StopFlagsModel.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Flag columns of a car's StopFlagTable, also used as box numbers in the dialog. The list has the
// row label in column 0, so a flag appears one column further right: kSecondary is flag 1 and list
// column 2.
constexpr int kPrimary = 0;
constexpr int kSecondary = 1;

// Checks that the stop tables, the dialog over the selected rows and the job all show the same
// flags. A test opens a page, seeds flags through a StopFlagTable on the same job, selects rows
// and then sends keys, clicks or a menu request. The results are read back through the
// StopFlagTable and the model's check states. Where a modal dialog is expected, its answer must be
// queued in a ModalDriver before the action that opens it, because that action does not return
// until the dialog closes.
class SheetStopPagesTest : public ::testing::Test
{
protected:
    // Settings are cleared first so that each list starts with its default widths. Six cars and
    // forty stops leave room for the cars and rows the tests use; the stop count is also the row
    // count of the tables, so it must be set before a page is opened.
    void SetUp() override
    {
        uitest::ClearSettings();
        SetRunningEdition(Edition::BAS);
        m_definition = uitest::LoadDefinition(Edition::BAS);
        ASSERT_TRUE(m_definition->IsLoaded());
        m_job = BuildJobTree(Edition::BAS, *m_definition);
        m_job->General().CarCount().ChangeValue(6);
        m_job->General().StopCount().SetValue(40);
    }

    SheetContext Context(int car) { return SheetContext{*m_job, Edition::BAS, *m_definition, car, {}}; }

    // Returns the page already loaded, and the test owns it. As a local of the test body it is
    // destroyed before the fixture's job and definition.
    template <class Page> std::unique_ptr<Page> Open(int car)
    {
        auto page = std::make_unique<Page>(Context(car));
        page->LoadData();
        return page;
    }

    // Replaces the selection: it is cleared first, then each row is added. The Rows flag widens
    // the index in column 0 to the whole row.
    static void Select(CStopTablePage& page, std::initializer_list<int> rows)
    {
        QItemSelectionModel* selection = page.View()->selectionModel();
        selection->clearSelection();
        for (int row : rows) {
            selection->select(page.Model()->index(row, 0),
                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    // Declared before the job, so it is destroyed after it.
    std::unique_ptr<ProgramDefinition> m_definition;
    std::unique_ptr<JobConfig> m_job;
};

TEST_F(SheetStopPagesTest, TablesHaveTheirColumnsWidthsAndRowLabels)
{
    auto car = Open<CPageCntParadas>(3);
    // Found by object name, which is also the name under which the list's widths are stored.
    QTableView* view = car->findChild<QTableView*>(QStringLiteral("LV_PARADAS1"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->rowCount(), 40);
    // Nine columns are the row label and eight flags.
    ASSERT_EQ(view->model()->columnCount(), 9);
    const int widths[] = {29, 20, 20, 40, 40, 40, 37, 37, 37};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(car->View()->ColumnWidths()[column], widths[column]) << column;
    }
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal).toString(),
              QStringLiteral("Acceso por puerta primaria"));
    // Labels count from one and have two digits, so the forty stops run from "01" to "40".
    EXPECT_EQ(view->model()->index(0, 0).data().toString(), QStringLiteral("01"));
    EXPECT_EQ(view->model()->index(39, 0).data().toString(), QStringLiteral("40"));

    auto coordinator = Open<CPageCooParadas>(0);
    QTableView* calls = coordinator->findChild<QTableView*>(QStringLiteral("LV_PARADAS2"));
    ASSERT_NE(calls, nullptr);
    ASSERT_EQ(calls->model()->columnCount(), 3);
    // Column 2 of the coordinator's list is the down call, flag 1 in the StopFlagTable, because
    // column 0 is the label.
    EXPECT_EQ(calls->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Descendente"));
    EXPECT_EQ(coordinator->View()->ColumnWidths(), (std::vector<int>{100, 100, 100}));
    // The bottom stop has no down call: its cell shows the flag of the working copy.
    EXPECT_EQ(calls->model()->index(0, 2).data(Qt::CheckStateRole).toInt(),
              StopFlagTable::Coordinator(*m_job).Flag(0, 1) ? Qt::Checked : Qt::Unchecked);
}

TEST_F(SheetStopPagesTest, StoredWidthsAreReadWhenTheListIsCreatedAndWrittenWhenThePageSaves)
{
    QSettingsStore store;
    // Must be written before the page is opened, since the list reads its widths when it is
    // created. The text is damaged on purpose: "60" is read, "x" counts as 0, and the missing
    // third number leaves the default 100, so the widths are 60, 0 and 100.
    store.WriteText(SheetListView::kWidthsSection, "LV_PARADAS2", "60 x");
    auto page = Open<CPageCooParadas>(0);
    EXPECT_EQ(page->View()->ColumnWidths(), (std::vector<int>{60, 0, 100}));
    // The zero is kept on purpose, so saving has to write a width of 0 as a number and not leave
    // it out.
    page->View()->SetColumnWidths({60, 0, 75});
    ASSERT_TRUE(page->SaveData());
    // The optional is compared directly, so a missing entry fails as well as a wrong one.
    EXPECT_EQ(QSettingsStore().ReadText(SheetListView::kWidthsSection, "LV_PARADAS2"), "60 0 75");

    // No stored list for the car's table: its defaults, and saving writes one number per column.
    auto car = Open<CPageCntParadas>(1);
    ASSERT_TRUE(car->SaveData());
    EXPECT_EQ(QSettingsStore().ReadText(SheetListView::kWidthsSection, "LV_PARADAS1"),
              "29 20 20 40 40 40 37 37 37");
}

TEST_F(SheetStopPagesTest, KeysInvertTheirColumnInEachSelectedRow)
{
    auto page = Open<CPageCntParadas>(2);
    // The table works on the job itself. Flags set here after the page was opened are the ones the
    // keys invert, and the results are read through the same object.
    StopFlagTable table = StopFlagTable::Car(*m_job, 2);
    // The selected rows start mixed, on, off and on. Writing one common value into all of them
    // could not pass for inverting each one.
    table.SetFlag(4, 5, true);
    table.SetFlag(6, 5, false);
    table.SetFlag(9, 5, true);
    table.SetFlag(20, 5, false);
    Select(*page, {4, 6, 9});
    page->View()->setFocus();
    // The digit is the list column: key 6 means column 6, which is flag 5.
    QTest::keyClick(page->View(), Qt::Key_6);
    // On, off, on becomes off, on, off in rows 4, 6 and 9, and row 20, which is not selected,
    // stays off.
    EXPECT_FALSE(table.Flag(4, 5));
    EXPECT_TRUE(table.Flag(6, 5));
    EXPECT_FALSE(table.Flag(9, 5));
    EXPECT_FALSE(table.Flag(20, 5));
    EXPECT_EQ(page->Model()->index(6, 6).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // Key 9 is no column: nothing changes.
    const bool before = table.Flag(4, 7);
    // Flag 7 is the last of the eight, so it is the one that would change if a digit past the end
    // were cut down to the last column.
    QTest::keyClick(page->View(), Qt::Key_9);
    EXPECT_EQ(table.Flag(4, 7), before);
}

// Three selected rows of which one has the primary door: its box starts indeterminate; left so, each row
// keeps its own door while the changed secondary-door box is written into all three.
TEST_F(SheetStopPagesTest, DialogKeepsTheIndeterminateColumnAndAppliesTheChangedOne)
{
    auto page = Open<CPageCntParadas>(1);
    StopFlagTable table = StopFlagTable::Car(*m_job, 1);
    // The secondary flag is made equal in all three rows, so its box starts with a definite state
    // and one click is enough to set it.
    for (int row : {10, 11, 12}) {
        table.SetFlag(row, kPrimary, row == 11);
        table.SetFlag(row, kSecondary, false);
    }
    Select(*page, {10, 11, 12});

    uitest::ModalDriver driver;
    QString title;
    // Starts with a value other than the expected one, so the check below fails if the answer
    // never ran.
    Qt::CheckState primaryStart = Qt::Unchecked;
    int boxes = 0;
    // The locals are captured by reference. That holds because the key press returns only after
    // the dialog has closed, while they are still alive.
    driver.Then([&](QDialog* dialog) {
        auto* stops = qobject_cast<SelectedStopsDialog*>(dialog);
        ASSERT_NE(stops, nullptr);
        title = stops->windowTitle();
        boxes = static_cast<int>(stops->findChildren<QCheckBox*>().size());
        primaryStart = stops->Box(kPrimary)->checkState();
        // One click takes the box from unchecked to checked; the primary box is left untouched.
        stops->Box(kSecondary)->click();
        dialog->accept();
    });
    page->View()->setFocus();
    QTest::keyClick(page->View(), Qt::Key_F2);

    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_EQ(title, QStringLiteral("Seleccionados: 3"));
    // One box for each flag: nine list columns less the label.
    EXPECT_EQ(boxes, 8);
    EXPECT_EQ(primaryStart, Qt::PartiallyChecked);
    // The box left indeterminate writes nothing, so the rows keep off, on and off.
    EXPECT_FALSE(table.Flag(10, kPrimary));
    EXPECT_TRUE(table.Flag(11, kPrimary));
    EXPECT_FALSE(table.Flag(12, kPrimary));
    for (int row : {10, 11, 12}) {
        EXPECT_TRUE(table.Flag(row, kSecondary)) << row;
        // Flag 1 is shown in list column 2.
        EXPECT_EQ(page->Model()->index(row, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    }
    // The row just below the selection must be left out. The test never sets it, so this also
    // relies on the flag being off in a new job.
    EXPECT_FALSE(table.Flag(13, kSecondary));
}

TEST_F(SheetStopPagesTest, ADoubleClickOnTheLabelOfASelectedRowOpensTheDialog)
{
    auto page = Open<CPageCooParadas>(0);
    // The dialog works on the selection, so the row is selected before the double click on its
    // label.
    Select(*page, {4});
    uitest::ModalDriver driver;
    QString title;
    driver.Then([&](QDialog* dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    QTableView* view = page->View();
    // visualRect gives viewport coordinates, which is why the click below goes to the viewport and
    // not to the view.
    const QPoint label = view->visualRect(page->Model()->index(4, 0)).center();
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, label);
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_EQ(title, QStringLiteral("Seleccionados: 1"));
}

TEST_F(SheetStopPagesTest, DialogBoxesNeverReturnToIndeterminateAndCancelChangesNothing)
{
    auto page = Open<CPageCooParadas>(0);
    StopFlagTable table = StopFlagTable::Coordinator(*m_job);
    // One row on and one off make the box start indeterminate.
    table.SetFlag(2, 0, true);
    table.SetFlag(3, 0, false);
    Select(*page, {2, 3});

    uitest::ModalDriver driver;
    std::vector<Qt::CheckState> states;
    driver.Then([&](QDialog* dialog) {
        auto* stops = qobject_cast<SelectedStopsDialog*>(dialog);
        ASSERT_NE(stops, nullptr);
        // The state before the first click is stored too, so the list holds four states for three
        // clicks.
        states.push_back(stops->Box(0)->checkState());
        for (int click = 0; click < 3; ++click) {
            stops->Box(0)->click();
            states.push_back(stops->Box(0)->checkState());
        }
        dialog->reject();
    });
    page->EditSelected();

    // The first click leaves the indeterminate state for unchecked. From there the box changes
    // between checked and unchecked and does not come back.
    EXPECT_EQ(states,
              (std::vector<Qt::CheckState>{Qt::PartiallyChecked, Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    // The box was unchecked when the dialog was cancelled. Had that been applied, row 2 would have
    // lost its flag.
    EXPECT_TRUE(table.Flag(2, 0));
    EXPECT_FALSE(table.Flag(3, 0));

    // Without a selection there is nothing to edit.
    page->View()->selectionModel()->clearSelection();
    page->EditSelected();
    // The count is still 1, so no second dialog was opened.
    EXPECT_EQ(driver.Seen(), 1);
}

// The right click's "Editar..." opens the dialog over the selection; with nothing selected there is no menu.
TEST_F(SheetStopPagesTest, EditFromTheRightClickMenuOpensTheDialog)
{
    auto page = Open<CPageCooParadas>(0);
    page->resize(400, 300);
    page->show();
    Select(*page, {5, 6});
    uitest::ModalDriver driver;
    // Queued now because the dialog opens from inside the menu's action, where the test body has
    // no turn to answer it.
    driver.Then(uitest::Reject);
    QStringList menuTexts;
    // Answers the menu once it has popped up.
    std::function<void()> answerMenu = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            // The menu may not be up yet at the first call, so the function tries again every 10
            // ms until a popup is active.
            QTimer::singleShot(10, answerMenu);
            return;
        }
        for (QAction* action : menu->actions()) {
            menuTexts << action->text();
        }
        // The menu has a single entry, so the first action is "Editar...". The texts are gathered
        // before it is triggered, while the menu is still there.
        menu->actions().first()->trigger();
        menu->close();
    };
    // Armed before the menu is requested: if the menu runs its own event loop, the timer still
    // fires inside it, while a line after the request would not be reached.
    QTimer::singleShot(0, answerMenu);
    const QRect cell = page->View()->visualRect(page->Model()->index(5, 1));
    // The signal is emitted directly, so the test covers the page's answer to it without depending
    // on how the platform turns a right click into a menu request.
    emit page->View()->customContextMenuRequested(cell.center());
    // Waits on the count of dialogs, since the dialog may open after the signal has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return driver.Seen() == 1; }, 5000));
    EXPECT_EQ(menuTexts, QStringList{QStringLiteral("Editar...")});
    EXPECT_EQ(driver.Titles().front(), QStringLiteral("Seleccionados: 2"));

    page->View()->selectionModel()->clearSelection();
    emit page->View()->customContextMenuRequested(cell.center());
    // With nothing selected no popup may be left open, and the dialog count below stays at 1.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(driver.Seen(), 1);
}

TEST_F(SheetStopPagesTest, StopNamesAreEditedInPlaceWithinTheirLength)
{
    // Set before the page is opened, so the list starts with seven rows.
    m_job->General().StopCount().SetValue(7);
    auto page = Open<CPageGenParadas>(0);
    QTableView* view = page->findChild<QTableView*>(QStringLiteral("LV_PARADAS3"));
    ASSERT_NE(view, nullptr);
    QAbstractItemModel* model = view->model();
    ASSERT_EQ(model->rowCount(), 7);
    // With seven stops the label has no leading zero, unlike the labels of the forty-stop tables.
    EXPECT_EQ(model->index(6, 0).data().toString(), QStringLiteral("7"));
    EXPECT_EQ(page->View()->ColumnWidths()[0], 100);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nombre"));
    EXPECT_FALSE(model->flags(model->index(2, 0)) & Qt::ItemIsEditable);

    EXPECT_TRUE(model->setData(model->index(2, 1), QStringLiteral("PB")));
    EXPECT_EQ(m_job->General().StopName(2).Value(), "PB");
    // Read from the job, so the test follows the limit wherever it is set.
    const int maxLength = m_job->General().StopName(3).MaxLength();
    ASSERT_GT(maxLength, 0);
    // One character too many refuses the whole text. It is not cut to fit, so the name keeps its
    // default.
    EXPECT_FALSE(model->setData(model->index(3, 1), QString(maxLength + 1, QLatin1Char('x'))));
    EXPECT_EQ(m_job->General().StopName(3).Value(), m_job->General().StopName(3).Default());

    // F2 opens the editor on the current row's name, limited to the name's length.
    page->show();
    view->setCurrentIndex(model->index(4, 1));
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    // The limit was read from stop 3 while the editor is on stop 4, so this expects both names to
    // have the same length limit.
    EXPECT_EQ(editor->maxLength(), maxLength);
    // Cut to the limit so that the name stays valid even if fewer than four characters are
    // allowed.
    const QString name = QStringLiteral("Hall").left(maxLength);
    editor->setText(name);
    QTest::keyClick(editor, Qt::Key_Return);
    // The editor commits from the event loop.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_job->General().StopName(4).Value() == name.toStdString(); }, 5000));
}

} // namespace
