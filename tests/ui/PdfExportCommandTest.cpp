// "Exportar a PDF..." of the report and label views and of the communication windows: the name and
// folder it proposes, Qt's own file dialog, the file written and the word in the status bar, the message
// that names a file that could not be written, and the print dialog's file printer named per view.

#include "MainFrameFixture.h"

#include "ui/CChildFrame.h"
#include "ui/CConfigView.h"
#include "ui/CPaneStatusBar.h"
#include "ui/ViewPrinting.h"

#include <QFile>
#include <QFileDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

using uitest::ModalDriver;

// Exercises PDF export from the pure name and folder functions up to the menu command. NameCase
// rows feed the name test. The command tests create a job, open a report view, queue a ModalDriver
// handler and then dispatch the command. That order matters: the file dialog is modal, so its
// answer must be waiting before the dispatch. The last two tests skip the dialog and call
// ExportPdfToFile and NamePrintJob on an open view.
struct NameCase
{
    const char* jobTitle;
    const char* title;
    const char* expected;
};

} // namespace

TEST(PdfProposal, NameIsTheJobWithoutExtensionThenTheTitle)
{
    // The texts are UTF-8 bytes and are decoded with fromUtf8 below, so the accents reach the
    // function as single characters. In the last row the slash, colon, backslash and question mark
    // each become a hyphen while the blank after the colon stays, which gives "A-B- C-D-".
    const NameCase cases[] = {
        {"Obra 00012.e73", "Configuración particular de la cabina 1",
         "Obra 00012 - Configuración particular de la cabina 1.pdf"},
        // A new job's title has the extension of a job not yet stored.
        {"Obra 00007.o73", "Etiqueta del coordinador", "Obra 00007 - Etiqueta del coordinador.pdf"},
        // Only the last extension goes.
        {"Edificio.norte.e73", "Registros", "Edificio.norte - Registros.pdf"},
        // Without a job, the window's title alone.
        {"", "Diferencias de configuración", "Diferencias de configuración.pdf"},
        // What a file name cannot hold.
        {"Obra 1.e73", "A/B: C\\D?", "Obra 1 - A-B- C-D-.pdf"},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(ProposedPdfName(QString::fromUtf8(c.jobTitle), QString::fromUtf8(c.title)),
                  QString::fromUtf8(c.expected))
            << c.jobTitle << " | " << c.title;
    }
}

TEST(PdfProposal, FolderIsTheStoredJobsElseTheDocumentsFolder)
{
    QTemporaryDir folder;
    const QString stored = folder.filePath(QStringLiteral("Obra 00003.e73"));
    // An empty file is enough: the proposal depends on the job's file being on the disk, not on
    // what it holds.
    QFile file(stored);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(ProposedPdfFolder(stored), QFileInfo(folder.path()).absoluteFilePath());

    // The same fallback the proposal has to make: a desktop may have no documents folder, and the
    // home folder then takes its place.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir()) {
        documents = QDir::homePath();
    }
    EXPECT_EQ(ProposedPdfFolder(folder.filePath(QStringLiteral("Obra 00004.o73"))), documents)
        << "a job never stored has no folder of its own";
    EXPECT_EQ(ProposedPdfFolder(QString()), documents);
    EXPECT_EQ(ProposedPdfFolder(folder.path()), documents) << "a folder is not a job file";
}

class PdfExportCommandTest : public MainFrameFixture
{
protected:
    // Dispatches the view's command and looks the frame up by the same id, so car 1 is
    // kFirstConfigView + 1. Gives null when no such frame opened or its view is of another class;
    // callers check that before using it.
    CConfigView* OpenReport(int car)
    {
        m_frame->Dispatch(Cmd::kFirstConfigView + car);
        CChildFrame* frame = m_frame->Frames().FindFrame(Cmd::kFirstConfigView + car);
        return frame != nullptr ? qobject_cast<CConfigView*>(frame->View()) : nullptr;
    }

    QString StatusText() const { return m_frame->PaneStatusBar()->currentMessage(); }
};

TEST_F(PdfExportCommandTest, ReportViewProposesTheJobAndViewInTheJobsFolderAndWrites)
{
    NewJob(12);
    // Stored, so the job has a folder of its own.
    ASSERT_TRUE(Doc().Document().Save());
    CConfigView* view = OpenReport(1);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(m_frame->IsCommandEnabled(Cmd::kExportPdf));

    // completeBaseName drops just the last extension, the same rule the name test sets for a job
    // title with several dots.
    const QString jobName = QFileInfo(QString::fromStdString(Doc().Document().Title())).completeBaseName();
    const QString expected =
        QDir(QFileInfo(QString::fromStdString(Doc().Document().PathName())).absolutePath())
            .filePath(jobName + QStringLiteral(" - ") + view->windowTitle() + QStringLiteral(".pdf"));
    // The flags start at the values the test rejects, so a handler that did not run cannot pass
    // for a right answer.
    QString proposed;
    QString title;
    bool confirms = false;
    bool native = true;
    ModalDriver driver;
    // Runs inside the dispatch below, while the dialog is open. The dialog is inspected here
    // because it may no longer exist once the command returns, so what is needed is copied to the
    // locals.
    driver.Then([&](QDialog* d) {
        auto* dialog = qobject_cast<QFileDialog*>(d);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        proposed = dialog->selectedFiles().value(0);
        // Both Qt options are worded as negatives, hence the inversions.
        confirms = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        // Accepted with the proposal untouched, so the file must appear at exactly the expected
        // path.
        d->accept();
    });
    m_frame->Dispatch(Cmd::kExportPdf);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(title, QStringLiteral("Exportar a PDF"));
    EXPECT_EQ(proposed, expected);
    EXPECT_TRUE(confirms) << "an existing file is replaced only after a question";
    EXPECT_FALSE(native) << "Qt's own dialog, translated with the program";

    QFile pdf(expected);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << expected.toStdString();
    // Every PDF starts with these five bytes; they tell a real document from an empty or foreign
    // file.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    EXPECT_TRUE(StatusText().contains(QDir::toNativeSeparators(expected))) << StatusText().toStdString();
}

TEST_F(PdfExportCommandTest, NewJobProposesTheDocumentsFolder)
{
    NewJob(5);
    ASSERT_NE(OpenReport(1), nullptr);
    QString proposed;
    ModalDriver driver;
    driver.Then([&](QDialog* d) {
        proposed = qobject_cast<QFileDialog*>(d)->selectedFiles().value(0);
        // Cancelling must leave no trace, which the empty status bar at the end shows.
        d->reject();
    });
    m_frame->Dispatch(Cmd::kExportPdf);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), ProposedPdfFolder(QString()));
    // The job has not been saved, so the fixture's folder must not be offered as if the job were
    // stored there.
    EXPECT_NE(QFileInfo(proposed).absolutePath(), QFileInfo(m_folder.path()).absoluteFilePath());
    EXPECT_TRUE(QFileInfo(proposed).fileName().startsWith(QStringLiteral("Obra 00005 - ")))
        << proposed.toStdString();
    EXPECT_TRUE(StatusText().isEmpty()) << "nothing written when cancelled";
}

TEST_F(PdfExportCommandTest, ExportIsOnlyInTheReportAndLabelViews)
{
    NewJob(1);
    // A new job alone is not enough to enable the command; the report view opened next is what
    // makes the difference.
    EXPECT_FALSE(m_frame->IsCommandEnabled(Cmd::kExportPdf)) << "the job diagram has no pages";
    ASSERT_NE(OpenReport(1), nullptr);
    EXPECT_TRUE(m_frame->IsCommandEnabled(Cmd::kExportPdf));
}

TEST_F(PdfExportCommandTest, AFileThatCannotBeWrittenIsNamedInAMessage)
{
    NewJob(1);
    CConfigView* view = OpenReport(1);
    ASSERT_NE(view, nullptr);
    // The two folders in between are not created, so opening the file for writing fails.
    const QString path = FolderFile(QStringLiteral("no/existe/informe.pdf"));
    ModalDriver driver;
    // The view's own export is handed in as a callback that gets the path and a place for the
    // error text. Calling the helper directly lets the test choose a bad path without going
    // through the file dialog.
    const bool written = ExportPdfToFile(*view, path, [view](const QString& target, QString* error) {
        return view->ExportPdfTo(target, error);
    });
    EXPECT_FALSE(written);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_TRUE(driver.Texts()[0].contains(QDir::toNativeSeparators(path)))
        << driver.Texts()[0].toStdString();
    EXPECT_TRUE(driver.Texts()[0].startsWith(QStringLiteral("No se pudo escribir el archivo")));
    EXPECT_TRUE(StatusText().isEmpty());
}

TEST_F(PdfExportCommandTest, FilePrinterIsGivenEachViewsNameNotThePreviousOutput)
{
    NewJob(1);
    CConfigView* view = OpenReport(1);
    ASSERT_NE(view, nullptr);
    // A reference to the frame's own printer, so the name set below stays in it, as it would
    // between two prints.
    QPrinter& printer = m_frame->Printer();
    // What a print to a file left behind.
    printer.setOutputFileName(FolderFile(QStringLiteral("Etiqueta de la cabina 1.pdf")));
    // The old name belongs to another view. Left in place, it would send this view's pages to the
    // earlier label's file.
    NamePrintJob(*view, view->windowTitle(), printer);
    EXPECT_EQ(printer.outputFileName(), ProposedPdfPath(*view, view->windowTitle()));
    EXPECT_EQ(printer.docName(), QFileInfo(printer.outputFileName()).completeBaseName());

    // A printer printing on paper stays one.
    QPrinter paper;
    paper.setOutputFormat(QPrinter::NativeFormat);
    // Without an installed printer Qt can fall back to PDF output, so the check runs just where
    // the native format was really taken.
    if (paper.outputFormat() == QPrinter::NativeFormat) {
        NamePrintJob(*view, view->windowTitle(), paper);
        // QPrinter switches to PDF when it is given a file name ending in .pdf, so naming this one
        // would turn a paper print into a file.
        EXPECT_TRUE(paper.outputFileName().isEmpty());
        EXPECT_EQ(paper.outputFormat(), QPrinter::NativeFormat);
    }
}
