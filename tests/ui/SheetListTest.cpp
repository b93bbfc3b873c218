// The sheet's list framework: the stored column widths, the flags of a check table, and the in-place
// edit box with its keys and checks.

#include "UiTestSupport.h"

#include "document/MemorySettingsStore.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "sheet/BindingChecks.h"
#include "ui/UiText.h"
#include "ui/sheet/lists/ColumnWidthText.h"
#include "ui/sheet/lists/InPlaceEdit.h"
#include "ui/sheet/lists/ListUnits.h"
#include "ui/sheet/lists/SheetListView.h"
#include "ui/sheet/lists/SheetTableModel.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using uitest::ModalDriver;

// ---- The width text ----

struct WidthCase
{
    // The text as the settings hold it: numbers separated by blanks, possibly damaged.
    const char* stored;
    // The widths expected from the text, one for each word, in column order.
    std::vector<int> widths;
};

class ColumnWidthTextTest : public ::testing::TestWithParam<WidthCase>
{
};

TEST_P(ColumnWidthTextTest, ReadsOneWidthPerWordAndABadWordAsZero)
{
    EXPECT_EQ(ParseColumnWidths(GetParam().stored), GetParam().widths);
}

// A bad word still takes its place, so "10 x 30" gives 10, 0, 30 and the third column keeps its
// own width. "12ab" counts as 12 because its leading digits are read, and a negative number
// becomes 0. Leading, trailing and repeated blanks add no entries.
INSTANTIATE_TEST_SUITE_P(Texts, ColumnWidthTextTest,
                         ::testing::Values(WidthCase{"29 20 20 40 40 40 37 37 37",
                                                     {29, 20, 20, 40, 40, 40, 37, 37, 37}},
                                           WidthCase{"", {}}, WidthCase{"   ", {}},
                                           WidthCase{" 12  7 ", {12, 7}}, WidthCase{"10 x 30", {10, 0, 30}},
                                           WidthCase{"12ab 7", {12, 7}}, WidthCase{"-4 5", {0, 5}}));

// The counterpart of the parser: no blank at either end, and an empty list gives an empty text
// rather than a "0".
TEST(ColumnWidthTextTest, WritesTheWidthsSeparatedBySingleBlanks)
{
    EXPECT_EQ(FormatColumnWidths({29, 20, 20, 40, 40, 40, 37, 37, 37}), "29 20 20 40 40 40 37 37 37");
    EXPECT_EQ(FormatColumnWidths({0}), "0");
    EXPECT_EQ(FormatColumnWidths({}), "");
}

// ---- A small list: a label, a number edited in place, a name edited in place, and three flags ----

struct Row
{
    // Held by pointer because ParameterAt hands out raw addresses: the parameters stay where they
    // are when the vector of rows grows and moves its elements.
    std::unique_ptr<ConfigInt> number;
    std::unique_ptr<ConfigText> name;
    // Bit n is flag n, shown in column 3 + n.
    unsigned flags = 0;
};

// The smallest model with all the kinds of cell the list treats differently: column 0 is plain
// text, 1 and 2 are parameters edited in place, and 3 to 5 are checks. It owns the parameters, and
// the tests read them back through At to see what was really stored.
class TestListModel : public SheetTableModel
{
public:
    explicit TestListModel(int rows)
    {
        for (int i = 0; i < rows; ++i) {
            Row row;
            // Row i starts with number 10 + i, limited to 0 to 99, and name "P" + i, at most 6
            // characters. The tests count on these: row 3 shows "13", 150 is out of range and "P1"
            // is the untouched name of row 1.
            row.number = std::make_unique<ConfigInt>("Retardo", 10 + i, 0, 99, "s");
            row.name = std::make_unique<ConfigText>("Nombre", "P" + std::to_string(i), 6);
            m_rows.push_back(std::move(row));
        }
    }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        // A valid parent means a child of a cell; a table has none, so Qt expects 0 there.
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 6; }
    QString CellText(int row, int column) const override
    {
        const Row& r = m_rows[static_cast<std::size_t>(row)];
        switch (column) {
        case 0:
            return QString::number(row + 1);
        case 1:
            return QString::number(r.number->Value());
        case 2:
            return QString::fromStdString(r.name->Value());
        default:
            // The check columns have no text; their state comes from FlagAt.
            return {};
        }
    }
    // Columns 3, 4 and 5 give flags 0, 1 and 2; -1 marks a column that is not a check.
    int FlagOfColumn(int column) const override { return column >= 3 ? column - 3 : -1; }
    bool FlagAt(int row, int flag) const override
    {
        return (m_rows[static_cast<std::size_t>(row)].flags >> flag) & 1U;
    }
    void SetFlag(int row, int flag, bool on) override
    {
        unsigned& flags = m_rows[static_cast<std::size_t>(row)].flags;
        // Sets or clears one bit and leaves the others. With flags at 2, turning flag 2 on gives 2
        // | 4 = 6, and turning flag 1 off then gives 4.
        flags = on ? (flags | (1U << flag)) : (flags & ~(1U << flag));
    }
    // At most one of the two pointers is set, which tells a number from a text. Both null means
    // the cell is not edited in place, as for the label and the checks.
    EditedParameter ParameterAt(const QModelIndex& index) const override
    {
        // The interface is const, but the result is used to change the parameter, so the const is
        // cast away.
        Row& r = const_cast<Row&>(m_rows[static_cast<std::size_t>(index.row())]);
        if (index.column() == 1) {
            return {r.number.get(), nullptr};
        }
        if (index.column() == 2) {
            return {nullptr, r.name.get()};
        }
        return {};
    }

    Row& At(int row) { return m_rows[static_cast<std::size_t>(row)]; }

private:
    std::vector<Row> m_rows;
};

TEST(SheetTableModelTest, InvertsAFlagInEachRowFromItsOwnValue)
{
    TestListModel model(4);
    // Row 1 starts with the flag on while the others are off. A version that gave all the rows one
    // common value would fail here.
    model.SetFlag(1, 2, true);
    model.InvertFlag({0, 1, 3}, 2);
    EXPECT_TRUE(model.FlagAt(0, 2));
    EXPECT_FALSE(model.FlagAt(1, 2));
    EXPECT_FALSE(model.FlagAt(2, 2));
    EXPECT_TRUE(model.FlagAt(3, 2));
    // Flag 2 is bit value 4.
    EXPECT_EQ(model.At(0).flags, 4U); // no other flag touched
    // Column 5 shows flag 2, so the inversion must also be visible through the model's check
    // state.
    EXPECT_EQ(model.index(3, 5).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(model.flags(model.index(0, 3)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(model.flags(model.index(0, 3)) & Qt::ItemIsEditable);
}

TEST(SheetTableModelTest, StoresOnlyAnEditedValueItsParameterTakes)
{
    TestListModel model(2);
    EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    // One above the upper limit of 99.
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("100")));
    // The whole text must be a number, unlike a stored column width, where leading digits are
    // enough.
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("7x")));
    EXPECT_EQ(model.At(0).number->Value(), 10);
    // Blanks around the number are ignored, and the upper limit itself is accepted.
    EXPECT_TRUE(model.setData(model.index(0, 1), QStringLiteral(" 99 ")));
    EXPECT_EQ(model.At(0).number->Value(), 99);
    EXPECT_FALSE(model.setData(model.index(1, 2), QStringLiteral("1234567")));
    // Six characters but seven bytes in UTF-8, so the limit of 6 counts characters and not bytes.
    EXPECT_TRUE(model.setData(model.index(1, 2), QStringLiteral("Sótano")));
    EXPECT_EQ(model.At(1).name->Value(), "Sótano");
    // The text shown to the user must be the parameter's own range message, here for the value
    // just refused.
    EXPECT_EQ(EditedTextMessage({model.At(0).number.get(), nullptr}, QStringLiteral("100")),
              DisplayText(*RangeMessage(*model.At(0).number, 100)));
}

// ---- The column widths in the settings ----

// A nine-column list as the car's stop table has, with its default widths.
class NineColumns : public SheetTableModel
{
public:
    int rowCount(const QModelIndex& = {}) const override { return 3; }
    int columnCount(const QModelIndex& = {}) const override { return 9; }
    QString CellText(int row, int) const override { return QString::number(row + 1); }
};

class SheetListWidthsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The model goes first because it supplies the nine columns that the widths are given to.
        view.SetTableModel(&model);
        view.SetColumnWidths(kDefaults);
    }

    const std::vector<int> kDefaults{29, 20, 20, 40, 40, 40, 37, 37, 37};
    // Declared before the view so that it is destroyed after it; the view points to this model.
    NineColumns model;
    SheetListView view{Edition::BAS};
    MemorySettingsStore store;
};

TEST_F(SheetListWidthsTest, AMissingListKeepsTheDefaultsAndSavingWritesOneNumberPerColumn)
{
    // False tells the caller that nothing was stored, and the widths set before stay in force.
    EXPECT_FALSE(view.LoadColumnWidths(store, "LV_PARADAS1"));
    EXPECT_EQ(view.ColumnWidths(), kDefaults);
    view.SaveColumnWidths(store, "LV_PARADAS1");
    EXPECT_EQ(store.Values().at({"Settings/ListViews", "LV_PARADAS1"}), "29 20 20 40 40 40 37 37 37");
}

TEST_F(SheetListWidthsTest, AnEmptyListKeepsTheDefaults)
{
    // The entry exists but holds no number. It must count as missing, not as nine columns of width
    // zero.
    store.WriteText("Settings/ListViews", "LV_PARADAS1", "");
    EXPECT_FALSE(view.LoadColumnWidths(store, "LV_PARADAS1"));
    EXPECT_EQ(view.ColumnWidths(), kDefaults);
}

TEST_F(SheetListWidthsTest, FewerNumbersSetOnlyTheirColumnsAndABadOneGivesZero)
{
    // Three words reach three columns: 50, then 0 for the bad word, then 60. The other six keep
    // their defaults.
    store.WriteText("Settings/ListViews", "LV_PARADAS1", "50 x 60");
    EXPECT_TRUE(view.LoadColumnWidths(store, "LV_PARADAS1"));
    EXPECT_EQ(view.ColumnWidths(), (std::vector<int>{50, 0, 60, 40, 40, 40, 37, 37, 37}));

    // Eleven numbers for nine columns: the 10 and the 11 are dropped.
    store.WriteText("Settings/ListViews", "LV_PARADAS1", "1 2 3 4 5 6 7 8 9 10 11");
    EXPECT_TRUE(view.LoadColumnWidths(store, "LV_PARADAS1"));
    EXPECT_EQ(view.ColumnWidths(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(SheetListWidthsTest, AWiderFontWidensTheColumnsAndKeepsTheStoredNumbers)
{
    QFont wide = view.font();
    wide.setPixelSize(24);
    view.setFont(wide);
    // Set again after the font change, so the pixel widths are worked out with the wider digits.
    view.SetColumnWidths(kDefaults);
    // A two-digit row label fits its 20-unit column with the cell's margins.
    EXPECT_GE(view.columnWidth(1), view.fontMetrics().horizontalAdvance(QStringLiteral("10")) + 6);
    // Widths are read back in list units, not pixels. If the scaled pixels were stored, the
    // columns would grow with every save and load under a large font.
    EXPECT_EQ(view.ColumnWidths(), kDefaults);
    view.SaveColumnWidths(store, "LV_PARADAS1");
    EXPECT_EQ(store.Values().at({"Settings/ListViews", "LV_PARADAS1"}), "29 20 20 40 40 40 37 37 37");
}

TEST(ListUnitsTest, ScaleFollowsTheDigitWidthAndNeverShrinks)
{
    // The scale is the digit width over 6, but at least 1: 9 gives 1.5, while 4 would give less
    // than 1 and is held at 1.0.
    EXPECT_DOUBLE_EQ(ListUnitScale(6), 1.0);
    EXPECT_DOUBLE_EQ(ListUnitScale(4), 1.0);
    EXPECT_DOUBLE_EQ(ListUnitScale(9), 1.5);
    EXPECT_EQ(ListUnitsToPixels(20, 1.5), 30);
    EXPECT_EQ(ListUnitsToPixels(0, 1.5), 0);
    // Every width comes back to the number it was set from.
    for (const double scale : {1.0, 1.17, 1.5, 2.34}) {
        // With a scale of at least 1, neighbouring units never share a pixel width, so each one
        // can be recovered. Were one off by a unit, a stored width would drift on every save.
        for (int units = 0; units <= 400; ++units) {
            ASSERT_EQ(PixelsToListUnits(ListUnitsToPixels(units, scale), scale), units) << scale;
        }
    }
}

// ---- The in-place edit box and the keys of the list ----

class SheetListEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        view.SetTableModel(&model);
        view.resize(400, 300);
        view.show();
        view.activateWindow();
        // Key focus needs an active window; without this wait the keys and the focus checks below
        // could run too early.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        view.setFocus();
    }

    // The box is still there and has the list window's focus (the offscreen screen does not give the
    // window back its activation once a message box has closed).
    bool KeptOpen(InPlaceEdit* edit) const { return edit->isVisible() && view.focusWidget() == edit; }

    // Finds the box through the keyboard focus, so null means that no edit box has the focus. The
    // tests use that both to wait for a box to open and to see that an edit has ended.
    InPlaceEdit* OpenEditor() const { return qobject_cast<InPlaceEdit*>(QApplication::focusWidget()); }

    // Makes the cell current, presses F2 and waits up to two seconds for the box. On success the
    // box has the focus, and the caller gets it from OpenEditor.
    void StartEditing(int row, int column)
    {
        view.setCurrentIndex(model.index(row, column));
        QTest::keyClick(&view, Qt::Key_F2);
        ASSERT_TRUE(QTest::qWaitFor([&] { return OpenEditor() != nullptr; }, 2000));
    }

    TestListModel model{5};
    SheetListView view{Edition::BAS};
};

TEST_F(SheetListEditTest, F2OpensTheBoxWithTheValueSelectedAndEnterStoresIt)
{
    StartEditing(1, 1);
    InPlaceEdit* edit = OpenEditor();
    EXPECT_EQ(edit->text(), QStringLiteral("11"));
    EXPECT_EQ(edit->selectedText(), QStringLiteral("11"));
    // The old text is selected, so typing replaces it: the result is 42, not 1142.
    QTest::keyClicks(edit, "42");
    QTest::keyClick(edit, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenEditor() == nullptr; }, 2000));
    EXPECT_EQ(model.At(1).number->Value(), 42);
    EXPECT_EQ(model.index(1, 1).data().toString(), QStringLiteral("42"));
}

TEST_F(SheetListEditTest, AClickOnAnEditableCellOfTheSelectedRowOpensTheBox)
{
    const QPoint cell = view.visualRect(model.index(3, 1)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell);
    // The first click just selects the row; the second, on a row already selected, is the one that
    // opens the box.
    EXPECT_EQ(view.SelectedRows(), (std::vector<int>{3}));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenEditor() != nullptr; }, 3000));
    EXPECT_EQ(OpenEditor()->Cell(), QPersistentModelIndex(model.index(3, 1)));
    EXPECT_EQ(OpenEditor()->selectedText(), QStringLiteral("13"));
}

TEST_F(SheetListEditTest, EscapeLeavesTheCellUnchanged)
{
    StartEditing(2, 1);
    QTest::keyClicks(OpenEditor(), "55");
    QTest::keyClick(OpenEditor(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenEditor() == nullptr; }, 2000));
    EXPECT_EQ(model.At(2).number->Value(), 12);
    // The focus must return to the list itself, or the next arrow key would go nowhere.
    EXPECT_EQ(QApplication::focusWidget(), &view);
}

TEST_F(SheetListEditTest, AnOutOfRangeValueKeepsTheBoxOpenWithTheRangeMessage)
{
    StartEditing(0, 1);
    InPlaceEdit* edit = OpenEditor();
    QTest::keyClicks(edit, "150");
    {
        // A driver of its own for each block, so that each count of message boxes starts at zero.
        ModalDriver driver;
        driver.Otherwise(uitest::Accept);
        QTest::keyClick(edit, Qt::Key_Return);
        ASSERT_EQ(driver.Seen(), 1);
        EXPECT_EQ(driver.Texts()[0], DisplayText(*RangeMessage(*model.At(0).number, 150)));
    }
    // Waits because the box may regain the focus only when the event loop runs after the message
    // has closed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeptOpen(edit); }, 2000));
    EXPECT_EQ(model.At(0).number->Value(), 10);
    {
        // Down does not leave a bad value either.
        ModalDriver driver;
        driver.Otherwise(uitest::Accept);
        QTest::keyClick(edit, Qt::Key_Down);
        EXPECT_EQ(driver.Seen(), 1);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeptOpen(edit); }, 2000));
    // The current row must not have moved, or the box would belong to a row other than the
    // selected one.
    EXPECT_EQ(view.currentIndex().row(), 0);
}

TEST_F(SheetListEditTest, UpAndDownStoreTheValueAndOpenTheBoxOnTheNeighbouringRow)
{
    StartEditing(2, 1);
    QTest::keyClicks(OpenEditor(), "7");
    QTest::keyClick(OpenEditor(), Qt::Key_Down);
    // The box on the next row may open later, so the wait is for its row and not merely for some
    // box.
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenEditor() && OpenEditor()->Cell().row() == 3; }, 2000));
    EXPECT_EQ(model.At(2).number->Value(), 7);
    EXPECT_EQ(OpenEditor()->Cell().column(), 1);
    EXPECT_EQ(OpenEditor()->selectedText(), QStringLiteral("13"));
    // The selection follows the edit instead of growing with it.
    EXPECT_EQ(view.SelectedRows(), (std::vector<int>{3}));

    QTest::keyClick(OpenEditor(), Qt::Key_Up);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenEditor() && OpenEditor()->Cell().row() == 2; }, 2000));
    // A second step up, from row 2 to row 1, shows that the keys go on working in a box that was
    // itself opened by a key.
    QTest::keyClick(OpenEditor(), Qt::Key_Up);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenEditor() && OpenEditor()->Cell().row() == 1; }, 2000));
    // Row 3 was entered and left without typing, so its own 13 must be stored back unchanged.
    EXPECT_EQ(model.At(3).number->Value(), 13);
}

TEST_F(SheetListEditTest, ATextParameterLimitsTheBoxAndTheBoxWidensToItsText)
{
    // Narrow enough that six wide letters cannot fit, so the box has to grow past its column.
    view.setColumnWidth(2, 30);
    StartEditing(0, 2);
    InPlaceEdit* edit = OpenEditor();
    EXPECT_EQ(edit->maxLength(), 6);
    const int narrow = edit->width();
    QTest::keyClicks(edit, "WWWWWWWWW");
    // Nine letters typed, six kept: the parameter's limit stops the rest at the keyboard.
    EXPECT_EQ(edit->text(), QStringLiteral("WWWWWW"));
    EXPECT_GT(edit->width(), narrow);
    // Growth stops at the edge of the list; beyond it the text would be typed out of sight.
    EXPECT_LE(edit->geometry().right(), view.viewport()->width());
}

TEST_F(SheetListEditTest, SpaceOnACheckCellInvertsTheFlagOfEverySelectedRow)
{
    model.SetFlag(1, 1, true);
    view.SelectRows({0, 1, 3});
    // NoUpdate moves the current cell without touching the three selected rows; a plain
    // setCurrentIndex would replace the selection. Column 4 is flag 1.
    view.selectionModel()->setCurrentIndex(model.index(0, 4), QItemSelectionModel::NoUpdate);
    QTest::keyClick(&view, Qt::Key_Space);
    EXPECT_TRUE(model.FlagAt(0, 1));
    // Row 1 had the flag on, so it goes off while rows 0 and 3 go on; row 2 is not selected and
    // stays off.
    EXPECT_FALSE(model.FlagAt(1, 1));
    EXPECT_FALSE(model.FlagAt(2, 1));
    EXPECT_TRUE(model.FlagAt(3, 1));
}

TEST_F(SheetListEditTest, TheKeysOneToEightInvertTheirColumnsFlagInEverySelectedRow)
{
    // Columns 3 to 5 are the checks of flags 0 to 2; the keys name the columns.
    model.SetFlag(2, 1, true);
    view.SelectRows({1, 2});
    // Columns count from 0, so key 4 is column 4, which is flag 1.
    QTest::keyClick(&view, Qt::Key_4);
    EXPECT_TRUE(model.FlagAt(1, 1));
    EXPECT_FALSE(model.FlagAt(2, 1));
    QTest::keyClick(&view, Qt::Key_5);
    EXPECT_TRUE(model.FlagAt(1, 2));
    EXPECT_TRUE(model.FlagAt(2, 2));
    // Keys of columns that are not checks change nothing.
    QTest::keyClick(&view, Qt::Key_1);
    // Beyond the last column, 5: the key must be ignored rather than reach a flag that does not
    // exist.
    QTest::keyClick(&view, Qt::Key_7);
    // Row 1 got flags 1 and 2, 2 + 4 = 6. Row 2 began with flag 1, lost it to key 4 and gained
    // flag 2 from key 5, which leaves 4.
    EXPECT_EQ(model.At(1).flags, 6U);
    EXPECT_EQ(model.At(2).flags, 4U);
    EXPECT_EQ(model.At(0).flags, 0U);
}

TEST_F(SheetListEditTest, F2OrADoubleClickOnACellNotEditedInPlaceAsksThePageToEditTheRows)
{
    int asked = 0;
    QObject::connect(&view, &SheetListView::EditRowsRequested, [&asked] { ++asked; });
    view.SelectRows({1, 2});
    // A check cell has no parameter to edit in place, so F2 here has to become a request for the
    // selected rows.
    view.selectionModel()->setCurrentIndex(model.index(1, 4), QItemSelectionModel::NoUpdate);
    QTest::keyClick(&view, Qt::Key_F2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(OpenEditor(), nullptr);
    // Column 0 is the plain label, the other kind of cell without a parameter.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(3, 0)).center());
    EXPECT_EQ(asked, 2);
}

TEST_F(SheetListEditTest, LeavingTheBoxWithABadValueShowsTheMessageAndKeepsIt)
{
    StartEditing(1, 2);
    InPlaceEdit* edit = OpenEditor();
    // A text too long for its parameter cannot be typed; one set by the program still is checked.
    edit->setMaxLength(32767);
    // Nine characters against a limit of 6.
    edit->setText(QStringLiteral("Demasiado"));
    ModalDriver driver;
    driver.Otherwise(uitest::Accept);
    QTest::keyClick(edit, Qt::Key_Tab);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Texts()[0], DisplayText(TextTooLongMessage(6)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeptOpen(edit); }, 2000));
    EXPECT_EQ(model.At(1).name->Value(), "P1");
}

TEST_F(SheetListEditTest, APastedLineBreakOrTabIsRefusedAndTheValueKept)
{
    StartEditing(1, 2);
    InPlaceEdit* edit = OpenEditor();
    // Both texts fit the limit of 6 characters, so it is the control character alone that gets
    // them refused.
    for (const QString& pasted : {QStringLiteral("P\n[X]"), QStringLiteral("P\tX")}) {
        edit->setText(pasted);
        ModalDriver driver;
        driver.Otherwise(uitest::Accept);
        QTest::keyClick(edit, Qt::Key_Tab);
        ASSERT_EQ(driver.Seen(), 1);
        EXPECT_EQ(driver.Texts()[0], DisplayText(ControlCharacterMessage()));
        // The same box must survive the first refusal, since the second text is put into it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return KeptOpen(edit); }, 2000));
        EXPECT_EQ(model.At(1).name->Value(), "P1");
    }
}

TEST_F(SheetListEditTest, AClickOnAnotherRowWithABadValueKeepsTheBoxOnItsRow)
{
    StartEditing(0, 1);
    InPlaceEdit* edit = OpenEditor();
    QTest::keyClicks(edit, "150");
    ModalDriver driver;
    driver.Otherwise(uitest::Accept);
    // The click lands on the label of row 3, a cell that would otherwise take the selection with
    // it.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(3, 0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.Seen() == 1; }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return KeptOpen(edit); }, 2000));
    EXPECT_EQ(view.currentIndex().row(), 0);
    // Neither the current row nor the selection may follow the click while the value is bad.
    EXPECT_EQ(view.SelectedRows(), (std::vector<int>{0}));
    EXPECT_EQ(model.At(0).number->Value(), 10);
}

TEST_F(SheetListEditTest, AnotherWindowTakingTheFocusNeitherEndsNorChecksTheEdit)
{
    StartEditing(0, 1);
    InPlaceEdit* edit = OpenEditor();
    QTest::keyClicks(edit, "150");
    ModalDriver driver;
    // The focus reason Qt gives when another window becomes active. Were it treated like leaving
    // the box, switching programs in the middle of an edit would bring up the range message for
    // the unfinished 150.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    // sendEvent delivers at once, so the checks can follow without a wait.
    QApplication::sendEvent(edit, &away);
    EXPECT_EQ(driver.Seen(), 0);
    EXPECT_TRUE(edit->isVisible());
    // The box is still attached to its cell, not merely left visible.
    EXPECT_EQ(view.indexWidget(model.index(0, 1)), edit);
    EXPECT_EQ(model.At(0).number->Value(), 10);
}

TEST_F(SheetListEditTest, TabStoresTheValueAndEndsTheEdit)
{
    StartEditing(1, 2);
    // Replaces the selected "P1", and its four characters are within the limit of 6.
    QTest::keyClicks(OpenEditor(), "Hall");
    QTest::keyClick(OpenEditor(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return OpenEditor() == nullptr; }, 2000));
    EXPECT_EQ(model.At(1).name->Value(), "Hall");
}

TEST_F(SheetListEditTest, AClickOnACheckCellInvertsThatFlagInTheClickedRow)
{
    // Column 3 is flag 0.
    const QRect cell = view.visualRect(model.index(2, 3));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    // The first click already inverts, even though the row was not selected before; a check needs
    // no second click.
    EXPECT_TRUE(model.FlagAt(2, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(model.FlagAt(2, 0));
    EXPECT_EQ(model.At(1).flags, 0U);
}

TEST_F(SheetListEditTest, ShiftAndTheArrowsSelectSeveralRows)
{
    // Row 1 becomes the anchor; two steps down with Shift extend the selection from it to row 3.
    view.setCurrentIndex(model.index(1, 0));
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(&view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view.SelectedRows(), (std::vector<int>{1, 2, 3}));
}

} // namespace
