/*
 * Runs the application object through its start-up within the test process and looks at what comes
 * out: the running edition, the main window, its document and the stored settings. A test first
 * prepares settings and job files, then Start builds a CVtxApp and hands InitInstance a command
 * line, while a ModalDriver answers the dialogs this opens. The driver has to exist before a call
 * that opens a dialog, because the dialog runs its own event loop inside that call. Settings,
 * definition instance and search path are shared by the whole process, so the fixture resets them
 * around each test.
 */
#include "UiTestSupport.h"

#include "comm/CComunicaciones.h"
#include "document/JobDocument.h"
#include "document/JobUi.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "ui/AboutDialog.h"
#include "ui/CMainFrame.h"
#include "ui/CVtxApp.h"
#include "ui/CVtxDoc.h"
#include "ui/CommController.h"
#include "ui/EditionDialog.h"
#include "ui/FrameManager.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

using uitest::ModalDriver;

// Answers every question of the job document with No and shows nothing.
class SilentUi : public JobUi
{
public:
    bool AskYesNo(const std::string&) override { return false; }
    void ShowError(const std::string&) override {}
    void ShowErrorReport(const ErrorReport&) override {}
};

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Empties both the stored settings and the copy in memory, so a window place saved by an
        // earlier test cannot leak into this one.
        uitest::ClearSettings();
        SetProgramDefinitionSearchPath("");
        SetProgramDefinitionInstance(nullptr);
        JobDocument::SetProposedJobNumber(0);
    }
    void TearDown() override
    {
        // The application goes first, while the definition instance is still set, so nothing in
        // its destruction meets a cleared one.
        m_app.reset();
        SetProgramDefinitionSearchPath("");
        SetProgramDefinitionInstance(nullptr);
    }

    /// A job numbered `number` written by `edition` under `name` in the test's folder.
    QString WriteJob(Edition edition, const QString& name, int number)
    {
        // The edition is given apart from the name, so a test can write a job under an extension
        // that does not match it. The definition is loaded locally, which lets this work before
        // any application has started. The save is checked with EXPECT because ASSERT cannot be
        // used in a function that returns a value.
        std::unique_ptr<ProgramDefinition> definition = uitest::LoadDefinition(edition);
        SilentUi ui;
        JobDocument document(edition, *definition, ui);
        document.SetFolder(m_folder.path().toStdString());
        document.NewJob(number);
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(document.SaveTo(path.toStdString()));
        return path;
    }

    // Returns InitInstance's answer: false means that the program ends at once. The first argument
    // stands for the program's own name, as in argv. The assignment builds the new application
    // before it drops an old one, so tests that start repeatedly reset m_app between rounds.
    bool Start(const QStringList& arguments)
    {
        m_app = std::make_unique<CVtxApp>();
        return m_app->InitInstance(QStringList{QStringLiteral("vtx73")} + arguments);
    }

    // Only for use after a successful Start: the main frame is null when the edition dialog was
    // cancelled.
    CMainFrame& Frame() const { return *m_app->MainFrame(); }

    /// The window's frame (title and border included) at 0, 0 with 640 x 480: on the screen, where its
    /// title can be dragged.
    void ExpectDefaultPlace() const { EXPECT_EQ(Frame().frameGeometry(), QRect(0, 0, 640, 480)); }

    // Stores edges, not sizes, with the right and bottom ones just past the rectangle. QRect(40,
    // 50, 600, 450) is stored as 40, 50, 640, 500; QRect::right() would give 639, one less.
    static void StoreMainWindow(const QRect& rect)
    {
        QSettings settings(QStringLiteral("Tarvelo"), QStringLiteral("vtx73"));
        settings.setValue(QStringLiteral("Settings/MainWndTopX"), rect.left());
        settings.setValue(QStringLiteral("Settings/MainWndTopY"), rect.top());
        settings.setValue(QStringLiteral("Settings/MainWndBottomX"), rect.left() + rect.width());
        settings.setValue(QStringLiteral("Settings/MainWndBottomY"), rect.top() + rect.height());
    }
    // The inverse of StoreMainWindow. QRect takes its second corner as the last point inside,
    // hence the -1: a stored 640 becomes 639, and 639 - 40 + 1 gives back the width of 600.
    // Missing keys read as 0 and give an empty rectangle.
    static QRect StoredMainWindow()
    {
        QSettings settings(QStringLiteral("Tarvelo"), QStringLiteral("vtx73"));
        const int left = settings.value(QStringLiteral("Settings/MainWndTopX")).toInt();
        const int top = settings.value(QStringLiteral("Settings/MainWndTopY")).toInt();
        return QRect(QPoint(left, top),
                     QPoint(settings.value(QStringLiteral("Settings/MainWndBottomX")).toInt() - 1,
                            settings.value(QStringLiteral("Settings/MainWndBottomY")).toInt() - 1));
    }

    QTemporaryDir m_folder;
    // Null until Start. It stays set after a failed Start, so a test can still ask it for its main
    // frame.
    std::unique_ptr<CVtxApp> m_app;
};

struct ExtensionCase
{
    const char* name;
    Edition edition;
};
// Found by GoogleTest through the argument's type, so a failing case is reported by its file name
// instead of its raw bytes.
void PrintTo(const ExtensionCase& c, std::ostream* out)
{
    *out << c.name;
}

class StartupExtensionTest : public StartupTest, public ::testing::WithParamInterface<ExtensionCase>
{
};

// No handler is queued, so an unexpected edition question would be rejected and counted instead of
// blocking the test. The number 17 shows that the job really came from the file.
TEST_P(StartupExtensionTest, TheExtensionChoosesTheEditionAndTheJobIsOpened)
{
    const ExtensionCase c = GetParam();
    const QString path = WriteJob(c.edition, QString::fromLatin1(c.name), 17);
    ModalDriver driver;
    ASSERT_TRUE(Start({path}));
    EXPECT_EQ(driver.Seen(), 0);
    EXPECT_EQ(RunningEdition(), c.edition);
    ASSERT_NE(Frame().Document(), nullptr);
    EXPECT_TRUE(Frame().Document()->IsOpen());
    EXPECT_EQ(Frame().Document()->SerialNumber(), 17);
    // The maximised diagram adds its caption, as "title - [caption]".
    const QString title = QString::fromStdString(ProgramDefinitionInstance().Title());
    EXPECT_EQ(Frame().windowTitle(),
              QStringLiteral("%1 - [%2]").arg(title, Frame().Document()->DiagramCaption()));
    EXPECT_TRUE(Frame().isVisible());
}

// Two of the extensions lead to the same edition, so the mapping cannot be turned round to get an
// extension from an edition.
INSTANTIATE_TEST_SUITE_P(Extensions, StartupExtensionTest,
                         ::testing::Values(ExtensionCase{"obra.o73", Edition::BAS},
                                           ExtensionCase{"obra.e73", Edition::BAS},
                                           ExtensionCase{"obra.a73", Edition::HV},
                                           ExtensionCase{"obra.d73", Edition::MDX}));

// Matching is exact and respects case: "a73" selects an edition, "A73" does not. The files are
// written by HV while the dialog proposes BAS, so the final check fails if the user's choice is
// ignored.
TEST_F(StartupTest, AnExtensionOfNoEditionAsksAndStillOpensTheJob)
{
    for (const char* name : {"obra.A73", "obra.73", "obra.o7"}) {
        SCOPED_TRACE(name);
        // Clears the definition left by the preceding round, so that each name starts without a
        // chosen edition.
        SetProgramDefinitionInstance(nullptr);
        const QString path = WriteJob(Edition::HV, QString::fromLatin1(name), 23);
        ModalDriver driver;
        driver.Then([](QDialog* d) {
            auto* dialog = static_cast<EditionDialog*>(d);
            EXPECT_TRUE(dialog->List()->isEnabled());
            EXPECT_EQ(dialog->SelectedEdition(), Edition::BAS); // proposed
            // Selects by the edition stored with the entry, not by row, so the order of the list
            // does not matter.
            dialog->List()->setCurrentIndex(dialog->List()->findData(static_cast<int>(Edition::HV)));
            d->accept();
        });
        ASSERT_TRUE(Start({path}));
        ASSERT_EQ(driver.Seen(), 1);
        EXPECT_EQ(driver.Classes()[0], QStringLiteral("EditionDialog"));
        EXPECT_EQ(driver.Titles()[0], QStringLiteral("Selección de programa"));
        EXPECT_EQ(RunningEdition(), Edition::HV);
        EXPECT_EQ(Frame().Document()->SerialNumber(), 23);
        m_app.reset();
    }
}

// Both extensions name BAS, yet the question still comes: with two files neither the edition nor
// the job is taken from the command line. Accept keeps the proposed edition.
TEST_F(StartupTest, TwoFilesAskTheEditionAndOpenNothing)
{
    const QString first = WriteJob(Edition::BAS, QStringLiteral("a.e73"), 1);
    const QString second = WriteJob(Edition::BAS, QStringLiteral("b.e73"), 2);
    ModalDriver driver;
    driver.Then(uitest::Accept);
    ASSERT_TRUE(Start({first, second}));
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_EQ(RunningEdition(), Edition::BAS);
    EXPECT_FALSE(Frame().Document()->IsOpen());
    EXPECT_TRUE(Frame().Frames().JobFrames().empty());
}

TEST_F(StartupTest, CancellingTheEditionEndsTheProgram)
{
    ModalDriver driver;
    driver.Then(uitest::Reject);
    EXPECT_FALSE(Start({}));
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_EQ(m_app->MainFrame(), nullptr);
}

// The extension already settles the edition, so the single dialog seen is the error report. Only
// the start of its text is compared, as more may follow the line break.
TEST_F(StartupTest, AMissingDefinitionIsReportedAndEndsTheProgram)
{
    QTemporaryDir empty;
    SetProgramDefinitionSearchPath(empty.path().toStdString());
    const QString path = WriteJob(Edition::BAS, QStringLiteral("obra.e73"), 3);
    ModalDriver driver;
    driver.Then(uitest::Accept);
    EXPECT_FALSE(Start({path}));
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_TRUE(driver.Texts()[0].startsWith(QStringLiteral(
        "No existe el archivo de configuración del programa, o el archivo no es correcto. \n")));
}

// The file is never written. Unlike a missing definition, this leaves the program running, with a
// window and a closed document.
TEST_F(StartupTest, AJobThatCannotBeOpenedIsReportedAndStartUpGoesOn)
{
    ModalDriver driver;
    driver.Then(uitest::Accept);
    EXPECT_TRUE(Start({m_folder.filePath(QStringLiteral("falta.e73"))}));
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_TRUE(driver.Texts()[0].startsWith(QStringLiteral("No se puede abrir el archivo ")));
    EXPECT_FALSE(Frame().Document()->IsOpen());
}

TEST_F(StartupTest, WithoutSettingsTheDefaultsApply)
{
    ModalDriver driver;
    driver.Then(uitest::Accept);
    ASSERT_TRUE(Start({}));
    const Settings& s = AppSettings();
    EXPECT_EQ(s.MainWindow(), (ScreenRect{0, 0, 640, 480}));
    EXPECT_EQ(s.ComMode(), 1);
    EXPECT_EQ(s.ComPort(), 1);
    EXPECT_EQ(s.StopBits(), 1);
    EXPECT_EQ(s.TapiDevice(), 0);
    EXPECT_EQ(s.TapiAddress(), "");
    EXPECT_EQ(s.Equipment(), 1);
    EXPECT_EQ(s.ConfWndTopX(), 43);
    EXPECT_EQ(s.ConfWndTopY(), 22);
    ExpectDefaultPlace();
    // The communication layer got the stored equipment and the serial port of the settings.
    ASSERT_NE(m_app->Communication(), nullptr);
    EXPECT_NE(m_app->Communication()->Puerto(), nullptr);
}

TEST_F(StartupTest, TheStoredRectanglePlacesTheWindowAndIsWrittenBack)
{
    {
        QSettings settings(QStringLiteral("Tarvelo"), QStringLiteral("vtx73"));
        settings.setValue(QStringLiteral("Settings/MainWndTopX"), 20);
        settings.setValue(QStringLiteral("Settings/MainWndTopY"), 30);
        settings.setValue(QStringLiteral("Settings/MainWndBottomX"), 520);
        settings.setValue(QStringLiteral("Settings/MainWndBottomY"), 430);
        // The value for a maximised window, stored to show that the next start ignores it.
        settings.setValue(QStringLiteral("Settings/CmdShow"), 3);
    }
    ModalDriver driver;
    driver.Then(uitest::Accept);
    ASSERT_TRUE(Start({}));
    // The rectangle is the frame's, title and border included.
    EXPECT_EQ(Frame().frameGeometry(), QRect(20, 30, 500, 400));
    // The last run's maximised state is not taken over.
    EXPECT_FALSE(Frame().isMaximized());
    // Moved and made larger, as the user would.
    Frame().move(25, 35);
    // The frame grows from 500 x 400 to 600 x 420. With its top at 35, the bottom edge to be
    // stored is 35 + 420 = 455.
    Frame().resize(Frame().size() + QSize(100, 20));
    m_app->ExitInstance();
    QSettings settings(QStringLiteral("Tarvelo"), QStringLiteral("vtx73"));
    EXPECT_EQ(settings.value(QStringLiteral("Settings/MainWndTopX")).toInt(), 25);
    EXPECT_EQ(settings.value(QStringLiteral("Settings/MainWndBottomY")).toInt(), 455);
    // The test never stored these two keys, so their values show that leaving the program writes
    // the defaults too, not just the window's place.
    EXPECT_EQ(settings.value(QStringLiteral("Settings/COM")).toInt(), 1);
    EXPECT_EQ(settings.value(QStringLiteral("Settings/Equipo")).toInt(), 1);
}

// Repeated runs would reveal a window that creeps, for instance when the title's height or the
// last pixel is counted on one side of saving and restoring only.
TEST_F(StartupTest, TheWindowKeepsItsPlaceAndSizeFromRunToRun)
{
    const QRect stored(40, 50, 600, 450);
    StoreMainWindow(stored);
    for (int run = 0; run < 3; ++run) {
        SCOPED_TRACE(run);
        ModalDriver driver;
        driver.Then(uitest::Accept);
        ASSERT_TRUE(Start({}));
        EXPECT_EQ(Frame().frameGeometry(), stored);
        m_app.reset();
        EXPECT_EQ(StoredMainWindow(), stored);
    }
}

// The top left corner is on the screen, but the width is 100000 - 100 = 99900. Checking the corner
// alone would let this through; the whole rectangle is replaced, not trimmed.
TEST_F(StartupTest, AStoredRectangleOutsideTheDesktopFallsBack)
{
    {
        QSettings settings(QStringLiteral("Tarvelo"), QStringLiteral("vtx73"));
        settings.setValue(QStringLiteral("Settings/MainWndTopX"), 100);
        settings.setValue(QStringLiteral("Settings/MainWndTopY"), 100);
        settings.setValue(QStringLiteral("Settings/MainWndBottomX"), 100000);
        settings.setValue(QStringLiteral("Settings/MainWndBottomY"), 400);
    }
    ModalDriver driver;
    driver.Then(uitest::Accept);
    ASSERT_TRUE(Start({}));
    ExpectDefaultPlace();
}

TEST_F(StartupTest, AboutBoxShowsTheVersionsAndDates)
{
    const QString path = WriteJob(Edition::BAS, QStringLiteral("obra.e73"), 1);
    ASSERT_TRUE(Start({path}));
    ModalDriver driver;
    QStringList texts;
    // An ASSERT in here leaves only the handler, not the test. The check for six texts after the
    // command stops the test if the handler gave up early.
    driver.Then([&texts](QDialog* d) {
        auto* about = qobject_cast<AboutDialog*>(d);
        ASSERT_NE(about, nullptr);
        texts << about->windowTitle() << about->ProductLine()->text() << about->ProgramVersion()->text()
              << about->DefinitionVersion()->text() << about->DefinitionDate()->text()
              << about->ProgramDate()->text();
        // Escape does not close it; "Aceptar" does.
        about->reject();
        EXPECT_TRUE(about->isVisible());
        about->accept();
    });
    Frame().Dispatch(57664);
    ASSERT_EQ(texts.size(), 6);
    const ProgramDefinition& definition = ProgramDefinitionInstance();
    EXPECT_EQ(texts[0].toStdString(), definition.Title());
    EXPECT_EQ(texts[1].toStdString(), definition.Title());
    EXPECT_TRUE(texts[2].startsWith(QStringLiteral("1.0.0.0 "))) << texts[2].toStdString();
    EXPECT_EQ(texts[3].toStdString(), definition.DefinitionVersion());
    EXPECT_EQ(texts[4].toStdString(), definition.DefinitionDate());
    // The date varies from build to build, so only its form is checked.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4}$")).match(texts[5]).hasMatch());
}

} // namespace
