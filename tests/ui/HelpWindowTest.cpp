// The help: the manual compiled into the program (every link and picture there), the help window at the
// page of each window kind, F1 in the dialogs, and the what's-this mode with its texts.

#include "MainFrameFixture.h"

#include "comm/SerialPortChoice.h"
#include "comm/VersionInfo.h"
#include "model/ErrorReport.h"
#include "ui/CChildFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CToolBarEx.h"
#include "ui/CommandTable.h"
#include "ui/DebugLevelsDialog.h"
#include "ui/ErrorsDialog.h"
#include "ui/HelpTopics.h"
#include "ui/HelpWindow.h"
#include "ui/ManualFiles.h"
#include "ui/WhatsThisTexts.h"
#include "ui/comm/AccessCodeDialog.h"
#include "ui/comm/ChangeAccessCodeDialog.h"
#include "ui/comm/CommOptions.h"
#include "ui/comm/OptionsDialog.h"
#include "ui/comm/VersionResultDialog.h"
#include "ui/sheet/CConfigSheet.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QWhatsThis>
#include <QWindow>

#include <functional>
#include <memory>

namespace {

// The anchors of a Markdown page: one per heading, as the help window names them.
QSet<QString> AnchorsOf(const QString& text)
{
    // A set, so two headings with the same text count as one anchor.
    QSet<QString> anchors;
    // MultilineOption lets "^" and "$" match at each line of the page, not just at the ends of the
    // whole text. The capture leaves out the "#" marks and the spaces after them.
    static const QRegularExpression heading(QStringLiteral("^#+\\s+(.+)$"),
                                            QRegularExpression::MultilineOption);
    for (auto it = heading.globalMatch(text); it.hasNext();) {
        anchors.insert(ManualFiles::HeadingAnchor(it.next().captured(1)));
    }
    return anchors;
}

// The links and pictures of `page` (a Markdown text) that lead nowhere: to a file that `exists` does not
// know, or to an anchor that the target page has no heading for. Links out of the manual are not checked.
QStringList BrokenLinks(const QString& page, const QString& text,
                        const std::function<QString(const QString&)>& read)
{
    QStringList broken;
    // Matches from the "](" on, so it finds links and pictures alike. A target ends at a space or
    // at ")".
    static const QRegularExpression link(QStringLiteral("\\]\\(([^)\\s]+)\\)"));
    // Relative targets are resolved against the page, as a browser would: in "prueba.md",
    // "img/nada.png" becomes "manual:/img/nada.png" and "#otra" becomes "manual:/prueba.md#otra".
    const QUrl base(QStringLiteral("manual:/") + page);
    for (auto it = link.globalMatch(text); it.hasNext();) {
        const QString target = it.next().captured(1);
        const QUrl url = base.resolved(QUrl(target));
        // A target with a scheme of its own, such as https, keeps it through resolved() and so
        // leaves the manual.
        if (url.scheme() != QLatin1String("manual")) {
            continue;
        }
        // Drops the leading slash: "/obra.md" becomes "obra.md", the form in which the manual's
        // files are named.
        const QString path = url.path().mid(1);
        // For an anchor in the page itself the given text is used, so a page that is not part of
        // the manual can be checked too.
        const QString targetText = path == page ? text : read(path);
        // `read` reports a missing file by an empty text. For a picture the text means nothing,
        // only that it is not empty.
        if (targetText.isEmpty()) {
            broken.append(target);
        } else if (url.hasFragment() && !AnchorsOf(targetText).contains(url.fragment())) {
            // The target as written is reported, not the resolved address, so it can be searched
            // for in the page.
            broken.append(target);
        }
    }
    return broken;
}

QString ManualText(const QString& path)
{
    // The pages are UTF-8. A path unknown to the manual has to come out empty here, as BrokenLinks
    // relies on it.
    return QString::fromUtf8(ManualFiles::Data(path));
}

// The page the help window shows, with its anchor when it has one.
QString Shown(HelpWindow& help)
{
    // The page name comes from the help window, the anchor from the browser's address:
    // "comunicaciones.md" and "opciones" give "comunicaciones.md#opciones".
    const QUrl source = help.Browser()->source();
    return source.hasFragment() ? help.CurrentPage() + QLatin1Char('#') + source.fragment()
                                : help.CurrentPage();
}

} // namespace

TEST(ManualTest, EveryLinkAndPictureOfTheManualIsCompiledIn)
{
    const QStringList paths = ManualFiles::Paths();
    ASSERT_TRUE(paths.contains(QStringLiteral("index.md")));
    int pages = 0;
    for (const QString& path : paths) {
        if (!path.endsWith(QLatin1String(".md"))) {
            continue;
        }
        ++pages;
        // Comparing with an empty list, and not just testing for emptiness, makes a failure print
        // the broken targets.
        EXPECT_EQ(BrokenLinks(path, ManualText(path), ManualText), QStringList()) << path.toStdString();
    }
    // Keeps the test from passing on a manual that has lost most of its pages, where the loop
    // would find little to complain about.
    EXPECT_GE(pages, 10);
}

TEST(ManualTest, EveryPictureIsAPngThatLoadsAndEveryPageIsReachableFromTheContents)
{
    // The contents page is where the reader starts, so it counts as linked from the outset.
    QSet<QString> linked{QStringLiteral("index.md")};
    // Stops at "#" to leave just the file: "obra.md#validación" gives "obra.md", and a bare
    // "#otra" gives no match.
    static const QRegularExpression link(QStringLiteral("\\]\\(([^)#\\s]+)"));
    for (const QString& path : ManualFiles::Paths()) {
        if (path.endsWith(QLatin1String(".png"))) {
            // Decodes the picture, so a damaged file fails as well as an empty one.
            EXPECT_FALSE(QImage::fromData(ManualFiles::Data(path)).isNull()) << path.toStdString();
        } else {
            for (auto it = link.globalMatch(ManualText(path)); it.hasNext();) {
                linked.insert(it.next().captured(1));
            }
        }
    }
    // A second pass, because a file may be linked from a page that comes later in the list. Each
    // file, picture or page, must be the target of a link in some page.
    for (const QString& path : ManualFiles::Paths()) {
        EXPECT_TRUE(linked.contains(path)) << path.toStdString() << " is not linked from any page";
    }
}

TEST(ManualTest, TheLinkCheckFindsAMissingPageAPictureAndAnAnchor)
{
    // A made-up page with two good links, one that leaves the manual and four broken ones. It
    // checks the checker: a BrokenLinks that found nothing would let the manual's own test pass.
    const QString page =
        QStringLiteral("# Prueba\n\n## Código de acceso\n\n"
                       "[bien](#código-de-acceso) [bien](obra.md#validación) [afuera](https://x.y/z) "
                       "[falta](nada.md) ![falta](img/nada.png) [ancla](obra.md#no-existe) "
                       "[ancla](#otra)\n");
    // The order matters too: broken targets are listed as they appear in the text.
    EXPECT_EQ(BrokenLinks(QStringLiteral("prueba.md"), page, ManualText),
              QStringList({QStringLiteral("nada.md"), QStringLiteral("img/nada.png"),
                           QStringLiteral("obra.md#no-existe"), QStringLiteral("#otra")}));
}

TEST(ManualTest, HeadingAnchorsAreNamedAsMarkdownViewersNameThem)
{
    // The four cases together fix the rules: lower case, spaces turned into hyphens, accents kept,
    // punctuation dropped and outer spaces trimmed.
    EXPECT_EQ(ManualFiles::HeadingAnchor(QStringLiteral("Código de acceso")),
              QStringLiteral("código-de-acceso"));
    EXPECT_EQ(ManualFiles::HeadingAnchor(QStringLiteral("¿Qué es esto?")), QStringLiteral("qué-es-esto"));
    EXPECT_EQ(ManualFiles::HeadingAnchor(QStringLiteral(" Teclas y atajos ")),
              QStringLiteral("teclas-y-atajos"));
    EXPECT_EQ(ManualFiles::HeadingAnchor(QStringLiteral("vtx73ctl: obras")),
              QStringLiteral("vtx73ctl-obras"));
}

TEST(ManualTest, EveryPageTheHelpOpensExists)
{
    // The list ends with 0, which is no view's command, so PageOfView must have a page to offer
    // for that as well.
    for (int id : {Cmd::kDiagramView, 33001, 33007, 33008, 33015, CChildFrame::kDebugFrame, 0}) {
        EXPECT_FALSE(ManualText(HelpTopics::PageOfView(id)).isEmpty()) << id;
    }
    for (const char* page :
         {HelpTopics::kStart, HelpTopics::kCommandLine, HelpTopics::kKeys, HelpTopics::kEvents}) {
        EXPECT_TRUE(ManualFiles::Exists(QString::fromLatin1(page))) << page;
    }
}

class HelpWindowTest : public MainFrameFixture
{
protected:
    // Asks the main window each time, so the tests use the help window that its commands open.
    HelpWindow& Help() { return m_frame->Help(); }
};

TEST_F(HelpWindowTest, WithoutAJobF1OpensTheContents)
{
    m_frame->Dispatch(Cmd::kHelp);
    EXPECT_TRUE(Help().isVisible());
    EXPECT_EQ(Help().CurrentPage(), QStringLiteral("index.md"));
    EXPECT_FALSE(Help().Browser()->toPlainText().isEmpty());
}

TEST_F(HelpWindowTest, F1OpensThePageOfTheActiveView)
{
    NewJob(5);
    SetInstallation(2, true, true);
    struct Case
    {
        int command; // opens the view
        const char* page;
    };
    // The order counts: each row starts from the views left open by the rows before it, and the
    // last one needs a report to be active. Command 0 sends nothing, so the first row sees the
    // diagram that NewJob opened.
    const Case cases[] = {
        {0, "obra.md"},                       // the diagram a new job opens
        {33002, "reporte.md"},                // the first car's report
        {33008, "etiquetas.md"},              // the coordinator's label
        {33009, "etiquetas.md"},              // the external calls' label
        {33001, "reporte.md"},                // the coordinator's report
        {Cmd::kDebugWindow, "depuracion.md"}, // a report is active: the accelerator opens the debug window
    };
    for (const Case& c : cases) {
        if (c.command != 0) {
            m_frame->Dispatch(c.command);
        }
        m_frame->Dispatch(Cmd::kHelp);
        EXPECT_EQ(Help().CurrentPage(), QString::fromLatin1(c.page)) << c.command;
    }
    // "Temas de ayuda" and its toolbar button follow the active view as F1 does.
    m_frame->Dispatch(33002);
    // The help last showed "depuracion.md", so "reporte.md" must come from this command. The label
    // view opened next does the same for the toolbar button.
    m_frame->Dispatch(Cmd::kHelpTopics);
    EXPECT_EQ(Help().CurrentPage(), QStringLiteral("reporte.md"));
    m_frame->Dispatch(33008);
    m_frame->Dispatch(Cmd::kHelpFinder);
    EXPECT_EQ(Help().CurrentPage(), QStringLiteral("etiquetas.md"));
}

TEST_F(HelpWindowTest, TheHelpWindowIsOneAndGoesBackForwardAndHome)
{
    m_frame->Dispatch(Cmd::kHelp);
    // The address is kept to tell later whether the main window still has the same help window.
    HelpWindow* first = &Help();
    // With the contents page already open, these two calls make the history index, reporte,
    // etiquetas. Standing at its end, the window can go back but not forward.
    first->ShowPage(QStringLiteral("reporte.md"));
    first->ShowPage(QStringLiteral("etiquetas.md"));
    EXPECT_TRUE(first->BackAction()->isEnabled());
    EXPECT_FALSE(first->ForwardAction()->isEnabled());

    first->BackAction()->trigger();
    EXPECT_EQ(first->CurrentPage(), QStringLiteral("reporte.md"));
    EXPECT_TRUE(first->ForwardAction()->isEnabled());
    first->ForwardAction()->trigger();
    EXPECT_EQ(first->CurrentPage(), QStringLiteral("etiquetas.md"));
    first->HomeAction()->trigger();
    EXPECT_EQ(first->CurrentPage(), QStringLiteral("index.md"));

    // Closed and asked for again: the same window comes back.
    first->close();
    m_frame->Dispatch(Cmd::kHelp);
    // Closing must hide the window and not delete it, since `first` is still used after the close.
    EXPECT_EQ(&Help(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(HelpWindowTest, ALinkOfTheManualMovesTheBrowserAndItsPicturesLoad)
{
    Help().ShowPage(QStringLiteral("index.md"));
    QTextBrowser* browser = Help().Browser();
    // Emits the browser's signal directly, which saves finding the link's place on the page. The
    // target is relative, as the manual writes it.
    emit browser->anchorClicked(QUrl(QStringLiteral("comunicaciones.md#código-de-acceso")));
    EXPECT_EQ(Shown(Help()), QStringLiteral("comunicaciones.md#código-de-acceso"));
    // The anchored heading is scrolled to: the page does not start at its top.
    EXPECT_GT(browser->verticalScrollBar()->value(), 0);

    const QVariant picture =
        browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("img/opciones.png")));
    EXPECT_FALSE(picture.value<QImage>().isNull());
    // A picture that is not in the manual gives an invalid QVariant, not an empty image.
    EXPECT_FALSE(
        browser->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("img/nada.png"))).isValid());
}

TEST_F(HelpWindowTest, F1InADialogOpensItsPage)
{
    struct Case
    {
        std::function<std::unique_ptr<QDialog>(QWidget*)> make;
        const char* page;
    };
    // Declared before the table because one of the factories holds it by reference.
    const ErrorReport errors;
    const Case cases[] = {
        {[](QWidget* parent) {
             const CommOptions current;
             return std::make_unique<OptionsDialog>(current, SerialPortChoice({}, current.port),
                                                    std::vector<TapiDevice>{}, parent);
         },
         "comunicaciones.md#opciones"},
        {[](QWidget* parent) { return std::make_unique<AccessCodeDialog>(parent); },
         "comunicaciones.md#código-de-acceso"},
        {[](QWidget* parent) { return std::make_unique<ChangeAccessCodeDialog>(parent); },
         "comunicaciones.md#código-de-acceso"},
        {[](QWidget* parent) { return std::make_unique<VersionResultDialog>(VersionInfo{}, parent); },
         "comunicaciones.md#recibir-versión"},
        {[](QWidget* parent) { return std::make_unique<DebugLevelsDialog>(0, parent); }, "depuracion.md"},
        {[&errors](QWidget* parent) { return std::make_unique<ErrorsDialog>(errors, parent); },
         "obra.md#validación"},
    };
    for (const Case& c : cases) {
        // The dialog has the main window as parent but is owned here. Deleting it at the end of
        // the round takes it off the parent's list, so it is not deleted twice.
        std::unique_ptr<QDialog> dialog = c.make(m_frame.get());
        dialog->show();
        // The key goes to the dialog itself, so the dialog has to pass the request on to the help.
        QTest::keyClick(dialog.get(), Qt::Key_F1);
        EXPECT_TRUE(Help().isVisible()) << c.page;
        // fromUtf8 because some of these anchors contain accented letters.
        EXPECT_EQ(Shown(Help()), QString::fromUtf8(c.page));
        // The key went to the help, not to the dialog: it is still open.
        EXPECT_TRUE(dialog->isVisible()) << c.page;
        // Closed so that isVisible() in the next round proves that F1 opened the help again.
        Help().close();
    }
}

TEST_F(HelpWindowTest, TheSheetsHelpButtonOpensItsPageAndTheHelpIsTheModalSheetsCompanion)
{
    NewJob(5);
    uitest::ModalDriver driver;
    QString page;
    bool companion = false;
    // Runs while the modal sheet is open. The results are copied to the outer variables, since the
    // sheet must be closed before Dispatch returns.
    driver.Then([&](QDialog* sheet) {
        QPushButton* help = nullptr;
        // The button is found by its caption, so a change to that text must be made here too.
        for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Ayuda")) {
                help = button;
            }
        }
        ASSERT_NE(help, nullptr);
        help->click();
        page = Help().CurrentPage();
        // A widget has no window handle until its native window exists, hence the test for null
        // before the handle is used.
        companion =
            Help().windowHandle() && Help().windowHandle()->transientParent() == sheet->windowHandle();
        sheet->reject();
    });
    m_frame->Dispatch(Cmd::kConfiguration);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Classes().front(), QStringLiteral("CConfigSheet"));
    EXPECT_EQ(page, QStringLiteral("configuracion.md"));
    // As the sheet's companion the help window is not blocked by the sheet's modality.
    EXPECT_TRUE(companion);
}

// The window's accelerator that carries `key`, or null.
QAction* Accelerator(const CMainFrame& frame, const QKeySequence& key)
{
    // Looks only at the actions added to the main window itself, and returns the first that has
    // the key among its shortcuts.
    for (QAction* action : frame.actions()) {
        if (action->shortcuts().contains(key)) {
            return action;
        }
    }
    return nullptr;
}

TEST_F(HelpWindowTest, ShiftF1EntersWhatsThisModeAndF1OpensTheHelp)
{
    QAction* shiftF1 = Accelerator(*m_frame, QKeySequence(Qt::ShiftModifier | Qt::Key_F1));
    ASSERT_NE(shiftF1, nullptr);
    EXPECT_EQ(shiftF1->shortcutContext(), Qt::WindowShortcut);
    // Triggers the action directly, so the test does not depend on keyboard focus.
    shiftF1->trigger();
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    // The mode belongs to the whole application; left on, it would carry over into the tests that
    // follow.
    QWhatsThis::leaveWhatsThisMode();
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());

    QAction* f1 = Accelerator(*m_frame, QKeySequence(Qt::Key_F1));
    ASSERT_NE(f1, nullptr);
    f1->trigger();
    EXPECT_TRUE(Help().isVisible());
    EXPECT_EQ(Help().CurrentPage(), QStringLiteral("index.md"));
}

TEST_F(HelpWindowTest, EveryToolbarButtonHasAWhatsThisText)
{
    for (int id : ToolBarLayout()) {
        if (id == MenuSlot::kSeparator) {
            continue;
        }
        // The selector and its label are widgets placed on the toolbar, not commands with a
        // QAction, so they are asked for by their own accessors.
        if (id == Cmd::kEquipmentSelector) {
            EXPECT_FALSE(m_frame->EquipmentSelector()->whatsThis().isEmpty());
        } else if (id == Cmd::kEquipmentLabel) {
            EXPECT_FALSE(m_frame->EquipmentLabel()->whatsThis().isEmpty());
        } else {
            QAction* action = m_frame->Action(id);
            ASSERT_NE(action, nullptr) << id;
            EXPECT_FALSE(action->whatsThis().isEmpty()) << id;
            // The button shows the action's text.
            if (QWidget* button = m_frame->ToolBar()->widgetForAction(action)) {
                // Checked only when the toolbar has a widget for the action; the text of the
                // action itself is tested either way.
                EXPECT_EQ(button->whatsThis(), action->whatsThis()) << id;
            }
        }
    }
}

TEST_F(HelpWindowTest, TheStatusBarsPanesAndTheViewsHaveWhatsThisTexts)
{
    CPaneStatusBar* bar = m_frame->PaneStatusBar();
    EXPECT_FALSE(bar->whatsThis().isEmpty());
    for (int id : {Pane::kZoom, Pane::kAccess, Pane::kTx, Pane::kRx}) {
        // Panes are reached by position, so the command id is turned into an index first.
        QWidget* pane = bar->PaneWidget(bar->CommandToIndex(id));
        ASSERT_NE(pane, nullptr) << id;
        EXPECT_EQ(pane->whatsThis(), WhatsThisTexts::OfPane(id)) << id;
        // Needed beside the comparison above, which two empty texts would also pass.
        EXPECT_FALSE(pane->whatsThis().isEmpty()) << id;
    }
    EXPECT_FALSE(m_frame->MdiArea()->whatsThis().isEmpty());

    NewJob(5);
    // 0 opens nothing and stands for the diagram of the new job. The cast gives the list a single
    // element type, which the loop needs to deduce it.
    for (int id : {0, 33002, 33008, static_cast<int>(Cmd::kDebugWindow)}) {
        if (id != 0) {
            m_frame->Dispatch(id);
        }
        CChildFrame* frame = m_frame->Frames().ActiveFrame();
        ASSERT_NE(frame, nullptr) << id;
        // Asks the frame for its command and does not use `id`, because 0 is not the command of
        // the diagram.
        EXPECT_EQ(frame->View()->whatsThis(), WhatsThisTexts::OfView(frame->ViewCommandId())) << id;
        EXPECT_FALSE(frame->View()->whatsThis().isEmpty()) << id;
    }
}
