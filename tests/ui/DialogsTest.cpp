/*
 * Fills in and accepts the small dialogs and checks the result, the messages and the value kept
 * after a refusal. A refusal opens a message box that blocks, so its answer is queued with
 * ModalDriver before accept() is called; the number tests leave this to uitest::AcceptTyped(),
 * which returns the text of the boxes.
 */
#include "UiTestSupport.h"

#include "model/ErrorReport.h"
#include "ui/ControllerModelDialog.h"
#include "ui/EditionDialog.h"
#include "ui/ErrorsDialog.h"
#include "ui/JobNumberDialog.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using uitest::ModalDriver;

// An empty message means that no box may appear.
struct NumberCase
{
    const char* typed;
    bool accepted;
    const char* message;
};
// The quotes make empty input and surrounding spaces visible in the test output.
void PrintTo(const NumberCase& c, std::ostream* out)
{
    *out << '"' << c.typed << '"';
}

class JobNumberDialogTest : public ::testing::TestWithParam<NumberCase>
{
};

TEST_P(JobNumberDialogTest, AcceptsOnlyAnIntegerOfTheRange)
{
    const NumberCase c = GetParam();
    JobNumberDialog dialog(9);
    EXPECT_EQ(dialog.Edit()->text(), QStringLiteral("9"));
    const QString boxes = uitest::AcceptTyped(dialog, *dialog.Edit(), c.typed);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
    EXPECT_EQ(boxes, QString::fromUtf8(c.message));
    // A refused entry must leave the initial 9 in place. Spaces around a number are ignored, so "
    // 12 " gives 12.
    EXPECT_EQ(dialog.Number(), c.accepted ? QString::fromUtf8(c.typed).trimmed().toInt() : 9);
}

// Both ends of the range are accepted and the first value beyond each is refused. Text that is no
// integer gets a different message from a number out of range.
INSTANTIATE_TEST_SUITE_P(
    Values, JobNumberDialogTest,
    ::testing::Values(
        NumberCase{"5", true, ""}, NumberCase{"0", true, ""}, NumberCase{"65535", true, ""},
        NumberCase{" 12 ", true, ""},
        NumberCase{"65536", false, "El valor de 'Número de serie' debe ser un entero entre 0 y 65535."},
        NumberCase{"-1", false, "El valor de 'Número de serie' debe ser un entero entre 0 y 65535."},
        NumberCase{"abc", false, "Escriba un número entero."},
        NumberCase{"", false, "Escriba un número entero."}));

// With Edition::None the first entry is proposed and can be changed; an edition passed in is
// selected and the list is locked.
TEST(EditionDialogTest, ListsTheEditionsAndLocksOneAlreadyFixed)
{
    EditionDialog open(Edition::None);
    ASSERT_EQ(open.List()->count(), 3);
    EXPECT_EQ(open.List()->itemText(0), QStringLiteral("BAS"));
    EXPECT_EQ(open.List()->itemText(2), QStringLiteral("MDX"));
    EXPECT_EQ(open.SelectedEdition(), Edition::BAS);
    EXPECT_TRUE(open.List()->isEnabled());

    EditionDialog fixed(Edition::MDX);
    EXPECT_EQ(fixed.SelectedEdition(), Edition::MDX);
    EXPECT_FALSE(fixed.List()->isEnabled());
}

// Index -1 clears the selection. The refusal has to leave the dialog unaccepted, not merely show
// the message.
TEST(EditionDialogTest, AcceptingWithoutASelectionSaysSoAndStays)
{
    EditionDialog dialog(Edition::None);
    dialog.List()->setCurrentIndex(-1);
    ModalDriver driver;
    driver.Then(uitest::Accept);
    dialog.accept();
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Titles()[0], QStringLiteral("ERROR"));
    EXPECT_EQ(driver.Texts()[0], QStringLiteral("Debe seleccionar un programa"));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

// The model number counts from 1, so the proposed 2 is the entry at index 1, and 0 stands for no
// selection.
TEST(ControllerModelDialogTest, OffersTheFiveModelsWithTheSecondProposed)
{
    ControllerModelDialog dialog;
    ASSERT_EQ(dialog.List()->count(), 5);
    EXPECT_EQ(dialog.List()->itemText(0), QStringLiteral("LMR73QA"));
    EXPECT_EQ(dialog.List()->itemText(3), QStringLiteral("LMR73QC+"));
    EXPECT_EQ(dialog.SelectedModel(), 2);
    dialog.List()->setCurrentIndex(-1);
    ModalDriver driver;
    driver.Then(uitest::Accept);
    dialog.accept();
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Texts()[0], QStringLiteral("Debe seleccionar un controlador"));
    EXPECT_EQ(driver.Titles()[0], QStringLiteral("ERROR"));
    EXPECT_EQ(dialog.SelectedModel(), 0);
}

// Indent() affects the lines added after it, here by two spaces, and a newline ends each line, the
// last one included.
TEST(ErrorsDialogTest, ShowsEveryLineAndKeepsTheButtonCentredWhenResized)
{
    ErrorReport report;
    report.AddLine("SE ENCONTRARON ERRORES EN LA CONFIGURACIÓN.");
    report.Indent();
    report.AddLine("Cabina 1: Debe existir una estación primaria de emergencia");
    ErrorsDialog dialog(report);
    EXPECT_EQ(dialog.TextField()->toPlainText(),
              QStringLiteral("SE ENCONTRARON ERRORES EN LA CONFIGURACIÓN.\n"
                             "  Cabina 1: Debe existir una estación primaria de emergencia\n"));
    dialog.show();
    for (const QSize size : {QSize(400, 250), QSize(900, 600)}) {
        dialog.resize(size);
        // Lets pending layout work finish, so the geometry read next belongs to the new size.
        QApplication::processEvents();
        const QRect text = dialog.TextField()->geometry();
        const QRect button = dialog.OkButton()->geometry();
        EXPECT_NEAR(button.center().x(), dialog.width() / 2, 2);
        EXPECT_GT(button.top(), text.bottom());
        // QRect::right() is the last column inside the rectangle, so width - 1 - right is the free
        // space on that side: both margins must be equal.
        EXPECT_EQ(text.left(), dialog.width() - 1 - text.right());
        EXPECT_GT(text.width(), size.width() - 30);
    }
    dialog.OkButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
