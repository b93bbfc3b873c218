// The auxiliary-parameter pages of the configuration sheet and their "Bits" and value dialogs.

#include "UiTestSupport.h"

#include "model/AuxParamGroup.h"
#include "model/CarControllerConfig.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "sheet/AuxParamRules.h"
#include "ui/sheet/AuxParamTableModel.h"
#include "ui/sheet/AuxValueDialog.h"
#include "ui/sheet/BitsDialog.h"
#include "ui/sheet/CPageCntParamAux.h"
#include "ui/sheet/CPageCooParamAux.h"
#include "ui/sheet/SheetPageFactory.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using uitest::ModalDriver;

// The tests first exercise the two edit dialogs alone and then a car's auxiliary-parameter page on
// a real job tree. On the page, EditSelection, a double click or the C key opens a modal dialog
// that blocks until it is closed. A ModalDriver handler therefore has to be queued before the
// dialog is opened; it fills the dialog in and closes it, and the test then reads the result from
// the model's parameters. One selected row with bit names gets the bits dialog, any other
// selection the value dialog, and an empty selection gets none.
std::array<QString, kAuxBitCount> Captions()
{
    std::array<QString, kAuxBitCount> captions;
    for (int bit = 0; bit < kAuxBitCount; ++bit) {
        captions[static_cast<std::size_t>(bit)] = QStringLiteral("Bit %1").arg(bit);
    }
    return captions;
}

TEST(BitsDialogTest, BoxesFromTheValueAndTheSumOfTheCheckedWeights)
{
    // 0x25 is 32 + 4 + 1 = 37, the value expected back below as long as no box has been touched.
    BitsDialog dialog(0x25, Captions()); // bits 0, 2 and 5
    // "Bit 7" at the top down to "Bit 0".
    auto* layout = qobject_cast<QVBoxLayout*>(dialog.layout());
    ASSERT_NE(layout, nullptr);
    for (int i = 0; i < kAuxBitCount; ++i) {
        // Layout position and bit number run in opposite directions: with eight bits, item 0 is
        // the box of bit 7 and item 7 the box of bit 0.
        EXPECT_EQ(layout->itemAt(i)->widget(), dialog.BitBox(kAuxBitCount - 1 - i)) << i;
    }
    EXPECT_EQ(dialog.BitBox(7)->text(), QStringLiteral("Bit 7"));
    for (int bit = 0; bit < kAuxBitCount; ++bit) {
        EXPECT_EQ(dialog.BitBox(bit)->isChecked(), bit == 0 || bit == 2 || bit == 5) << bit;
    }
    EXPECT_EQ(dialog.Value(), 37);

    dialog.BitBox(0)->setChecked(false);
    dialog.BitBox(7)->setChecked(true);
    dialog.BitBox(1)->setChecked(true);
    // From 37, clearing bit 0 takes away 1 and setting bits 7 and 1 adds 128 and 2, which gives
    // 166. Bits 2 and 5 keep their weights untouched.
    EXPECT_EQ(dialog.Value(), 128 + 32 + 4 + 2);
    for (int bit = 0; bit < kAuxBitCount; ++bit) {
        dialog.BitBox(bit)->setChecked(true);
    }
    EXPECT_EQ(dialog.Value(), 255);
}

// One typed text and its outcome. The message is empty exactly when the text is accepted, as no
// box may appear then.
struct ValueCase
{
    const char* typed;
    bool accepted;
    const char* message;
};

class AuxValueDialogTest : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(AuxValueDialogTest, AcceptsOnlyAByte)
{
    const ValueCase c = GetParam();
    // The dialog starts at 17, a value none of the cases types, so a refused entry can be told
    // from a stored one.
    AuxValueDialog dialog(17);
    EXPECT_EQ(dialog.Edit()->text(), QStringLiteral("17"));
    // Returns the text of the message boxes that appeared while accepting, which is an empty
    // string when there were none.
    const QString boxes = uitest::AcceptTyped(dialog, *dialog.Edit(), c.typed);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
    EXPECT_EQ(boxes, QString::fromUtf8(c.message));
    // An accepted text counts without its blanks, so " 8 " gives 8. After a refusal such as "256"
    // the dialog still answers 17.
    EXPECT_EQ(dialog.Value(), c.accepted ? QString::fromUtf8(c.typed).trimmed().toInt() : 17);
}

// Both ends of the range, 0 and 255, and the first number beyond each of them, which share one
// message.
INSTANTIATE_TEST_SUITE_P(
    Values, AuxValueDialogTest,
    ::testing::Values(ValueCase{"0", true, ""}, ValueCase{"255", true, ""}, ValueCase{" 8 ", true, ""},
                      ValueCase{"256", false, "El valor de 'Nuevo Valor' debe ser un entero entre 0 y 255."},
                      ValueCase{"-1", false, "El valor de 'Nuevo Valor' debe ser un entero entre 0 y 255."}));

/// A BAS job with two cars; the car page is car 2's.
class SheetAuxPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        uitest::ClearSettings();
        SetRunningEdition(Edition::BAS);
        m_definition = uitest::LoadDefinition(Edition::BAS);
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // definition that did not load.
        ASSERT_TRUE(m_definition->IsLoaded());
        // The job tree is built from the definition and the page from both, so these steps cannot
        // change places.
        m_job = BuildJobTree(Edition::BAS, *m_definition);
        m_page =
            std::make_unique<CPageCntParamAux>(SheetContext{*m_job, Edition::BAS, *m_definition, kCar, {}});
        // Fills the table; the row helpers and the tests rely on the model having its rows from
        // here on.
        m_page->LoadData();
    }

    AuxParamGroup& Group() const { return m_job->CarController(kCar).AuxParams(); }
    AuxParamTableModel& Model() const { return *m_page->Model(); }

    /// The first row whose parameter has (or has not) bit names.
    int RowWithBits(bool bits) const
    {
        for (int row = 0; row < Model().rowCount(); ++row) {
            // The definition is asked by the row's definitionIndex and not by the row number,
            // since the two need not be equal.
            if (AuxHasBitNames(*m_definition, Model().Row(row).definitionIndex) == bits) {
                return row;
            }
        }
        // Records the failure without stopping and returns row 0, so that the caller can run on to
        // its end.
        ADD_FAILURE() << "no row with bits " << bits;
        return 0;
    }

    void Select(const std::vector<int>& rows) const
    {
        QItemSelectionModel* selection = m_page->List()->selectionModel();
        // Clears first because the Select flag below only adds to what is selected. An empty list
        // therefore leaves no selection at all.
        selection->clearSelection();
        for (int row : rows) {
            selection->select(Model().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }

    static constexpr int kCar = 2;
    // The members are destroyed in reverse order: the page goes first, then the job and last the
    // definition, so the page never outlives what it was built on.
    std::unique_ptr<ProgramDefinition> m_definition;
    std::unique_ptr<JobConfig> m_job;
    std::unique_ptr<CPageCntParamAux> m_page;
};

TEST_F(SheetAuxPageTest, OneRowPerParameterOfTheDefinitionWithItsValue)
{
    // The expected rows are worked out from the same definition and group as the page's, so the
    // test does not depend on how many parameters the definition holds.
    const std::vector<AuxParamRow> rows = AuxParamRows(*m_definition, Group());
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(Model().rowCount(), static_cast<int>(rows.size()));
    ASSERT_EQ(Model().columnCount(), 2);
    EXPECT_EQ(Model().headerData(0, Qt::Horizontal).toString(), QStringLiteral("Parámetro Auxiliar"));
    EXPECT_EQ(Model().headerData(1, Qt::Horizontal).toString(), QStringLiteral("Valor"));
    const int row = static_cast<int>(rows.size()) - 1;
    // The row holds a pointer to the job's parameter, so this changes the job itself although the
    // vector is const. The page is loaded again before the cell is read.
    rows[static_cast<std::size_t>(row)].parameter->SetValue(12);
    m_page->LoadData();
    // Compares addresses: the model must refer to the job's own parameter and not to one that
    // merely has the same value.
    EXPECT_EQ(Model().Row(row).parameter, rows[static_cast<std::size_t>(row)].parameter);
    EXPECT_EQ(Model().index(row, 1).data().toString(), QStringLiteral("12"));
    EXPECT_EQ(Model().index(row, 0).data().toString(),
              QString::fromStdString(rows[static_cast<std::size_t>(row)].displayName));
}

TEST_F(SheetAuxPageTest, ValueDialogStoresInEverySelectedRow)
{
    // Rows with bit names too: with more than one row selected the value dialog opens.
    const int bits = RowWithBits(true);
    // Row 5 stands in when the row with bit names is already 0 or 3, so that three different rows
    // are selected. With the row at 7 the list is 0, 3, 7; with it at 3 the list is 0, 3, 5.
    // Either way a row with bit names is among them.
    const std::vector<int> rows{0, 3, bits == 0 || bits == 3 ? 5 : bits};
    Select(rows);
    ModalDriver driver;
    driver.Then([](QDialog* dialog) {
        auto* value = qobject_cast<AuxValueDialog*>(dialog);
        // A fatal assertion inside the handler leaves only the handler, not the test around it.
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->Edit()->text(), QStringLiteral("255")); // the first selected row's value
        value->Edit()->setText(QStringLiteral("42"));
        value->accept();
    });
    m_page->EditSelection();
    ASSERT_EQ(driver.Seen(), 1);
    // Goes over every row, so a value written to an unselected row is noticed too; those must
    // still hold 255.
    for (int row = 0; row < Model().rowCount(); ++row) {
        const bool selected = std::find(rows.begin(), rows.end(), row) != rows.end();
        EXPECT_EQ(Model().Row(row).parameter->Value(), selected ? 42 : 255) << row;
    }
}

TEST_F(SheetAuxPageTest, CancelledValueDialogKeepsTheRows)
{
    Select({1, 2});
    ModalDriver driver;
    driver.Then([](QDialog* dialog) {
        // The new text is typed before the dialog is rejected, which shows that it is the
        // cancelling that discards it.
        qobject_cast<AuxValueDialog*>(dialog)->Edit()->setText(QStringLiteral("3"));
        dialog->reject();
    });
    m_page->EditSelection();
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(Model().Row(1).parameter->Value(), 255);
    EXPECT_EQ(Model().Row(2).parameter->Value(), 255);
}

TEST_F(SheetAuxPageTest, ADoubleClickOnASelectedRowOpensTheEditDialog)
{
    const int row = RowWithBits(false);
    Select({row});
    // The page is shown so that the table has a layout from which visualRect can give a usable
    // place to click.
    m_page->show();
    ModalDriver driver;
    driver.Then(uitest::Reject);
    QTableView* list = m_page->List();
    // Item views receive mouse events on their viewport, and visualRect is in viewport
    // coordinates, so the click goes there.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                       list->visualRect(Model().index(row, 1)).center());
    EXPECT_EQ(driver.Seen(), 1);
}

TEST_F(SheetAuxPageTest, OneRowWithBitNamesOpensTheBitsDialog)
{
    const int row = RowWithBits(true);
    const auto& param = m_definition->AuxParams()[static_cast<std::size_t>(Model().Row(row).definitionIndex)];
    // 0x81 is 128 + 1, so the dialog must open with boxes 7 and 0 checked. The handler swaps bit 7
    // for bit 4, leaving 1 + 16 = 17.
    Model().Row(row).parameter->SetValue(0x81);
    Select({row});
    ModalDriver driver;
    driver.Then([&param](QDialog* dialog) {
        auto* bits = qobject_cast<BitsDialog*>(dialog);
        ASSERT_NE(bits, nullptr);
        EXPECT_EQ(bits->BitBox(3)->text(), QString::fromStdString(param.bitNames[3]));
        EXPECT_TRUE(bits->BitBox(0)->isChecked());
        EXPECT_TRUE(bits->BitBox(7)->isChecked());
        bits->BitBox(7)->setChecked(false);
        bits->BitBox(4)->setChecked(true);
        bits->accept();
    });
    m_page->EditSelection();
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(Model().Row(row).parameter->Value(), 1 + 16);
    // The cell shows the new value without another LoadData from the test.
    EXPECT_EQ(Model().index(row, 1).data().toString(), QStringLiteral("17"));
}

TEST_F(SheetAuxPageTest, KeyCEditsAndNothingOpensWithoutSelection)
{
    ModalDriver driver;
    Select({});
    // No handler is queued for this key press, since no dialog may open.
    QTest::keyClick(m_page->List(), Qt::Key_C);
    EXPECT_EQ(driver.Seen(), 0);

    const int row = RowWithBits(false);
    Select({row});
    driver.Then([](QDialog* dialog) {
        auto* value = qobject_cast<AuxValueDialog*>(dialog);
        ASSERT_NE(value, nullptr);
        value->Edit()->setText(QStringLiteral("9"));
        value->accept();
    });
    // The first press had no modifier, this one has Shift: a capital C must edit as well.
    QTest::keyClick(m_page->List(), Qt::Key_C, Qt::ShiftModifier);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(Model().Row(row).parameter->Value(), 9);
}

TEST_F(SheetAuxPageTest, FactoryBuildsBothPagesOnTheirGroups)
{
    // The coordinator's page is made with car number 0, the car's page further down with kCar.
    SheetContext coordinator{*m_job, Edition::BAS, *m_definition, 0, {}};
    auto page = CreateSheetPage(SheetPageKind::CooParamAux, coordinator, nullptr);
    auto* aux = dynamic_cast<CPageCooParamAux*>(page.get());
    ASSERT_NE(aux, nullptr);
    aux->LoadData();
    const std::vector<AuxParamRow> rows = AuxParamRows(*m_definition, m_job->Coordinator().AuxParams());
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(aux->Model()->rowCount(), static_cast<int>(rows.size()));
    // The same address proves that the page works on the coordinator's group and not on a car's.
    EXPECT_EQ(aux->Model()->Row(0).parameter, rows[0].parameter);

    SheetContext car{*m_job, Edition::BAS, *m_definition, kCar, {}};
    // The temporary page lives until the end of the whole expression, long enough for its type to
    // be checked.
    EXPECT_NE(
        dynamic_cast<CPageCntParamAux*>(CreateSheetPage(SheetPageKind::CntParamAux, car, nullptr).get()),
        nullptr);
}

} // namespace
