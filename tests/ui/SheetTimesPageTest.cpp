// The times page of the configuration sheet: its list, the description of the selected time and the
// value edited in place within the time's range.

#include "UiTestSupport.h"

#include "model/CarControllerConfig.h"
#include "model/ConfigInt.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "model/TimesGroup.h"
#include "ui/sheet/CPageCntTiempos.h"
#include "ui/sheet/SheetPageFactory.h"
#include "ui/sheet/TimesTableModel.h"
#include "ui/sheet/lists/InPlaceEdit.h"
#include "ui/sheet/lists/SheetListView.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using uitest::ModalDriver;

/// A BAS job with two cars; the page is car 2's, shown.
class SheetTimesPageTest : public ::testing::Test
{
protected:
    // The settings are cleared before the page exists, because its list takes its widths from
    // them. The definition must be loaded before the job and the page are built from it. The page
    // is shown and exposed at the end, since Editor() counts only visible editors.
    void SetUp() override
    {
        uitest::ClearSettings();
        SetRunningEdition(Edition::BAS);
        m_definition = uitest::LoadDefinition(Edition::BAS);
        ASSERT_TRUE(m_definition->IsLoaded());
        // The tests use rows 0 to 2, so fewer than three times would make their indexes invalid.
        ASSERT_GE(m_definition->TimeCount(), 3);
        m_job = BuildJobTree(Edition::BAS, *m_definition);
        m_page =
            std::make_unique<CPageCntTiempos>(SheetContext{*m_job, Edition::BAS, *m_definition, kCar, {}});
        m_page->LoadData();
        m_page->resize(500, 400);
        m_page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_page.get()));
    }

    // The same row number addresses the time in the job, the line in the list and the texts in the
    // definition.
    ConfigInt& Time(int row) const { return m_job->CarController(kCar).Times().ChildRef<ConfigInt>(row); }

    /// The open in-place editor, null when none is open.
    InPlaceEdit* Editor() const
    {
        // Qt can keep a closed editor as a child until the event loop deletes it, so being in the
        // list of children does not mean being open. The visibility check sorts out those
        // leftovers.
        for (auto* edit : m_page->List()->findChildren<InPlaceEdit*>()) {
            if (edit->isVisible()) {
                return edit;
            }
        }
        return nullptr;
    }

    /// Opens the editor on `row` and types `text` over the value.
    QLineEdit* Type(int row, const QString& text) const
    {
        // setText replaces the whole value, whatever was selected. A missing editor is reported
        // with EXPECT, because ASSERT cannot be used in a function that returns a value, and the
        // null is passed on for the caller to assert.
        m_page->EditValue(row);
        QLineEdit* editor = Editor();
        EXPECT_NE(editor, nullptr);
        if (editor) {
            editor->setText(text);
        }
        return editor;
    }

    /// Waits until the editor is open on `row` (the list moves it once the closed one has gone).
    bool EditorOnRow(int row) const
    {
        // Both conditions are needed: an open editor may still be the one on the old row, and the
        // current row may change before the new editor is there. The wait gives up after two
        // seconds.
        return QTest::qWaitFor([&] { return Editor() && m_page->List()->currentIndex().row() == row; }, 2000);
    }

    /// The text of the value one past the time's maximum.
    static QString PastMaximum(const ConfigInt& time) { return QString::number(time.Maximum() + 1LL); }

    static constexpr int kCar = 2;
    std::unique_ptr<ProgramDefinition> m_definition;
    std::unique_ptr<JobConfig> m_job;
    // Declared last and so destroyed first, while the job and the definition it was built on still
    // exist.
    std::unique_ptr<CPageCntTiempos> m_page;
};

TEST_F(SheetTimesPageTest, ColumnsRowsAndDescription)
{
    TimesTableModel& model = *m_page->Model();
    ASSERT_EQ(model.rowCount(), m_definition->TimeCount());
    const char* headers[] = {"Mnem", "Tiempo o límite", "Valor", "Unidad"};
    const int widths[] = {41, 150, 40, 70};
    for (int column = 0; column < 4; ++column) {
        // The headers are plain char text with an accented letter, so they are converted
        // explicitly as UTF-8.
        EXPECT_EQ(model.headerData(column, Qt::Horizontal).toString(), QString::fromUtf8(headers[column]));
        EXPECT_EQ(m_page->List()->ColumnWidths()[column], widths[column]) << column;
    }
    const int row = 1;
    EXPECT_EQ(model.index(row, 0).data().toString(),
              QString::fromStdString(m_definition->TimeShortName(row)));
    EXPECT_EQ(model.index(row, 1).data().toString(), QString::fromStdString(m_definition->TimeName(row)));
    EXPECT_EQ(model.index(row, 2).data().toString(), QString::number(Time(row).Value()));
    // The role may carry a vertical alignment as well, so only the right-align bit is compared.
    EXPECT_EQ(model.index(row, 2).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(model.index(row, 3).data().toString(), QString::fromStdString(m_definition->TimeUnit(row)));
    // The value is the editable column; the name, which comes from the definition, is not.
    EXPECT_EQ(model.flags(model.index(row, 2)) & Qt::ItemIsEditable, Qt::ItemIsEditable);
    EXPECT_EQ(model.flags(model.index(row, 1)) & Qt::ItemIsEditable, Qt::NoItemFlags);

    // The row is changed twice, to 2 and then to 0, so a description that was set once and never
    // updated would fail.
    m_page->List()->setCurrentIndex(model.index(2, 0));
    EXPECT_EQ(m_page->Description()->text(), QString::fromStdString(m_definition->TimeDescription(2)));
    m_page->List()->setCurrentIndex(model.index(0, 0));
    EXPECT_EQ(m_page->Description()->text(), QString::fromStdString(m_definition->TimeDescription(0)));
}

TEST_F(SheetTimesPageTest, EnterStoresAValueOfTheRange)
{
    // The lowest legal value, which also shows that the range includes its minimum.
    const int value = Time(0).Minimum();
    QLineEdit* editor = Type(0, QString::number(value));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    // Checked without waiting: Enter must store the value and close the editor before the key
    // press returns.
    EXPECT_EQ(Time(0).Value(), value);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(m_page->Model()->index(0, 2).data().toString(), QString::number(value));
}

TEST_F(SheetTimesPageTest, EscapeLeavesTheCellUnchanged)
{
    const int before = Time(0).Value();
    // Picks a value that differs from the current one, or an accidental store would go unseen: the
    // maximum if the time stands at its minimum, otherwise the minimum.
    const int other = before == Time(0).Minimum() ? Time(0).Maximum() : Time(0).Minimum();
    QLineEdit* editor = Type(0, QString::number(other));
    ASSERT_NE(editor, nullptr);
    // No answer is queued. The driver only counts, to show that Escape brings up no message.
    ModalDriver driver;
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(Time(0).Value(), before);
    EXPECT_EQ(driver.Seen(), 0);
}

TEST_F(SheetTimesPageTest, OutOfRangeKeepsTheEditorOpenWithTheRangeMessage)
{
    const int before = Time(1).Value();
    QLineEdit* editor = Type(1, PastMaximum(Time(1)));
    ASSERT_NE(editor, nullptr);
    ModalDriver driver;
    // Enter opens a modal message here, so its answer has to be waiting before the key is sent.
    driver.Then(uitest::Accept);
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(driver.Seen(), 1);
    // The text shown must be the one EditedTextMessage gives for the same time and the same input,
    // so the wording is not repeated in the test.
    EXPECT_EQ(driver.Texts()[0], EditedTextMessage(EditedParameter{&Time(1), nullptr}, PastMaximum(Time(1))));
    // The same pointer as before: the editor stays open and is not closed and opened again.
    EXPECT_EQ(Editor(), editor);
    // The rejected text stays in the editor for the user to correct, while the job keeps the old
    // value.
    EXPECT_EQ(editor->text(), PastMaximum(Time(1)));
    EXPECT_EQ(Time(1).Value(), before);

    // Down does not leave a bad value either; a good one then moves on.
    driver.Then(uitest::Accept);
    QTest::keyClick(editor, Qt::Key_Down);
    // The count adds up over the test, so 2 means that Down brought one more message.
    EXPECT_EQ(driver.Seen(), 2);
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(Time(1).Value(), before);
}

TEST_F(SheetTimesPageTest, UpAndDownStoreAndMoveTheEditor)
{
    const int value = Time(1).Minimum();
    QLineEdit* editor = Type(1, QString::number(value));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Down);
    // Down stores the value just as Enter does, and this happens before the editor moves.
    EXPECT_EQ(Time(1).Value(), value);
    ASSERT_TRUE(EditorOnRow(2));
    // The editor on the next row starts with that row's own value, not with the text typed before.
    EXPECT_EQ(Editor()->text(), QString::number(Time(2).Value()));

    // Editor() is asked again before each key, because every move ends one editor and opens
    // another. The keys go from row 2 to 1 and then to 0.
    QTest::keyClick(Editor(), Qt::Key_Up);
    ASSERT_TRUE(EditorOnRow(1));
    QTest::keyClick(Editor(), Qt::Key_Up);
    ASSERT_TRUE(EditorOnRow(0));
    // Up on the first row ends the edit there.
    QTest::keyClick(Editor(), Qt::Key_Up);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Editor() == nullptr; }, 2000));
    EXPECT_EQ(m_page->List()->currentIndex().row(), 0);
}

TEST_F(SheetTimesPageTest, F2OpensTheEditorOnTheCurrentValue)
{
    m_page->List()->setCurrentIndex(m_page->Model()->index(2, 2));
    // F2 is sent to the list itself, so the list takes the focus first; the current cell is the
    // value of row 2.
    m_page->List()->setFocus();
    QTest::keyClick(m_page->List(), Qt::Key_F2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->text(), QString::number(Time(2).Value()));
    // The whole value is selected, so the first typed digit replaces it.
    EXPECT_EQ(Editor()->selectedText(), Editor()->text());
}

TEST_F(SheetTimesPageTest, SavingThePageKeepsTheColumnWidths)
{
    // Only the name column differs from its default, 99 instead of 150.
    m_page->List()->SetColumnWidths({41, 99, 40, 70});
    ASSERT_TRUE(m_page->SaveData());
    // A second page built on the same job; the widths can reach it only through the settings.
    CPageCntTiempos again(SheetContext{*m_job, Edition::BAS, *m_definition, kCar, {}});
    again.LoadData();
    EXPECT_EQ(again.List()->ColumnWidths(), (std::vector<int>{41, 99, 40, 70}));
}

TEST_F(SheetTimesPageTest, FactoryBuildsTheTimesPage)
{
    SheetContext context{*m_job, Edition::BAS, *m_definition, kCar, {}};
    // The cast shows that the factory made a times page and not merely some page.
    EXPECT_NE(
        dynamic_cast<CPageCntTiempos*>(CreateSheetPage(SheetPageKind::CntTiempos, context, nullptr).get()),
        nullptr);
}

} // namespace
