/*
 * Drives the main window through a fixture and checks the menus, toolbar, equipment selector,
 * child frames, status panes and enabled commands it then shows. A typical test prepares a job
 * with NewJob and SetInstallation, sends a command id through Dispatch or calls Frames() directly,
 * and reads the result back from the widgets. Tests that read enabled states usually call
 * UpdateCommandUi first; one test leaves that out on purpose to show that state changes refresh
 * the actions themselves. MainFramePortTest rebuilds the frame around a CComunicaciones, so that
 * fake ports can be installed. A ModalDriver must exist before the command that opens a dialog is
 * dispatched, because it supplies the answer.
 */
#include "MainFrameFixture.h"

#include "comm/CComunicaciones.h"
#include "comm/FakePort.h"
#include "comm/transport/QtEventQueue.h"
#include "support/StringTable.h"
#include "ui/CChildFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CToolBarEx.h"
#include "ui/CommandTable.h"
#include "ui/CommandTarget.h"
#include "ui/ControllerModelDialog.h"
#include "ui/DebugView.h"
#include "ui/QtCommandHost.h"

#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>

#include <set>

namespace {

using uitest::ModalDriver;

// Titles keep the mnemonic ampersand and the order of the bar, so comparing the whole list also
// checks the order.
QStringList MenuTitles(QMenuBar* bar)
{
    QStringList titles;
    for (QAction* action : bar->actions()) {
        titles.append(action->text());
    }
    return titles;
}

// The match is on the full text, ampersand included: "&Ver" is found, "Ver" is not. Returns null
// when no title matches; the callers use the result unchecked, so they must pass a title the bar
// has.
QMenu* Popup(QMenuBar* bar, const QString& title)
{
    for (QAction* action : bar->actions()) {
        if (action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

// Separators give 0. An action that carries no data also gives 0, since toInt() on an empty
// QVariant is 0, so a popup entry without an id looks like a separator here.
std::vector<int> Ids(QMenu* menu)
{
    std::vector<int> ids;
    for (QAction* action : menu->actions()) {
        ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
    }
    return ids;
}

// Goes one level down, so items inside nested popups are not collected. Every top-level action
// must have a menu, because Ids dereferences it. The 0 of the separators can be in the set too.
std::set<int> AllMenuIds(QMenuBar* bar)
{
    std::set<int> ids;
    for (QAction* top : bar->actions()) {
        for (int id : Ids(top->menu())) {
            ids.insert(id);
        }
    }
    return ids;
}

using MainFrameTest = MainFrameFixture;

TEST_F(MainFrameTest, WithoutAJobTheMainMenuHasNoSendAndNoViewMenus)
{
    EXPECT_EQ(m_frame->MenuResource(), 301);
    QMenuBar* bar = m_frame->menuBar();
    EXPECT_EQ(MenuTitles(bar), (QStringList{"&Archivo", "&Ver", "&Comunicaciones", "A&yuda"}));
    const std::set<int> ids = AllMenuIds(bar);
    for (int id : {Cmd::kReceiveVersion, Cmd::kReceiveConfiguration, Cmd::kChangeAccessCode, Cmd::kRecords,
                   Cmd::kClearConfiguration, Cmd::kOptions}) {
        EXPECT_TRUE(ids.count(id)) << id;
    }
    EXPECT_FALSE(ids.count(Cmd::kSendConfiguration));
    EXPECT_FALSE(ids.count(Cmd::kSave));
    // None of the items in this menu may open a submenu: the two view popups belong to the menus
    // of an open job.
    for (QAction* item : Popup(bar, "&Ver")->actions()) {
        EXPECT_EQ(item->menu(), nullptr) << item->text().toStdString();
    }
}

TEST_F(MainFrameTest, WithoutAJobOnlyTheCommandsThatNeedNoneAreEnabled)
{
    m_frame->UpdateCommandUi();
    struct Case
    {
        int id;
        bool enabled;
    };
    // No communication layer here: the device commands have no port.
    const Case cases[] = {{Cmd::kNew, true},
                          {Cmd::kOpen, true},
                          {Cmd::kPrintSetup, true},
                          {Cmd::kExit, true},
                          {Cmd::kOptions, true},
                          {Cmd::kAbout, true},
                          {Cmd::kAboutCompany, true},
                          {Cmd::kHelpTopics, true},
                          {Cmd::kToolBar, true},
                          {Cmd::kSave, false},
                          {Cmd::kSaveAs, false},
                          {Cmd::kConfiguration, false},
                          {Cmd::kPrint, false},
                          {Cmd::kReceiveVersion, false},
                          {Cmd::kReceiveConfiguration, false},
                          {Cmd::kSendConfiguration, false},
                          {Cmd::kRecords, false},
                          {Cmd::kClearConfiguration, false},
                          {Cmd::kDial, false},
                          {Cmd::kHangUp, false},
                          {Cmd::kCascade, false}};
    // Action looks a command up by its id, so these states hold whether or not the current menu
    // shows the command. The id is printed on failure to tell the rows apart.
    for (const Case& c : cases) {
        EXPECT_EQ(m_frame->Action(c.id)->isEnabled(), c.enabled) << c.id;
    }
    EXPECT_TRUE(m_frame->Action(Cmd::kToolBar)->isChecked());
    EXPECT_TRUE(m_frame->Action(Cmd::kStatusBar)->isChecked());
}

TEST_F(MainFrameTest, EveryCommandHasItsTableTextAndShownKey)
{
    // The part after the tab is what the menu shows as the key; it is only text. The shortcuts
    // that really trigger the actions are checked further down.
    EXPECT_EQ(m_frame->Action(Cmd::kNew)->text(), QStringLiteral("&Nuevo\tCtrl+N"));
    EXPECT_EQ(m_frame->Action(Cmd::kOpen)->text(), QStringLiteral("&Abrir...\tCtrl+A"));
    EXPECT_EQ(m_frame->Action(Cmd::kSave)->text(), QStringLiteral("&Guardar\tCtrl+G"));
    EXPECT_EQ(m_frame->Action(Cmd::kPrint)->text(), QStringLiteral("&Imprimir...\tCtrl+P"));
    EXPECT_EQ(m_frame->Action(Cmd::kSelectAll)->text(), QStringLiteral("Seleccionar &todo\tCtrl+T"));
    // The zoom items show their keys; "Ver completa" the first of the keys it shares with the debug window.
    EXPECT_EQ(m_frame->Action(Cmd::kZoomFit)->text(), QStringLiteral("Ver &completa\tCtrl+Alt+I"));
    EXPECT_EQ(m_frame->Action(Cmd::kZoomIn)->text(), QStringLiteral("&Acercar\tNum +"));
    EXPECT_EQ(m_frame->Action(Cmd::kZoomOut)->text(), QStringLiteral("A&lejar\tNum -"));
    EXPECT_EQ(m_frame->Action(Cmd::kDial)->statusTip(),
              QStringLiteral("Se conecta con el controlador por modem"));
    // The accelerators of the table, each on one action of the window.
    std::set<QString> keys;
    // Only actions added to the window itself are listed here. PortableText gives the same key
    // names in every locale, and a keypad key gets the prefix "Num+", so keypad plus reads "Num++"
    // and keypad minus "Num+-".
    for (QAction* action : m_frame->actions()) {
        for (const QKeySequence& key : action->shortcuts()) {
            keys.insert(key.toString(QKeySequence::PortableText));
        }
    }
    for (const char* key : {"Ctrl+A", "Ctrl+C", "Ctrl+G", "Ctrl+Alt+I", "Ctrl+N", "Ctrl+P", "Ctrl+T", "Num++",
                            "Ctrl+Alt+Esc", "F1", "Shift+F1", "F6", "Shift+F6", "Ctrl+Ins", "Num+-"}) {
        EXPECT_TRUE(keys.count(QString::fromLatin1(key))) << key;
    }
}

TEST_F(MainFrameTest, ToolBarHoldsItsButtonsInOrderWithTheSelector)
{
    std::vector<int> ids;
    for (QAction* action : m_frame->ToolBar()->actions()) {
        ids.push_back(action->isSeparator() ? 0 : action->data().toInt());
    }
    // The zeros are separators, so the list fixes the grouping of the buttons as well as their
    // order.
    const std::vector<int> expected = {57600, 57601, 57603, 0,     57607, 0,     33111, 0, 33130, 33128,
                                       33101, 33106, 33102, 33104, 0,     33151, 33152, 0, 57671, 57669};
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(m_frame->EquipmentLabel()->text(), QStringLiteral("Equipo:"));
    QComboBox* selector = m_frame->EquipmentSelector();
    EXPECT_FALSE(selector->isEditable());
    EXPECT_EQ(selector->maxVisibleItems(), 8);
    EXPECT_EQ(selector->font().pointSize(), 7);
    // At start every controller is listed, and the stored equipment (car 1) is selected.
    ASSERT_EQ(selector->count(), 7);
    // One coordinator and six cars make the seven entries. In this full list the index equals the
    // equipment number: 0 is the coordinator, 6 is car 6.
    EXPECT_EQ(selector->itemText(0), QStringLiteral("Coordinador"));
    EXPECT_EQ(selector->itemText(6), QStringLiteral("Controlador de cabina 6"));
    EXPECT_EQ(selector->currentData().toInt(), 1);
}

TEST_F(MainFrameTest, ChoosingAnEquipmentStoresIt)
{
    QComboBox* selector = m_frame->EquipmentSelector();
    selector->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the test emits it by hand to stand for the click.
    emit selector->activated(0);
    EXPECT_EQ(AppSettings().Equipment(), 0);
    selector->setCurrentIndex(4);
    emit selector->activated(4);
    EXPECT_EQ(AppSettings().Equipment(), 4);
}

TEST_F(MainFrameTest, SelectorWithoutTheSelectedEquipmentHasNoSelection)
{
    // Equipment 0 is the coordinator, and the list below is filled without one for two cars. It
    // holds only equipment 1 and 2, so nothing matches and the index must be -1 rather than fall
    // back to the first entry.
    AppSettings().SetEquipment(0);
    m_frame->Frames().FillEquipmentSelector(false, 2);
    EXPECT_EQ(m_frame->EquipmentSelector()->count(), 2);
    EXPECT_EQ(m_frame->EquipmentSelector()->currentIndex(), -1);
}

TEST_F(MainFrameTest, JobMenusPlaceTheViewPopupsFirstInVer)
{
    NewJob(3);
    EXPECT_EQ(m_frame->MenuResource(), 302);
    QMenuBar* bar = m_frame->menuBar();
    EXPECT_EQ(MenuTitles(bar),
              (QStringList{"&Archivo", "&Edición", "&Ver", "&Comunicaciones", "Ve&ntana", "A&yuda"}));
    QMenu* view = Popup(bar, "&Ver");
    // Stops the test before the fixed indexes below could run past the end of the list.
    ASSERT_GE(view->actions().size(), 4);
    EXPECT_EQ(view->actions()[0]->menu(), m_frame->ConfigViewsMenu());
    EXPECT_EQ(view->actions()[1]->menu(), m_frame->LabelViewsMenu());
    EXPECT_TRUE(view->actions()[2]->isSeparator());
    EXPECT_EQ(view->actions()[3]->data().toInt(), Cmd::kToolBar);
    EXPECT_EQ(m_frame->ConfigViewsMenu()->title(), QStringLiteral("Con&figuración de"));
    EXPECT_EQ(m_frame->LabelViewsMenu()->title(), QStringLiteral("E&tiqueta de"));
    EXPECT_TRUE(AllMenuIds(bar).count(Cmd::kSendConfiguration));
    m_frame->UpdateCommandUi();
    // Saving under a new name needs only an open job, while plain saving also needs a modified
    // one; setting the flag below switches the second on.
    EXPECT_TRUE(m_frame->Action(Cmd::kSaveAs)->isEnabled());
    EXPECT_FALSE(m_frame->Action(Cmd::kSave)->isEnabled()); // nothing changed yet
    Doc().Document().SetModifiedFlag(true);
    m_frame->UpdateCommandUi();
    EXPECT_TRUE(m_frame->Action(Cmd::kSave)->isEnabled());
}

TEST_F(MainFrameTest, ViewMenusFollowTheInstallation)
{
    // Ids are fixed per view. Configuration of car n is 33001 + n, so car 6 is 33007; the label of
    // car n is 33009 + n, so car 1 is 33010. With six cars there are 1 + 6 configuration entries
    // and 1 + 1 + 6 label entries.
    m_frame->RebuildViewMenus(6, true, true);
    std::vector<std::pair<int, QString>> config, labels;
    for (QAction* a : m_frame->ConfigViewsMenu()->actions()) {
        config.emplace_back(a->data().toInt(), a->text());
    }
    for (QAction* a : m_frame->LabelViewsMenu()->actions()) {
        labels.emplace_back(a->data().toInt(), a->text());
    }
    ASSERT_EQ(config.size(), 7u);
    EXPECT_EQ(config[0], std::make_pair(33001, QStringLiteral("&Coordinador")));
    EXPECT_EQ(config[6], std::make_pair(33007, QStringLiteral("Cabina &6")));
    ASSERT_EQ(labels.size(), 8u);
    EXPECT_EQ(labels[0], std::make_pair(33008, QStringLiteral("&Coordinador")));
    EXPECT_EQ(labels[1], std::make_pair(33009, QStringLiteral("&Externas")));
    EXPECT_EQ(labels[2], std::make_pair(33010, QStringLiteral("Cabina &1")));

    // With both flags off, the coordinator and external entries vanish but the car ids do not
    // shift: the first configuration entry is still 33002 for car 1, and the second label entry
    // 33011 for car 2.
    m_frame->RebuildViewMenus(2, false, false);
    ASSERT_EQ(m_frame->ConfigViewsMenu()->actions().size(), 2);
    EXPECT_EQ(m_frame->ConfigViewsMenu()->actions()[0]->data().toInt(), 33002);
    ASSERT_EQ(m_frame->LabelViewsMenu()->actions().size(), 2);
    EXPECT_EQ(m_frame->LabelViewsMenu()->actions()[1]->data().toInt(), 33011);
}

TEST_F(MainFrameTest, SelectorListsEveryControllerAgainAfterTheDiagramCloses)
{
    NewJob(1);
    SetInstallation(2, false, false);
    // The job counts as unmodified when its last view is closed below.
    Doc().Document().SetModifiedFlag(false);
    m_frame->Frames().FillEquipmentSelector(Doc().WithCoordinator(), Doc().CarCount());
    EXPECT_EQ(m_frame->EquipmentSelector()->count(), 2);

    // The diagram is the only view of this job, so closing it closes the job as well, and the
    // selector goes from the two cars back to all seven entries.
    m_frame->Frames().FindFrame(Cmd::kDiagramView)->close();
    EXPECT_EQ(m_frame->Frames().FindFrame(Cmd::kDiagramView), nullptr);
    EXPECT_EQ(m_frame->EquipmentSelector()->count(), 7);
    // The job went with its last view.
    EXPECT_FALSE(Doc().IsOpen());
    EXPECT_EQ(m_frame->MenuResource(), 301);
}

// Returns the shown texts in list order, so a comparison catches leftover, missing and misplaced
// entries, which a bare count would not.
QStringList SelectorItems(const QComboBox* selector)
{
    QStringList items;
    for (int i = 0; i < selector->count(); ++i) {
        items.append(selector->itemText(i));
    }
    return items;
}

TEST_F(MainFrameTest, OpeningAJobWhileAnotherIsOpenListsTheOpenedJobsControllers)
{
    // A job of two cars without a coordinator, stored.
    NewJob(8);
    SetInstallation(2, false, false);
    const QString path = FolderFile(QStringLiteral("dos.e73"));
    ASSERT_TRUE(Doc().Document().SaveTo(path.toStdString()));
    Doc().Document().SetModifiedFlag(false);
    // A new job takes its place, then the stored one is opened over it: the closing views of the
    // replaced job must not leave their list (nor that of every controller) behind.
    NewJob(9);
    // The job being replaced must have a coordinator. Otherwise its list could look like that of
    // the stored job, and a stale selector would go unnoticed.
    ASSERT_TRUE(Doc().WithCoordinator());
    Doc().Document().SetModifiedFlag(false);
    ASSERT_TRUE(m_frame->OpenDocumentFile(path));
    EXPECT_EQ(SelectorItems(m_frame->EquipmentSelector()),
              (QStringList{"Controlador de cabina 1", "Controlador de cabina 2"}));
    // The selected equipment, car 1, exists in the opened job, so the selection must survive the
    // refill.
    EXPECT_EQ(m_frame->EquipmentSelector()->currentData().toInt(), 1);
}

TEST_F(MainFrameTest, ClosingTheDiagramWhileOtherViewsKeepTheJobListsTheJobsControllers)
{
    NewJob(1);
    SetInstallation(2, false, false);
    // This is 33002, the configuration of car 1. As a second view it keeps the job open once the
    // diagram is closed, so the selector must stay at two cars instead of growing to seven.
    m_frame->Dispatch(Cmd::kFirstConfigView + 1);
    ASSERT_NE(m_frame->Frames().FindFrame(Cmd::kFirstConfigView + 1), nullptr);
    m_frame->Frames().FindFrame(Cmd::kDiagramView)->close();
    ASSERT_TRUE(Doc().IsOpen());
    EXPECT_EQ(m_frame->EquipmentSelector()->count(), 2);
}

TEST_F(MainFrameTest, NewJobListsItsControllersInTheSelector)
{
    NewJob(1);
    // The expected count comes from the job itself, so the test does not depend on which
    // installation a new job starts with.
    EXPECT_EQ(m_frame->EquipmentSelector()->count(), (Doc().WithCoordinator() ? 1 : 0) + Doc().CarCount());
}

TEST_F(MainFrameTest, CarLabelOpenedTwiceAsksTheModelOnce)
{
    NewJob(1);
    SetInstallation(3, true, false);
    {
        ModalDriver driver;
        // Answers the one dialog expected: it checks that model 2 is preselected and then picks
        // another, so that the value found later in the frame can only come from this choice.
        driver.Then([](QDialog* d) {
            auto* dialog = static_cast<ControllerModelDialog*>(d);
            EXPECT_EQ(dialog->SelectedModel(), 2);
            // findData searches by the model number stored in each entry, not by its position in
            // the list.
            dialog->List()->setCurrentIndex(dialog->List()->findData(4));
            d->accept();
        });
        m_frame->Dispatch(33011);
        m_frame->Dispatch(Cmd::kFirstConfigView); // another view in between
        // The second request for the same label must bring back the existing frame with its model;
        // a second dialog would raise Seen() to 2.
        m_frame->Dispatch(33011);
        EXPECT_EQ(driver.Seen(), 1);
        EXPECT_EQ(driver.Unexpected(), 0);
    }
    CChildFrame* label = m_frame->Frames().FindFrame(33011);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->HasModel());
    EXPECT_EQ(label->Model(), 4);
    EXPECT_EQ(label->windowTitle(), QStringLiteral("Etiqueta del controlador de la cabina 2"));
    EXPECT_EQ(m_frame->Frames().ActiveFrame(), label);
    EXPECT_EQ(m_frame->MenuResource(), 304);
    // The three frames are the diagram, the label of car 2 and the coordinator configuration.
    EXPECT_EQ(m_frame->Frames().JobFrames().size(), 3u);
    m_frame->UpdateCommandUi();
    // Looks through both view popups. An id that is in neither gives false, the same as an
    // unchecked entry.
    auto checked = [this](int id) {
        for (QAction* a : m_frame->LabelViewsMenu()->actions() + m_frame->ConfigViewsMenu()->actions()) {
            if (a->data().toInt() == id) {
                return a->isChecked();
            }
        }
        return false;
    };
    EXPECT_TRUE(checked(33011));
    // The check mark follows the open frames, not only the active one: 33001 is checked although
    // the label 33011 is in front, while 33010 was never opened.
    EXPECT_TRUE(checked(33001));
    EXPECT_FALSE(checked(33010));
}

TEST_F(MainFrameTest, CancellingTheModelOpensNoLabel)
{
    NewJob(1);
    ModalDriver driver;
    driver.Then(uitest::Reject);
    m_frame->Dispatch(33010);
    // The dialog did appear and was rejected, so the missing frame is the result of the cancel and
    // not of a command that never ran.
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_EQ(m_frame->Frames().FindFrame(33010), nullptr);
}

TEST_F(MainFrameTest, CoordinatorAndReportViewsAskNoModel)
{
    NewJob(1);
    SetInstallation(3, true, true);
    ModalDriver driver;
    // These are the coordinator configuration, the coordinator label, the external label and the
    // configuration of car 3 (33001 + 3). No answer is queued in the driver, and none may be
    // needed.
    for (int id : {33001, 33008, 33009, 33004}) {
        m_frame->Dispatch(id);
        CChildFrame* frame = m_frame->Frames().FindFrame(id);
        ASSERT_NE(frame, nullptr) << id;
        EXPECT_FALSE(frame->HasModel());
        EXPECT_NE(frame->View(), nullptr);
    }
    EXPECT_EQ(driver.Seen(), 0);
    EXPECT_EQ(m_frame->Frames().FindFrame(33004)->windowTitle(),
              QStringLiteral("Configuración particular de la cabina 3"));
    // The menu follows the active frame, here the configuration dispatched last. A label view
    // brings 304 instead, and the diagram 302.
    EXPECT_EQ(m_frame->MenuResource(), 303);
}

TEST_F(MainFrameTest, ZoomPaneIsClearedWhenTheLabelViewIsLeft)
{
    NewJob(1);
    SetInstallation(3, true, false);
    m_frame->Dispatch(33008);
    CChildFrame* label = m_frame->Frames().FindFrame(33008);
    ASSERT_NE(label, nullptr);
    CPaneStatusBar* bar = m_frame->PaneStatusBar();
    // Panes are read by position, so the id has to be turned into an index first.
    const int zoom = bar->CommandToIndex(Pane::kZoom);
    // The active label view writes its zoom (whatever view stands for it).
    m_frame->SetPaneTextById(Pane::kZoom, QStringLiteral("150%"));
    EXPECT_EQ(bar->PaneText(zoom), QStringLiteral("150%"));
    // Activating the diagram is the only step between the two readings, so the change of active
    // view itself must blank the pane.
    m_frame->MdiArea()->setActiveSubWindow(m_frame->Frames().FindFrame(Cmd::kDiagramView));
    EXPECT_EQ(m_frame->Frames().ActiveFrame()->ViewCommandId(), Cmd::kDiagramView);
    EXPECT_EQ(bar->PaneText(zoom), QString());
}

TEST_F(MainFrameTest, TheDebugKeysFitTheLabelWhenALabelViewIsActive)
{
    NewJob(1);
    SetInstallation(3, true, true);
    m_frame->Dispatch(33009);
    ASSERT_EQ(m_frame->Frames().ActiveFrame()->ViewCommandId(), 33009);
    auto* target = dynamic_cast<CommandTarget*>(m_frame->Frames().ActiveFrame()->View());
    // The cast gives null for a view that takes no commands, and value_or(false) covers a target
    // that gives no answer for this one. In both cases the test is skipped, as the shared key has
    // nothing to act on.
    if (!target || !target->IsCommandEnabled(Cmd::kZoomFit).value_or(false)) {
        GTEST_SKIP() << "the label view does not take \"Ver completa\"";
    }
    // The same command is sent twice with a different view in front: with the label active no
    // debug frame may appear, with the diagram active it must open.
    m_frame->Dispatch(Cmd::kDebugWindow);
    EXPECT_EQ(m_frame->Frames().FindFrame(CChildFrame::kDebugFrame), nullptr);
    m_frame->MdiArea()->setActiveSubWindow(m_frame->Frames().FindFrame(Cmd::kDiagramView));
    m_frame->Dispatch(Cmd::kDebugWindow);
    EXPECT_NE(m_frame->Frames().FindFrame(CChildFrame::kDebugFrame), nullptr);
}

TEST_F(MainFrameTest, DebugWindowOpensOnceAndComesForward)
{
    m_frame->Dispatch(Cmd::kDebugWindow);
    CChildFrame* debug = m_frame->Frames().FindFrame(CChildFrame::kDebugFrame);
    ASSERT_NE(debug, nullptr);
    EXPECT_NE(qobject_cast<DebugView*>(debug->View()), nullptr);
    EXPECT_TRUE(debug->windowTitle().startsWith(QStringLiteral("Debug")));
    EXPECT_EQ(m_frame->MenuResource(), 130);
    // The debug frame exists without a job and is not counted among the job frames.
    EXPECT_TRUE(m_frame->Frames().JobFrames().empty());
    NewJob(2);
    m_frame->Dispatch(Cmd::kDebugWindow);
    EXPECT_EQ(m_frame->Frames().FindFrame(CChildFrame::kDebugFrame), debug);
    EXPECT_EQ(m_frame->Frames().ActiveFrame(), debug);
    // Two subwindows, the diagram and the debug frame: the second dispatch activated the existing
    // one instead of adding another.
    EXPECT_EQ(m_frame->MdiArea()->subWindowList().size(), 2);
}

TEST_F(MainFrameTest, WithoutAPortTheLinePanesAreBlank)
{
    m_frame->UpdateCommandUi();
    CPaneStatusBar* bar = m_frame->PaneStatusBar();
    for (int id : {Pane::kAccess, Pane::kTx, Pane::kRx}) {
        EXPECT_EQ(bar->PaneImage(bar->CommandToIndex(id)), QString()) << id;
    }
    // Activity alone must not light the pane; without an open port it stays blank.
    m_frame->Comm().SetTxIndicator(true);
    EXPECT_EQ(bar->PaneImage(bar->CommandToIndex(Pane::kTx)), QString());
    EXPECT_EQ(bar->PaneText(bar->CommandToIndex(Pane::kZoom)), QString());
    EXPECT_EQ(bar->PaneCount(), 5);
}

// Replaces the frame of the base fixture with one connected to a communication layer. SetUp leaves
// that layer without a port, and each test installs what it needs.
class MainFramePortTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        // Must be set before the layer and the frame are built, or a port from the settings could
        // already be there when the test starts.
        AppSettings().SetComMode(0); // no port from the settings: the test installs its own
        m_comm = std::make_unique<CComunicaciones>(m_queue, m_host);
        m_frame = MakeFrame(m_comm.get());
    }
    // The frame was given a raw pointer to m_comm and is a member of the base class, which is
    // destroyed after the members below. It has to be released here, while m_comm is still alive.
    void TearDown() override { m_frame.reset(); }

    // The queue and the host are declared before m_comm, which is built on them. Members are
    // destroyed in reverse order, so both outlive it.
    QtEventQueue m_queue;
    QtCommandHost m_host;
    std::unique_ptr<CComunicaciones> m_comm;
};

TEST_F(MainFramePortTest, LedsShowWhileThePortIsOpenAndFollowTheActivity)
{
    CPaneStatusBar* bar = m_frame->PaneStatusBar();
    const int tx = bar->CommandToIndex(Pane::kTx);
    const int rx = bar->CommandToIndex(Pane::kRx);
    m_frame->UpdateCommandUi();
    EXPECT_EQ(bar->PaneImage(tx), QString());
    EXPECT_FALSE(m_frame->Action(Cmd::kReceiveVersion)->isEnabled());

    auto port = std::make_unique<FakePort>();
    // Ownership moves to m_comm on the next line. The raw pointer is kept to change the port state
    // later and is valid only while m_comm keeps that port.
    FakePort* fake = port.get();
    m_comm->AsignarPuerto(std::move(port));
    m_frame->UpdateCommandUi();
    EXPECT_EQ(bar->PaneImage(tx), QStringLiteral("led_off"));
    EXPECT_EQ(bar->PaneImage(rx), QStringLiteral("led_off"));
    EXPECT_TRUE(m_frame->Action(Cmd::kReceiveVersion)->isEnabled());
    EXPECT_FALSE(m_frame->Action(Cmd::kSendConfiguration)->isEnabled()); // no job
    // From here the lamps are read without another UpdateCommandUi: the indicator calls change the
    // pane images directly.
    m_frame->Comm().SetTxIndicator(true);
    EXPECT_EQ(bar->PaneImage(tx), QStringLiteral("led_on"));
    m_frame->Comm().SetTxIndicator(false);
    m_frame->Comm().SetRxIndicator(true);
    EXPECT_EQ(bar->PaneImage(tx), QStringLiteral("led_off"));
    EXPECT_EQ(bar->PaneImage(rx), QStringLiteral("led_on"));

    // A port that reports itself closed: blank again, device commands off.
    fake->open = false;
    m_frame->UpdateCommandUi();
    EXPECT_EQ(bar->PaneImage(rx), QString());
    EXPECT_FALSE(m_frame->Action(Cmd::kReceiveVersion)->isEnabled());
}

// Nothing here asks for an update: each change of state brings the enabled states up to date itself.
TEST_F(MainFramePortTest, EnabledStatesFollowTheChangesWithoutBeingAsked)
{
    QAction* version = m_frame->Action(Cmd::kReceiveVersion);
    QAction* send = m_frame->Action(Cmd::kSendConfiguration);
    QAction* saveAs = m_frame->Action(Cmd::kSaveAs);
    QAction* print = m_frame->Action(Cmd::kPrint);
    EXPECT_FALSE(version->isEnabled());

    // The port.
    m_frame->Comm().InstallPort(std::make_unique<FakePort>());
    EXPECT_TRUE(version->isEnabled());
    // Sending needs a job as well as a port, so it stays off until the job exists.
    EXPECT_FALSE(send->isEnabled());
    m_frame->Comm().InstallPort(nullptr);
    EXPECT_FALSE(version->isEnabled());
    m_frame->Comm().InstallPort(std::make_unique<FakePort>());

    // The document: a job, then its views.
    Doc().NewJob(3);
    EXPECT_TRUE(saveAs->isEnabled());
    EXPECT_TRUE(send->isEnabled());
    m_frame->Frames().ShowNewJob();
    EXPECT_FALSE(print->isEnabled()); // the diagram does not print
    m_frame->Frames().OnControllerView(Cmd::kFirstConfigView);
    EXPECT_TRUE(print->isEnabled()); // the report does
    m_frame->MdiArea()->setActiveSubWindow(m_frame->Frames().FindFrame(Cmd::kDiagramView));
    EXPECT_FALSE(print->isEnabled());

    // The selector: without the addressed equipment the device commands are off.
    m_comm->SeleccionarControlador(5);
    m_frame->Frames().FillEquipmentSelector(false, 2);
    EXPECT_FALSE(send->isEnabled());
    EXPECT_FALSE(version->isEnabled());
    QComboBox* selector = m_frame->EquipmentSelector();
    // Index 1 is car 2, as the list has no coordinator. The emitted signal stands for the choice
    // of the user, which gives the commands an addressee again.
    selector->setCurrentIndex(1);
    emit selector->activated(1);
    EXPECT_TRUE(version->isEnabled());

    // The job closed with its last view.
    Doc().Close();
    EXPECT_FALSE(saveAs->isEnabled());
    EXPECT_FALSE(send->isEnabled());
}

TEST_F(MainFramePortTest, DeviceCommandsNeedASelectedEquipment)
{
    m_comm->AsignarPuerto(std::make_unique<FakePort>());
    NewJob(1);
    m_frame->UpdateCommandUi();
    // Port, job and selection are all present here, so the loss of the selection alone explains
    // the disabled commands below.
    EXPECT_TRUE(m_frame->Action(Cmd::kSendConfiguration)->isEnabled());
    m_comm->SeleccionarControlador(5);
    m_frame->Frames().FillEquipmentSelector(false, 2);
    m_frame->UpdateCommandUi();
    EXPECT_FALSE(m_frame->Action(Cmd::kSendConfiguration)->isEnabled());
    EXPECT_FALSE(m_frame->Action(Cmd::kReceiveConfiguration)->isEnabled());
}

TEST_F(MainFramePortTest, AccessPaneShowsTheKeyWhenGrantedAndTheLockAfterFourRefusals)
{
    CPaneStatusBar* bar = m_frame->PaneStatusBar();
    const int access = bar->CommandToIndex(Pane::kAccess);
    m_frame->UpdateCommandUi();
    EXPECT_EQ(bar->PaneImage(access), QString());
    m_comm->Access().Accepted();
    m_frame->UpdateCommandUi();
    EXPECT_EQ(bar->PaneImage(access), QStringLiteral("key"));
    // Three refusals after the grant take the key away but do not lock yet; the fourth one, below,
    // brings the lock.
    for (int i = 0; i < 3; ++i) {
        m_comm->Access().Refused();
    }
    m_frame->UpdateCommandUi();
    EXPECT_EQ(bar->PaneImage(access), QString());
    m_comm->Access().Refused();
    m_frame->UpdateCommandUi();
    EXPECT_EQ(bar->PaneImage(access), QStringLiteral("lock"));
}

TEST_F(MainFramePortTest, TheStoredEquipmentIsToldToTheCommunicationLayer)
{
    AppSettings().SetEquipment(3);
    // The setting is written before this second frame is built, because the frame passes the
    // stored equipment on while it is being created.
    auto frame = MakeFrame(m_comm.get());
    EXPECT_EQ(m_comm->Controlador(), 3);
    EXPECT_EQ(frame->EquipmentSelector()->currentData().toInt(), 3);
    QComboBox* selector = frame->EquipmentSelector();
    // The full list starts with the coordinator, whose equipment number is 0, so the choice must
    // reach the layer as 0.
    selector->setCurrentIndex(0);
    emit selector->activated(0);
    EXPECT_EQ(m_comm->Controlador(), 0);
}

TEST_F(MainFrameTest, OptionsOpensItsDialog)
{
    NewJob(1);
    // An empty modem list is supplied so that the dialog does not depend on the devices of the
    // machine running the test.
    m_frame->Comm().SetModemLister([] { return std::vector<TapiDevice>{}; });
    ModalDriver driver;
    driver.Then(uitest::Reject);
    m_frame->Dispatch(Cmd::kOptions);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Classes()[0], QStringLiteral("OptionsDialog"));
    EXPECT_EQ(driver.Titles()[0], QStringLiteral("Opciones"));
}

TEST_F(MainFrameTest, WindowPositionIsRecordedWhileNormal)
{
    // The frame's rectangle, title and border included, as the next start places it.
    m_frame->move(30, 40);
    m_frame->resize(700, 500);
    // Lets the pending move and resize events reach the window before the geometry and the stored
    // rectangle are compared.
    QApplication::processEvents();
    const QRect frame = m_frame->frameGeometry();
    EXPECT_EQ(frame.topLeft(), QPoint(30, 40));
    // The rectangle is stored as edges, not as a size: with the left edge at 30, the right one is
    // 30 plus the frame width. It is computed by hand because QRect::right() gives one less.
    const ScreenRect recorded{30, 40, 30 + frame.width(), 40 + frame.height()};
    EXPECT_EQ(AppSettings().MainWindow(), recorded);
    m_frame->showMaximized();
    QApplication::processEvents();
    // Maximizing must leave the normal rectangle untouched; only the show state stored on closing
    // tells that the window was maximized.
    EXPECT_EQ(AppSettings().MainWindow(), recorded);
    m_frame->close();
    EXPECT_EQ(AppSettings().CmdShow(), 3);
}

TEST_F(MainFrameTest, TableCommandsAllHaveTheirTexts)
{
    for (const CommandSpec& command : CommandTable()) {
        // A text id of 0 means the command has no entry in the string table. It then needs a
        // fallback text if it has an icon; without an icon it may have neither.
        if (command.textId != 0) {
            EXPECT_TRUE(HasText(command.textId)) << command.id;
        } else {
            EXPECT_TRUE(command.fallbackText || !command.icon) << command.id;
        }
    }
    for (const MenuSpec& menu : MenuTable()) {
        for (const PopupSpec& popup : menu.popups) {
            for (int id : popup.items) {
                // Zero and negative values are not command ids and pass without a lookup. Every
                // positive id must be in the command table, or the menu would name a command that
                // does not exist.
                EXPECT_TRUE(id <= 0 || FindCommand(id)) << menu.resource << " " << id;
            }
        }
    }
}

} // namespace
