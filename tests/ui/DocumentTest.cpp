/*
 * Sends the main window its commands for creating, saving, opening and closing jobs, then checks
 * the job, the files on disk and the open views. Where a dialog is expected, a ModalDriver is
 * given its handlers in order before the command is sent, because they have to run while the
 * command is still waiting for the dialog to close. Afterwards the test reads from the driver how
 * many dialogs came up and what they said. The tests set the modified flag by hand in place of an
 * edit. A new job has a path ending in ".o73", while saving writes ".e73", so the extension tells
 * the two states apart.
 */
#include "MainFrameFixture.h"

#include "model/ConfigText.h"
#include "ui/CChildFrame.h"
#include "ui/ErrorsDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

using uitest::ModalDriver;
using DocumentTest = MainFrameFixture;

// Rewrites one "key=value" line of a job file (the file is Windows-1252; the keys used here are ASCII).
void ReplaceLine(const QString& path, const QByteArray& from, const QByteArray& to)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    // Without this check a key that is not in the file would leave it unchanged, and the caller
    // would go on to test an intact job.
    ASSERT_TRUE(bytes.contains(from));
    // Replaces every occurrence of `from`, and only that text: whatever follows it on the line
    // stays.
    bytes.replace(from, to);
    // The file was closed above because an open QFile cannot be opened again in another mode.
    // Truncate drops the old content, so no tail remains when the new text is shorter.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST_F(DocumentTest, NewWithFiveNamesTheJobAndProposesSix)
{
    {
        // The block ends this driver before the second one is set up, so the two dialogs are
        // counted apart.
        ModalDriver driver;
        driver.Then([](QDialog* d) {
            auto* dialog = static_cast<JobNumberDialog*>(d);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Ingrese el número de la obra"));
            EXPECT_EQ(dialog->Edit()->text(), QStringLiteral("0")); // the proposed number
            dialog->Edit()->setText(QStringLiteral("5"));
            d->accept();
        });
        // The handler above runs inside this call, which comes back once the dialog is accepted.
        m_frame->Dispatch(Cmd::kNew);
        EXPECT_EQ(driver.Seen(), 1);
    }
    ASSERT_TRUE(Doc().IsOpen());
    EXPECT_EQ(Doc().SerialNumber(), 5);
    // The job has its path from the start, with the number padded to five digits: 5 gives "Obra
    // 00005".
    EXPECT_EQ(QString::fromStdString(Doc().Document().PathName()),
              FolderFile(QStringLiteral("Obra 00005.o73")));
    // The proposal follows the job just created, 5 + 1, and is what the second dialog must show.
    EXPECT_EQ(JobDocument::ProposedJobNumber(), 6);
    EXPECT_FALSE(Doc().IsModified());

    ModalDriver driver;
    driver.Then([](QDialog* d) {
        EXPECT_EQ(static_cast<JobNumberDialog*>(d)->Edit()->text(), QStringLiteral("6"));
        d->reject();
    });
    m_frame->Dispatch(Cmd::kNew);
    EXPECT_EQ(Doc().SerialNumber(), 5); // cancelled: the job stays
}

TEST_F(DocumentTest, SaveStoresTheJobWithTheEditionsExtension)
{
    NewJob(5);
    Doc().Document().SetModifiedFlag(true);
    m_frame->UpdateCommandUi();
    m_frame->Dispatch(Cmd::kSave);
    EXPECT_TRUE(QFile::exists(FolderFile(QStringLiteral("Obra 00005.e73"))));
    EXPECT_FALSE(Doc().IsModified());
    // Saving also moves the job's own path from ".o73" to ".e73".
    EXPECT_EQ(QString::fromStdString(Doc().Document().PathName()),
              FolderFile(QStringLiteral("Obra 00005.e73")));
    // value(0) gives an empty string for an empty list, so a missing entry fails the comparison
    // and does not crash the test.
    EXPECT_EQ(m_frame->RecentFiles().Files().value(0), FolderFile(QStringLiteral("Obra 00005.e73")));
}

TEST_F(DocumentTest, SaveAsStoresTheJobUnderItsNewNumber)
{
    NewJob(5);
    ModalDriver driver;
    driver.Then([](QDialog* d) {
        auto* dialog = static_cast<JobNumberDialog*>(d);
        // Save As starts from the job's present number, while New proposes the next one.
        EXPECT_EQ(dialog->Edit()->text(), QStringLiteral("5"));
        dialog->Edit()->setText(QStringLiteral("7"));
        d->accept();
    });
    m_frame->Dispatch(Cmd::kSaveAs);
    EXPECT_TRUE(QFile::exists(FolderFile(QStringLiteral("Obra 00007.e73"))));
    EXPECT_EQ(Doc().SerialNumber(), 7);
    EXPECT_TRUE(m_frame->Frames()
                    .FindFrame(Cmd::kDiagramView)
                    ->windowTitle()
                    .startsWith(QStringLiteral("Obra 00007 - ")));
}

TEST_F(DocumentTest, SaveCopyInAsksAFolderAndKeepsThePath)
{
    NewJob(5);
    QTemporaryDir copies;
    // The job has not been saved yet, so this is the ".o73" path, although the dialog's title and
    // the copy use ".e73".
    const QString before = QString::fromStdString(Doc().Document().PathName());
    ModalDriver driver;
    driver.Then([&copies](QDialog* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(copies.path());
        dialog->selectFile(copies.path());
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own accept() still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    m_frame->Dispatch(Cmd::kSaveCopyIn);
    // An ASSERT, because Titles()[0] below needs at least one entry.
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Titles()[0],
              QStringLiteral("Seleccione la carpeta donde desea guardar el archivo Obra 00005.e73"));
    EXPECT_TRUE(QFile::exists(copies.filePath(QStringLiteral("Obra 00005.e73"))));
    // Unlike Save As, writing a copy does not make it the job's file.
    EXPECT_EQ(QString::fromStdString(Doc().Document().PathName()), before);
}

TEST_F(DocumentTest, ClosingTheLastViewOfAModifiedJobAsksFirst)
{
    NewJob(5);
    Doc().Document().SetModifiedFlag(true);
    // The diagram is the only view a new job opens, so closing it means closing the job.
    CChildFrame* diagram = m_frame->Frames().FindFrame(Cmd::kDiagramView);
    {
        ModalDriver driver;
        driver.Then(uitest::Answer(QMessageBox::Cancel));
        diagram->close();
        ASSERT_EQ(driver.Seen(), 1);
        // The file a Yes would write: the edition's extension, not the new job's ".o73".
        EXPECT_EQ(driver.Texts()[0], QStringLiteral("¿Desea guardar los cambios en Obra 00005.e73?"));
    }
    // After Cancel the very same frame must still be there, not one opened anew.
    EXPECT_EQ(m_frame->Frames().FindFrame(Cmd::kDiagramView), diagram);
    EXPECT_TRUE(Doc().IsOpen());
    {
        ModalDriver driver;
        driver.Then(uitest::Answer(QMessageBox::No));
        diagram->close();
        EXPECT_EQ(driver.Seen(), 1);
    }
    EXPECT_EQ(m_frame->Frames().FindFrame(Cmd::kDiagramView), nullptr);
    EXPECT_FALSE(Doc().IsOpen());
    // Answering No closes the job without writing it.
    EXPECT_FALSE(QFile::exists(FolderFile(QStringLiteral("Obra 00005.e73"))));
}

TEST_F(DocumentTest, ClosingOneOfSeveralViewsAsksNothing)
{
    NewJob(5);
    Doc().Document().SetModifiedFlag(true);
    // Opens a second view, so that closing the diagram leaves the job with one.
    m_frame->Dispatch(33002);
    // Has no handlers: it is here only to show that no dialog came up.
    ModalDriver driver;
    m_frame->Frames().FindFrame(Cmd::kDiagramView)->close();
    EXPECT_EQ(driver.Seen(), 0);
    EXPECT_TRUE(Doc().IsOpen());
    EXPECT_EQ(m_frame->Frames().JobFrames().size(), 1u);
}

TEST_F(DocumentTest, QuittingWithAModifiedJobAsksAndYesStoresIt)
{
    NewJob(5);
    Doc().Document().SetModifiedFlag(true);
    {
        ModalDriver driver;
        driver.Then(uitest::Answer(QMessageBox::Cancel));
        // close() returns false when the window refuses to close, which is how the Cancel reaches
        // the caller.
        EXPECT_FALSE(m_frame->close());
        EXPECT_EQ(driver.Seen(), 1);
    }
    EXPECT_TRUE(m_frame->isVisible());
    ModalDriver driver;
    // The job is still modified after the Cancel, so the second attempt asks again.
    driver.Then(uitest::Answer(QMessageBox::Yes));
    EXPECT_TRUE(m_frame->close());
    EXPECT_TRUE(QFile::exists(FolderFile(QStringLiteral("Obra 00005.e73"))));
}

TEST_F(DocumentTest, OpeningAMissingFileShowsAnErrorAndKeepsTheJob)
{
    NewJob(5);
    ModalDriver driver;
    driver.Then(uitest::Accept);
    EXPECT_FALSE(m_frame->OpenDocumentFile(FolderFile(QStringLiteral("nada.e73"))));
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_TRUE(driver.Texts()[0].startsWith(QStringLiteral("No se puede abrir el archivo ")));
    // The failed open must leave job 5 and its diagram as they were.
    EXPECT_EQ(Doc().SerialNumber(), 5);
    EXPECT_NE(m_frame->Frames().FindFrame(Cmd::kDiagramView), nullptr);
}

TEST_F(DocumentTest, OpeningAJobReplacesTheViewsAndProposesTheNextNumber)
{
    NewJob(41);
    Doc().Document().SetModifiedFlag(true);
    m_frame->Dispatch(Cmd::kSave);
    const QString path = FolderFile(QStringLiteral("Obra 00041.e73"));
    // Job 41 is now only on disk. Job 3 gets two views, so the test can see both give way to the
    // single diagram of the opened job.
    NewJob(3);
    m_frame->Dispatch(33002);
    EXPECT_EQ(m_frame->Frames().JobFrames().size(), 2u);

    EXPECT_TRUE(m_frame->OpenDocumentFile(path));
    EXPECT_EQ(Doc().SerialNumber(), 41);
    // The proposal is taken from the opened job: 41 + 1.
    EXPECT_EQ(JobDocument::ProposedJobNumber(), 42);
    ASSERT_EQ(m_frame->Frames().JobFrames().size(), 1u);
    EXPECT_EQ(m_frame->Frames().JobFrames()[0]->ViewCommandId(), Cmd::kDiagramView);
    EXPECT_EQ(m_frame->RecentFiles().Files().value(0), path);
    // Every controller of an opened job counts as modified.
    for (int m = 0; m < JobDocument::kEquipmentCount; ++m) {
        EXPECT_TRUE(Doc().Document().IsControllerModified(m)) << m;
    }
}

TEST_F(DocumentTest, ReadErrorsAreOfferedInTheErrorsDialog)
{
    NewJob(8);
    Doc().Document().SetModifiedFlag(true);
    m_frame->Dispatch(Cmd::kSave);
    const QString path = FolderFile(QStringLiteral("Obra 00008.e73"));
    // Only the text up to "=" is replaced, so the old value stays behind the new letters: a line
    // ending in "=8" would end in "=abc8", which is no number.
    ReplaceLine(path, "Cantidad de paradas=", "Cantidad de paradas=abc");
    // Moves to another job first, so that the 8 checked at the end must come from the opened file.
    NewJob(9);

    ModalDriver driver;
    QString errors;
    // Two dialogs in a row: Yes to the question whether to see the errors, then the list itself.
    // The text is copied out in the handler because the dialog is only at hand there.
    driver.Then(uitest::Answer(QMessageBox::Yes)).Then([&errors](QDialog* d) {
        auto* dialog = qobject_cast<ErrorsDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isSizeGripEnabled());
        EXPECT_TRUE(dialog->TextField()->isReadOnly());
        errors = dialog->TextField()->toPlainText();
        dialog->OkButton()->click();
    });
    EXPECT_TRUE(m_frame->OpenDocumentFile(path));
    // Both dialogs must have come up before Texts()[0] and Titles()[1] are read.
    ASSERT_EQ(driver.Seen(), 2);
    EXPECT_TRUE(driver.Texts()[0].startsWith(QStringLiteral("Hubo 1 error leyendo el archivo\n")));
    EXPECT_EQ(driver.Titles()[1], QStringLiteral("Errores"));
    EXPECT_TRUE(errors.contains(QStringLiteral("Cantidad de paradas"))) << errors.toStdString();
    EXPECT_TRUE(errors.endsWith(QLatin1Char('\n')));
    // Opened all the same, with the default for the bad value.
    EXPECT_EQ(Doc().SerialNumber(), 8);
}

TEST_F(DocumentTest, RecentFilesKeepTheLastFourNewestFirstAcrossRuns)
{
    QStringList paths;
    for (int n = 1; n <= 5; ++n) {
        NewJob(n);
        Doc().Document().SetModifiedFlag(true);
        m_frame->Dispatch(Cmd::kSave);
        // Prepending builds the expected order, newest first. The arg() call pads the number with
        // zeros to five digits: 3 gives "00003".
        paths.prepend(FolderFile(QStringLiteral("Obra %1.e73").arg(n, 5, 10, QLatin1Char('0'))));
    }
    // Five jobs were saved and four are kept: 5, 4, 3, 2, with job 1 dropped.
    paths.removeLast();
    EXPECT_EQ(m_frame->RecentFiles().Files(), paths);
    // A separate list that reads what was stored stands for the next run of the program.
    RecentFileList stored;
    stored.Load();
    EXPECT_EQ(stored.Files(), paths);
    // The "&" makes the position, counted from 1, the entry's keyboard mnemonic.
    EXPECT_TRUE(stored.MenuText(0).startsWith(QStringLiteral("&1 ")));
}

} // namespace
