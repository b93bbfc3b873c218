// The access-code prompt, the access-code change and the lock after too many refused codes.

#include "CommDialogFixture.h"

#include "ui/comm/AccessCodeDialog.h"
#include "ui/comm/ChangeAccessCodeDialog.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

using uitest::ModalDriver;

const QString kRangeOfCode =
    QStringLiteral("El valor de 'Código de Acceso' debe ser un entero entre 0 y 9999.");
// Shown for text that does not read as an integer, the empty text included. An integer outside the
// range gets the range message instead.
const QString kNotAnInteger = QStringLiteral("Escriba un número entero.");
const QString kMismatch =
    QStringLiteral("No coinciden los códigos de acceso ingresados. Ingrese nuevamente.");
const QString kDenied = QStringLiteral("Acceso Denegado - Código erróneo.");

TEST(AccessCodeDialogTest, TakesAnIntegerFrom0To9999)
{
    const struct
    {
        const char* typed;
        QString message; ///< empty: accepted
    } cases[] = {
        {"1234", {}},
        {"0", {}},
        {"9999", {}},
        {" 42 ", {}},
        {"10000", kRangeOfCode},
        {"-1", kRangeOfCode},
        {"12a", kNotAnInteger},
        {"", kNotAnInteger},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        AccessCodeDialog dialog;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ingrese código de acceso"));
        // AcceptTyped returns the text of the boxes that opened. For an accepted code that is
        // empty, like the message of its case, so the same comparison serves both outcomes.
        const QString boxes = uitest::AcceptTyped(dialog, *dialog.Edit(), c.typed);
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.message.isEmpty());
        EXPECT_EQ(boxes, c.message);
        if (c.message.isEmpty()) {
            // Blanks around the number are allowed: " 42 " is accepted and gives 42, hence the
            // trim before the conversion.
            EXPECT_EQ(dialog.Code(), QString::fromUtf8(c.typed).trimmed().toInt());
        }
    }
}

TEST(ChangeAccessCodeDialogTest, DifferentCodesKeepTheDialogAndBothEdits)
{
    ChangeAccessCodeDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Cambio de código de acceso"));
    dialog.CodeEdit()->setText(QStringLiteral("1234"));
    dialog.RepeatEdit()->setText(QStringLiteral("1243"));
    {
        ModalDriver driver;
        // The answer is queued before accept() because the mismatch box opens modally inside that
        // call, which returns only once the box is closed.
        driver.Then(uitest::Accept);
        dialog.accept();
        ASSERT_EQ(driver.Seen(), 1);
        EXPECT_EQ(driver.Texts()[0], kMismatch);
    }
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.CodeEdit()->text(), QStringLiteral("1234"));
    EXPECT_EQ(dialog.RepeatEdit()->text(), QStringLiteral("1243"));

    // Typed again alike, the code is taken.
    dialog.RepeatEdit()->setText(QStringLiteral("1234"));
    // No answer is queued here: a count of 0 afterwards shows that accept() opened no box.
    ModalDriver driver;
    dialog.accept();
    EXPECT_EQ(driver.Seen(), 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.NewCode(), 1234);
}

// Each edit is checked by itself before the two are compared. The pair 5 and -5 differs, yet the
// message is the range message of the second edit and not the mismatch; 10000 typed twice agrees
// and is still refused. One box opens per attempt, even where both edits are wrong.
TEST(ChangeAccessCodeDialogTest, EachEditIsAnIntegerOfTheRange)
{
    const struct
    {
        const char* code;
        const char* repeat;
        QString message;
    } cases[] = {
        {"10000", "10000",
         QStringLiteral("El valor de 'Nuevo código de acceso' debe ser un entero entre 0 y 9999.")},
        {"5", "-5", QStringLiteral("El valor de 'Reperir nuevo código' debe ser un entero entre 0 y 9999.")},
        {"x", "5", kNotAnInteger},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ChangeAccessCodeDialog dialog;
        dialog.CodeEdit()->setText(QString::fromUtf8(c.code));
        dialog.RepeatEdit()->setText(QString::fromUtf8(c.repeat));
        ModalDriver driver;
        driver.Then(uitest::Accept);
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(driver.Seen(), 1);
        EXPECT_EQ(driver.Texts()[0], c.message);
    }
}

using CommAccessTest = CommDialogFixture;

TEST_F(CommAccessTest, NoCodeDialogAfterFourRefusals)
{
    // The image is empty before any code was tried. It becomes "lock" after the refusals below and
    // "key" once a code was accepted, as the next test shows.
    EXPECT_EQ(AccessImage(), QString());
    for (int attempt = 1; attempt <= 4; ++attempt) {
        SCOPED_TRACE(attempt);
        ModalDriver driver;
        // Each attempt meets three dialogs in this order: the code prompt, the dialog that is left
        // to the command, and the box with the refusal.
        driver.Then(TypeAccessCode(4321)).Then(LeaveRunning).Then(NoteMessage());
        m_frame->Dispatch(Cmd::kReceiveVersion);
        ASSERT_EQ(driver.Seen(), 3);
        EXPECT_EQ(driver.Unexpected(), 0);
        // The messages gather over the attempts, so attempt 1 is at index 0. If none was noted,
        // value() gives an empty string and the check fails without reading past the end of the
        // list.
        EXPECT_EQ(m_messages.value(attempt - 1), kDenied);
        EXPECT_EQ(m_comm->Access().Failures(), attempt);
    }
    // More than three refusals: the lock shows, and a command neither asks nor sends.
    EXPECT_TRUE(m_comm->Access().Locked());
    EXPECT_EQ(AccessImage(), QStringLiteral("lock"));
    // The refused attempts may have sent frames of their own, so the check below compares with
    // this count and not with zero.
    const size_t frames = m_simulator->Stats().frames;
    ModalDriver driver;
    m_frame->Dispatch(Cmd::kReceiveVersion);
    m_frame->Dispatch(Cmd::kChangeAccessCode);
    // Only the change dialog itself opens (and is dismissed); no code prompt, nothing on the line.
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Classes()[0], QStringLiteral("ChangeAccessCodeDialog"));
    EXPECT_EQ(m_simulator->Stats().frames, frames);
    EXPECT_EQ(m_comm->LastResult(), CommandResult::AccessDenied);
}

TEST_F(CommAccessTest, ChangingTheCodeSendsTheNewOne)
{
    ModalDriver driver;
    // The new code is typed first. Only then does the prompt ask for the code still in force, here
    // the factory one, and the last dialog is left to the command.
    driver
        .Then([](QDialog* d) {
            auto* dialog = qobject_cast<ChangeAccessCodeDialog*>(d);
            // A failed ASSERT returns from this lambda only; the checks after Dispatch still run.
            ASSERT_NE(dialog, nullptr);
            dialog->CodeEdit()->setText(QStringLiteral("4321"));
            dialog->RepeatEdit()->setText(QStringLiteral("4321"));
            dialog->accept();
        })
        .Then(TypeAccessCode(SimulatedController::kFactoryAccessCode))
        .Then(LeaveRunning);
    m_frame->Dispatch(Cmd::kChangeAccessCode);
    EXPECT_EQ(driver.Seen(), 3);
    EXPECT_EQ(driver.Unexpected(), 0);
    EXPECT_EQ(m_comm->LastResult(), CommandResult::Ok);
    // The controller and the desktop must both hold the new code; were only one of them changed,
    // their codes would no longer agree.
    EXPECT_EQ(m_simulator->Controller(1).AccessCode(), 4321);
    EXPECT_EQ(m_comm->Access().Code(), 4321);
    EXPECT_EQ(AccessImage(), QStringLiteral("key"));
}

TEST_F(CommAccessTest, AMismatchSendsNothingUntilTheCodesAgree)
{
    ModalDriver driver;
    driver
        .Then([this](QDialog* d) {
            auto* dialog = qobject_cast<ChangeAccessCodeDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            dialog->CodeEdit()->setText(QStringLiteral("1234"));
            dialog->RepeatEdit()->setText(QStringLiteral("1243"));
            dialog->accept(); // the mismatch box opens and is answered from here
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(dialog->CodeEdit()->text(), QStringLiteral("1234"));
            EXPECT_EQ(dialog->RepeatEdit()->text(), QStringLiteral("1243"));
            // Checked while the dialog is still open, and again after Dispatch, once it was
            // rejected.
            EXPECT_EQ(m_simulator->Stats().frames, 0u);
            dialog->reject();
        })
        .Then(NoteMessage());
    m_frame->Dispatch(Cmd::kChangeAccessCode);
    // The change dialog and the mismatch box nested in its accept(), which takes the second queued
    // answer. A code prompt would make it three.
    EXPECT_EQ(driver.Seen(), 2);
    EXPECT_EQ(m_messages, QStringList{kMismatch});
    EXPECT_EQ(m_simulator->Stats().frames, 0u);
    EXPECT_EQ(m_simulator->Controller(1).AccessCode(), SimulatedController::kFactoryAccessCode);
}

} // namespace
