// Saving tells where: the close question names the file a Yes writes, every save goes to the recent files
// and to the status bar, and "the current folder" is the last one a file dialog or a save used.

#include "MainFrameFixture.h"

#include "ui/CPaneStatusBar.h"
#include "ui/RecentFileList.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>

namespace {

using uitest::ModalDriver;

class SavingTest : public MainFrameFixture
{
protected:
    QString Folder() const { return QString::fromStdString(Doc().Document().Folder()); }
};

TEST_F(SavingTest, YesToTheCloseQuestionWritesTheNamedFileAndListsItAmongTheRecentFiles)
{
    NewJob(5);
    Doc().Document().SetModifiedFlag(true);
    ModalDriver driver;
    driver.Then(uitest::Answer(QMessageBox::Yes));
    EXPECT_TRUE(m_frame->close());
    ASSERT_EQ(driver.Seen(), 1);
    // The question names the file that is written, with the edition's extension.
    EXPECT_EQ(driver.Texts()[0], QStringLiteral("¿Desea guardar los cambios en Obra 00005.e73?"));
    const QString written = FolderFile(QStringLiteral("Obra 00005.e73"));
    EXPECT_TRUE(QFile::exists(written));
    EXPECT_FALSE(QFile::exists(FolderFile(QStringLiteral("Obra 00005.o73"))));
    ASSERT_FALSE(m_frame->RecentFiles().Files().isEmpty());
    EXPECT_EQ(m_frame->RecentFiles().Files().front(), QFileInfo(written).absoluteFilePath());
    // Kept for the next run.
    RecentFileList stored;
    stored.Load();
    EXPECT_EQ(stored.Files().value(0), QFileInfo(written).absoluteFilePath());
}

TEST_F(SavingTest, EverySaveShowsTheFullPathInTheStatusBar)
{
    NewJob(5);
    {
        ModalDriver driver;
        driver.Then([](QDialog* d) {
            static_cast<JobNumberDialog*>(d)->Edit()->setText(QStringLiteral("7"));
            d->accept();
        });
        m_frame->Dispatch(Cmd::kSaveAs);
        ASSERT_EQ(driver.Seen(), 1);
    }
    const QString path =
        QDir::toNativeSeparators(QFileInfo(FolderFile(QStringLiteral("Obra 00007.e73"))).absoluteFilePath());
    EXPECT_EQ(m_frame->PaneStatusBar()->currentMessage(), QStringLiteral("Guardado en ") + path);

    m_frame->PaneStatusBar()->clearMessage();
    Doc().Document().SetModifiedFlag(true);
    m_frame->Dispatch(Cmd::kSave);
    EXPECT_EQ(m_frame->PaneStatusBar()->currentMessage(), QStringLiteral("Guardado en ") + path);
}

TEST_F(SavingTest, TheCurrentFolderIsTheLastOneUsedAndOtherwiseTheDocumentsFolder)
{
    // A first run: the user's documents, not the folder the program was started from.
    uitest::ClearSettings();
    // (The home folder on a desktop without a documents folder.)
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(documents).isDir()) {
        documents = QDir::homePath();
    }
    ASSERT_NE(QDir(documents).absolutePath(), QDir::currentPath());
    m_frame = std::make_unique<CMainFrame>();
    m_frame->CreateDocument(Edition::BAS, *m_definition);
    EXPECT_EQ(Folder(), documents);
    NewJob(3);
    EXPECT_EQ(QString::fromStdString(Doc().Document().PathName()),
              QDir(documents).filePath(QStringLiteral("Obra 00003.o73")));

    // A copy saved in a folder chosen in the folder dialog makes it the current folder, for this run and
    // the next: "Guardar como..." then names the job there.
    QTemporaryDir chosen;
    {
        ModalDriver driver;
        driver.Then([&chosen, &documents](QDialog* d) {
            auto* dialog = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(QDir(dialog->directory()).absolutePath(), QDir(documents).absolutePath());
            dialog->setDirectory(chosen.path());
            dialog->selectFile(chosen.path());
            static_cast<QDialog*>(dialog)->accept();
        });
        m_frame->Dispatch(Cmd::kSaveCopyIn);
        ASSERT_EQ(driver.Seen(), 1);
    }
    EXPECT_TRUE(QFile::exists(QDir(chosen.path()).filePath(QStringLiteral("Obra 00003.e73"))));
    EXPECT_EQ(Folder(), QDir(chosen.path()).absolutePath());

    auto next = std::make_unique<CMainFrame>();
    next->CreateDocument(Edition::BAS, *m_definition);
    EXPECT_EQ(QString::fromStdString(next->Document()->Document().Folder()),
              QDir(chosen.path()).absolutePath());

    // A stored folder that is gone is not used.
    const QString gone = chosen.path();
    next.reset();
    m_frame.reset();
    chosen.remove();
    auto after = std::make_unique<CMainFrame>();
    after->CreateDocument(Edition::BAS, *m_definition);
    EXPECT_NE(QString::fromStdString(after->Document()->Document().Folder()), QDir(gone).absolutePath());
    EXPECT_EQ(QString::fromStdString(after->Document()->Document().Folder()), documents);
}

} // namespace
