// The relay pages of the configuration sheet: the coordinator's relay table with its recomputed
// description, the car's four relay lists with their enabling and the relay-function dialog.

#include "UiTestSupport.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/CoordinatorRelayGroup.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/OutputsGroup.h"
#include "model/ProgramDefinition.h"
#include "sheet/RelayDescriptions.h"
#include "ui/QSettingsStore.h"
#include "ui/UiText.h"
#include "ui/sheet/CPageCntSalidas.h"
#include "ui/sheet/CPageCooSalidas.h"
#include "ui/sheet/RelayFunctionDialog.h"
#include "ui/sheet/RelayTableModel.h"
#include "ui/sheet/SheetPageFactory.h"
#include "ui/sheet/lists/InPlaceEdit.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

// Checks the relay pages by comparing three things: the values in the job tree, the cells of the
// table models and, for some tests, the stored settings. A test seeds relay codes through the
// helpers, builds a page over the same job and calls LoadData before it looks at the tables. Edits
// then go through setData, real key and mouse events or the modal function dialog, and the helpers
// read the job again to show what was stored. Each test gets a new job and empty settings, so no
// order between tests is needed.
class SheetRelayPagesTest : public ::testing::Test
{
protected:
    // The settings are cleared first because the lists read their column widths from them, and
    // widths left by an earlier test would hide the defaults. The definition must be loaded before
    // the job tree is built from it. A failed ASSERT here makes the test framework skip the test
    // body, so the tests can use both members without checking them again.
    void SetUp() override
    {
        uitest::ClearSettings();
        SetRunningEdition(Edition::BAS);
        m_definition = uitest::LoadDefinition(Edition::BAS);
        ASSERT_TRUE(m_definition->IsLoaded());
        m_job = BuildJobTree(Edition::BAS, *m_definition);
        m_job->General().CarCount().ChangeValue(2);
    }

    // The coordinator's page is opened with car 0 and the car's page with kCar. The context is
    // built from the fixture's own job, so what a page stores can be seen through the helpers
    // below.
    SheetContext Context(int car) { return SheetContext{*m_job, Edition::BAS, *m_definition, car, {}}; }
    // Both arguments are zero-based positions among the children, so relay 3 is the row labelled
    // "04". The result refers to the node in the job tree itself: changing it before LoadData
    // seeds the page, and reading it after an edit shows what was stored.
    ConfigInt& CoordinatorRelay(int relay, int code) const
    {
        return m_job->Coordinator()
            .ChildRef<ConfigGroup>(CoordinatorConfig::kRelays)
            .ChildRef<CoordinatorRelayGroup>(relay)
            .ChildRef<ConfigInt>(code);
    }
    // `array` is one of the OutputsGroup relay lists and `row` is zero-based within it. The car is
    // fixed to kCar, so a test that uses this helper must open its page for that car too.
    ConfigInt& CarRelay(int array, int row) const
    {
        return m_job->CarController(kCar).Outputs().ChildRef<ConfigGroup>(array).ChildRef<ConfigInt>(row);
    }
    static QString Cell(QAbstractItemModel* model, int row, int column)
    {
        return model->data(model->index(row, column)).toString();
    }

    // Equal to the car count set in SetUp; a higher number needs a higher count there.
    static constexpr int kCar = 2;
    // Members are destroyed in reverse order, so the job goes before the definition it was built
    // from.
    std::unique_ptr<ProgramDefinition> m_definition;
    std::unique_ptr<JobConfig> m_job;
};

TEST_F(SheetRelayPagesTest, CoordinatorTableShowsItsColumnsAndRecomputesTheDescription)
{
    // The three codes are all different, so a description that mixed them up would show: 1 picks
    // the sentence, 2 is the car and 4 the station, which gives "Cabina 2 sale subiendo, desde la
    // estación 4."
    CoordinatorRelay(3, CoordinatorRelayGroup::kFunctionCode).ChangeValue(1);
    CoordinatorRelay(3, CoordinatorRelayGroup::kCarOrdinal).ChangeValue(2);
    CoordinatorRelay(3, CoordinatorRelayGroup::kStationOrdinal).ChangeValue(4);
    CPageCooSalidas page(Context(0));
    page.LoadData();
    RelayTableModel* model = page.Model();
    ASSERT_EQ(model->rowCount(), CoordinatorConfig::kRelayCount);
    ASSERT_EQ(model->columnCount(), 5);
    const QStringList headers = {"Relé", "Función", "Cabina", "Estación", "Descripción"};
    // Four widths for five columns: the description's width is left out here and appears in the
    // stored text of the column width test.
    const int widths[] = {20, 23, 23, 23};
    for (int column = 0; column < 5; ++column) {
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), headers[column]);
        if (column < 4) {
            EXPECT_EQ(page.List()->ColumnWidths()[column], widths[column]) << column;
        }
    }
    // The label is the row plus one, padded to two digits: row 0 gives "01" and row 9 gives "10".
    EXPECT_EQ(Cell(model, 0, 0), "01");
    EXPECT_EQ(Cell(model, 9, 0), "10");
    EXPECT_EQ(Cell(model, 3, 4), "Cabina 2 sale subiendo, desde la estación 4.");

    // Editing a code stores it in the working copy and the description follows.
    EXPECT_TRUE(model->setData(model->index(3, 1), QStringLiteral("7")));
    EXPECT_EQ(CoordinatorRelay(3, CoordinatorRelayGroup::kFunctionCode).Value(), 7);
    // Code 7 picks another sentence, while car 2 and station 4 stay as they were seeded.
    EXPECT_EQ(Cell(model, 3, 4), "Zumbador, cabina 2, estación 4.");
    // Blanks around the number are accepted, so " 6 " is stored as station 6.
    EXPECT_TRUE(model->setData(model->index(3, 3), QStringLiteral(" 6 ")));
    EXPECT_EQ(Cell(model, 3, 4), "Zumbador, cabina 2, estación 6.");
    // The label and the description are derived from the row and the codes, so they refuse
    // editing; the code columns between them are where the user types.
    EXPECT_FALSE(model->flags(model->index(3, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(3, 4)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->flags(model->index(3, 2)) & Qt::ItemIsEditable);
}

TEST_F(SheetRelayPagesTest, EditingAFunctionInPlaceRecomputesTheDescriptionAndEscapeKeepsTheCell)
{
    // The function is left alone here, so the sentence expected later can come from the typed code
    // 3 together with car 3 and station 5.
    CoordinatorRelay(2, CoordinatorRelayGroup::kCarOrdinal).ChangeValue(3);
    CoordinatorRelay(2, CoordinatorRelayGroup::kStationOrdinal).ChangeValue(5);
    CPageCooSalidas page(Context(0));
    page.LoadData();
    page.resize(500, 300);
    page.show();
    page.activateWindow();
    // The editor is found through the application's focus widget, which is null while no window of
    // the application is active. Without this wait the later waits could time out for a reason
    // that has nothing to do with the list.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    SheetListView* view = page.List();
    view->setFocus();
    // Looks the focus up again at each call, so it gives null before the editor opens and after it
    // closes, and no pointer to a closed editor is kept.
    const auto editor = [] { return qobject_cast<InPlaceEdit*>(QApplication::focusWidget()); };

    // Column 1 is the function code, the cell that F2 is to edit.
    view->setCurrentIndex(page.Model()->index(2, 1));
    QTest::keyClick(view, Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }, 2000));
    QTest::keyClicks(editor(), "3");
    QTest::keyClick(editor(), Qt::Key_Return);
    // The wait runs the event loop, so the checks below hold whether the editor closes at once or
    // a little later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }, 2000));
    EXPECT_EQ(CoordinatorRelay(2, CoordinatorRelayGroup::kFunctionCode).Value(), 3);
    EXPECT_EQ(Cell(page.Model(), 2, 4), "La cabina 3 que va a salir de la estación 5.");

    // The current index is not set again: the second edit relies on the function cell still being
    // current after the first one closed.
    QTest::keyClick(view, Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor() != nullptr; }, 2000));
    QTest::keyClicks(editor(), "6");
    QTest::keyClick(editor(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor() == nullptr; }, 2000));
    // The 6 typed before Escape reaches neither the job nor the table: the code is still 3 and the
    // sentence is the one for code 3.
    EXPECT_EQ(CoordinatorRelay(2, CoordinatorRelayGroup::kFunctionCode).Value(), 3);
    EXPECT_EQ(Cell(page.Model(), 2, 4), "La cabina 3 que va a salir de la estación 5.");
}

TEST_F(SheetRelayPagesTest, CoordinatorCodeOutOfRangeOrNotANumberIsRefusedWithItsMessage)
{
    CPageCooSalidas page(Context(0));
    page.LoadData();
    RelayTableModel* model = page.Model();
    ConfigInt& function = CoordinatorRelay(0, CoordinatorRelayGroup::kFunctionCode);
    // The start value is kept instead of a fixed number, so the test does not depend on the
    // default of the code.
    const int before = function.Value();
    // One past the upper limit is the smallest number that is too big, which pins the limit
    // exactly.
    const QString tooBig = QString::number(function.EffectiveMaximum() + 1);
    const EditedParameter parameter = model->ParameterAt(model->index(0, 1));
    // Compares addresses: the model must hand out the job's own node, not a copy with an equal
    // value.
    ASSERT_EQ(parameter.integer, &function);
    // The message and the model are asked separately about the same text. A refused text has a
    // message and makes setData return false, and an accepted one has an empty message.
    const QString range = EditedTextMessage(parameter, tooBig);
    EXPECT_TRUE(range.contains(QString::number(function.EffectiveMaximum()))) << range.toStdString();
    EXPECT_FALSE(model->setData(model->index(0, 1), tooBig));
    EXPECT_FALSE(EditedTextMessage(parameter, QStringLiteral("x1")).isEmpty());
    EXPECT_FALSE(model->setData(model->index(0, 1), QStringLiteral("x1")));
    // Checked after both refusals, the number that is too big and the text "x1", so neither may
    // have stored part of its input.
    EXPECT_EQ(function.Value(), before);
    // The limit itself is a legal value, so the range includes its maximum.
    EXPECT_TRUE(EditedTextMessage(parameter, QString::number(function.EffectiveMaximum())).isEmpty());
    // The description column has no parameter behind it, and the empty result tests as false.
    EXPECT_FALSE(model->ParameterAt(model->index(0, 4)));
}

TEST_F(SheetRelayPagesTest, CarListsHaveTheirColumnsAndFollowTheirOptions)
{
    CarControllerConfig& car = m_job->CarController(kCar);
    // The two options are set to opposite values before LoadData, so a page that tied a list to
    // the wrong option would fail. The base and terminal lists are expected to be enabled as well.
    car.ExpansionBoard().ChangeValue(false);
    car.ChildRef<ConfigBool>(CarControllerConfig::kUnitTerminalAuxRelays).ChangeValue(true);
    CarRelay(OutputsGroup::kBaseBoardRelays, 1).ChangeValue(2);
    CPageCntSalidas page(Context(kCar));
    page.LoadData();

    EXPECT_TRUE(page.ListView(CPageCntSalidas::kBase)->isEnabled());
    EXPECT_FALSE(page.ListView(CPageCntSalidas::kExpansion)->isEnabled());
    EXPECT_TRUE(page.ListView(CPageCntSalidas::kAux)->isEnabled());
    EXPECT_TRUE(page.ListView(CPageCntSalidas::kUnitRelays)->isEnabled());
    // The order must match the list numbers of CPageCntSalidas, because the loop below uses the
    // same index for both.
    const int rows[] = {OutputsGroup::kBaseBoardRelayCount, OutputsGroup::kExpansionRelayCount,
                        OutputsGroup::kAuxTerminalCount, OutputsGroup::kUnitRelayCount};
    for (int list = 0; list < CPageCntSalidas::kListCount; ++list) {
        EXPECT_EQ(page.Model(list)->rowCount(), rows[list]) << list;
        EXPECT_EQ(page.ListView(list)->ColumnWidths()[0], 40);
        EXPECT_EQ(page.ListView(list)->ColumnWidths()[1], 50);
        EXPECT_EQ(page.ListView(list)->ColumnWidths()[2], 45);
    }
    EXPECT_EQ(page.Model(CPageCntSalidas::kBase)->headerData(0, Qt::Horizontal).toString(), "Relé");
    EXPECT_EQ(page.Model(CPageCntSalidas::kAux)->headerData(0, Qt::Horizontal).toString(), "Borne");

    RelayTableModel* base = page.Model(CPageCntSalidas::kBase);
    // Code 2 was seeded in row 1, so the row reads "02", "2", "BAJ" and the definition's
    // description of function 2.
    EXPECT_EQ(Cell(base, 1, 0), "02");
    EXPECT_EQ(Cell(base, 1, 1), "2");
    EXPECT_EQ(Cell(base, 1, 2), "BAJ");
    EXPECT_EQ(Cell(base, 1, 3), ToQString(m_definition->RelayDescription(2)));

    // Selecting a row shows its function's description in the "Función" group.
    page.ListView(CPageCntSalidas::kBase)->setCurrentIndex(base->index(1, 0));
    EXPECT_EQ(page.FunctionDescription()->text(), ToQString(m_definition->RelayDescription(2)));

    // Both options are turned round and the page is loaded again. This covers the enabling done by
    // LoadData, not a reaction to the option while the page is open.
    car.ExpansionBoard().ChangeValue(true);
    car.ChildRef<ConfigBool>(CarControllerConfig::kUnitTerminalAuxRelays).ChangeValue(false);
    page.LoadData();
    EXPECT_TRUE(page.ListView(CPageCntSalidas::kExpansion)->isEnabled());
    EXPECT_FALSE(page.ListView(CPageCntSalidas::kUnitRelays)->isEnabled());
}

TEST_F(SheetRelayPagesTest, FunctionDialogListsTheDefinitionsFunctionsAndCountsTheRows)
{
    // The first number is the count of selected rows, shown in the title, and the second is the
    // code the dialog starts on.
    RelayFunctionDialog dialog(*m_definition, 3, 2);
    QAbstractItemModel* model = dialog.List()->model();
    EXPECT_EQ(dialog.windowTitle(), "Seleccionados: 3");
    // The rows are the functions the definition defines, so a row number and a function code need
    // not be equal further down the list.
    EXPECT_EQ(model->rowCount(), static_cast<int>(DefinedRelayFunctions(*m_definition).size()));
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "ID");
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "Mnem.");
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Descripción");
    // The ID is padded to three digits here, unlike the two-digit relay labels of the pages.
    EXPECT_EQ(Cell(model, 1, 0), "001");
    EXPECT_EQ(Cell(model, 1, 1), "SUB");
    EXPECT_EQ(dialog.List()->ColumnWidths()[0], 30);
    EXPECT_EQ(dialog.List()->ColumnWidths()[1], 50);
    EXPECT_EQ(dialog.ChosenCode(), 2);
    // Code 200 is not in the list, so no row is chosen and the result is -1. A caller has to tell
    // that apart from a real code.
    RelayFunctionDialog unlisted(*m_definition, 1, 200);
    EXPECT_EQ(unlisted.ChosenCode(), -1);

    // The widths are stored even though the dialog is cancelled, as one text with a blank between
    // the numbers.
    dialog.List()->SetColumnWidths({30, 50, 180});
    dialog.reject();
    EXPECT_EQ(QSettingsStore().ReadText(SheetListView::kWidthsSection, "LV_FUNC_RELES").value_or(""),
              "30 50 180");
}

TEST_F(SheetRelayPagesTest, AcceptedFunctionIsStoredInEverySelectedRowOnly)
{
    CPageCntSalidas page(Context(kCar));
    page.LoadData();
    QTableView* view = page.ListView(CPageCntSalidas::kBase);
    RelayTableModel* model = page.Model(CPageCntSalidas::kBase);
    // All rows start at 0, so a code written into a row outside the selection would be seen.
    for (int row = 0; row < OutputsGroup::kBaseBoardRelayCount; ++row) {
        CarRelay(OutputsGroup::kBaseBoardRelays, row).ChangeValue(0);
    }
    QItemSelectionModel* selection = view->selectionModel();
    // Select without Clear adds to the selection, so the three calls below end with rows 0, 4 and
    // 7 selected together.
    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    selection->select(model->index(0, 0), rows);
    selection->select(model->index(4, 0), rows);
    selection->select(model->index(7, 0), rows);

    const std::vector<int> codes = DefinedRelayFunctions(*m_definition);
    // Takes the sixth defined function; at() throws if the definition has fewer.
    const int chosen = codes.at(5);
    uitest::ModalDriver driver;
    // The answer is queued before the dialog is opened, because the dialog is modal and the test
    // goes on only after it has closed.
    driver.Then([chosen](QDialog* dialog) {
        auto* functions = static_cast<RelayFunctionDialog*>(dialog);
        const QAbstractItemModel* list = functions->List()->model();
        for (int row = 0; row < list->rowCount(); ++row) {
            // The row is found by the number kept under UserRole, since the visible ID is padded
            // text.
            if (list->data(list->index(row, 0), Qt::UserRole).toInt() == chosen) {
                functions->List()->selectRow(row);
            }
        }
        dialog->accept();
    });
    page.EditSelectedRows(CPageCntSalidas::kBase);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Titles().front(), "Seleccionados: 3");
    for (int row = 0; row < OutputsGroup::kBaseBoardRelayCount; ++row) {
        const bool selected = row == 0 || row == 4 || row == 7;
        // Rows 0, 4 and 7 must hold the chosen code and the other rows still 0.
        EXPECT_EQ(CarRelay(OutputsGroup::kBaseBoardRelays, row).Value(), selected ? chosen : 0) << row;
    }
    // The mnemonic column follows the stored code without another LoadData.
    EXPECT_EQ(Cell(model, 4, 2), ToQString(m_definition->RelayShortName(chosen)));

    // Cancelling stores nothing.
    driver.Then(uitest::Reject);
    // Row 1 still holds 0, unlike the rows that already have the chosen code, so a value stored
    // despite the cancel would show here.
    selection->select(model->index(1, 0), rows);
    page.EditSelectedRows(CPageCntSalidas::kBase);
    EXPECT_EQ(CarRelay(OutputsGroup::kBaseBoardRelays, 1).Value(), 0);
}

TEST_F(SheetRelayPagesTest, ADoubleClickOnARowOpensTheFunctionDialogAndOneOnAFunctionChoosesIt)
{
    CPageCntSalidas page(Context(kCar));
    page.LoadData();
    page.show();
    QTableView* view = page.ListView(CPageCntSalidas::kBase);
    RelayTableModel* model = page.Model(CPageCntSalidas::kBase);
    // The row is selected before the double click, so the dialog has a row to work on.
    view->selectRow(2);

    uitest::ModalDriver driver;
    bool accepted = false;
    driver.Then([&](QDialog* dialog) {
        auto* functions = static_cast<RelayFunctionDialog*>(dialog);
        QTableView* list = functions->List();
        // Item views take mouse events on their viewport, and visualRect gives positions in its
        // coordinates.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           list->visualRect(list->model()->index(1, 0)).center());
        // Read right after the double click and before the fallback below, which would replace the
        // result with Rejected.
        accepted = dialog->result() == QDialog::Accepted;
        // If the double click did not close the dialog, this does. Otherwise the modal loop would
        // keep the test waiting instead of letting it fail.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    // The row's label cell is not edited in place: a double click there asks for the dialog.
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model->index(2, 0)).center());
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_TRUE(accepted);
}

TEST_F(SheetRelayPagesTest, ColumnWidthsAreStoredWhenThePageSavesAndReadWhenItOpens)
{
    {
        // The inner block destroys this page before the settings are read, so the second page
        // cannot depend on a living first one.
        CPageCntSalidas page(Context(kCar));
        page.LoadData();
        // Only the last width of one list differs from the defaults, which shows whether each list
        // is stored under its own name.
        page.ListView(CPageCntSalidas::kAux)->SetColumnWidths({40, 50, 45, 99});
        ASSERT_TRUE(page.SaveData());
    }
    QSettingsStore store;
    const auto stored = [&store](const char* list) {
        return store.ReadText(SheetListView::kWidthsSection, list).value_or("none");
    };
    // Saving writes the untouched lists too: the base list is stored with its default 150.
    EXPECT_EQ(stored("LV_BASE"), "40 50 45 150");
    EXPECT_EQ(stored("LV_AUX"), "40 50 45 99");
    // LoadData is not called on this page, so the stored widths must already be read when the page
    // is constructed.
    CPageCntSalidas again(Context(kCar));
    EXPECT_EQ(again.ListView(CPageCntSalidas::kAux)->ColumnWidths()[3], 99);
    EXPECT_EQ(again.ListView(CPageCntSalidas::kBase)->ColumnWidths()[3], 150);

    CPageCooSalidas coordinator(Context(0));
    coordinator.LoadData();
    ASSERT_TRUE(coordinator.SaveData());
    // The fifth number is the description column, which the table test leaves out.
    EXPECT_EQ(stored("LV_RELES"), "20 23 23 23 221");
}

TEST_F(SheetRelayPagesTest, FactoryBuildsBothRelayPages)
{
    // The cast checks the real type behind the page pointer. The temporary owner lives until the
    // end of the statement, so the pointer is valid while it is compared.
    EXPECT_NE(
        dynamic_cast<CPageCooSalidas*>(CreateSheetPage(SheetPageKind::CooSalidas, Context(0), nullptr).get()),
        nullptr);
    EXPECT_NE(dynamic_cast<CPageCntSalidas*>(
                  CreateSheetPage(SheetPageKind::CntSalidas, Context(kCar), nullptr).get()),
              nullptr);
}

} // namespace
