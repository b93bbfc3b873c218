/*
 * Builds the application's main window and keeps its menus, toolbar, status bar and window
 * placement in step with the open job. A command id ties the parts together: CreateActions makes
 * an action for each table entry, menus and toolbar look actions up by id, and clicks and keys end
 * in Dispatch. FrameManager looks after the view frames, CommController the communications and
 * CVtxDoc the job; their signals lead back here to UpdateCommandUi, OnDocumentUpdated or
 * RebuildViewMenus. The constructor's steps depend on each other's results, and CreateDocument is
 * a separate later step, so code that uses m_doc outside it must allow for null.
 */
#include "ui/CMainFrame.h"

#include "document/Settings.h"
#include "support/TextFormat.h"
#include "ui/CChildFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CToolBarEx.h"
#include "ui/CVtxDoc.h"
#include "ui/CommController.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/DebugView.h"
#include "ui/FrameManager.h"
#include "ui/HelpKeyFilter.h"
#include "ui/HelpWindow.h"
#include "ui/Icons.h"
#include "ui/UiText.h"
#include "ui/WhatsThisTexts.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kEquipmentText = 35200;      // "Equipo:"
// This name and the one below are never shown from here: CreateToolBar only measures them to size
// the selector.
constexpr int kCoordinatorName = 500;      // "Coordinador"; 500 + N "Controlador de cabina N"
constexpr int kLongestEquipmentName = 506; // "Controlador de cabina 6"
constexpr int kConfigViewsTitle = 35298;   // "Configuración de"
constexpr int kLabelViewsTitle = 35299;    // "Etiqueta de"
constexpr int kSelectorLines = 8;
constexpr int kConfigCoordinatorItem = 35300; // "&Coordinador"
// TextPrintf puts the car number in place of %d, so for car 3 the item reads "Cabina &3" and 3 is
// its mnemonic.
constexpr int kConfigCarItem = 35301;         // "Cabina &%d"
constexpr int kLabelCoordinatorItem = 35310;  // "&Coordinador"
constexpr int kLabelExternalItem = 35311;     // "&Externas"
constexpr int kLabelCarItem = 35312;          // "Cabina &%d"
// The small font of the toolbar's controls.
constexpr const char* kSmallFontFace = "MS Sans Serif";
constexpr int kSmallFontPoints = 7;

bool IsKey(QKeyCombination key)
{
    // Both values mean "no key": Qt::Key_unknown is what a default QKeyCombination holds, and 0 is
    // what a zero-filled one holds. Without this test, unused slots of a command's key array would
    // become shortcuts.
    return key.key() != Qt::Key_unknown && key.key() != Qt::Key(0);
}

// The text of a key beside a menu item; the keys of the numeric keypad as the desktop names them
// ("Num +"), not as Qt spells the modifier ("Num++").
QString ShownKeyText(QKeyCombination key)
{
    // Only the keypad bit is taken off and the other modifiers stay in the text: keypad Plus gives
    // "Num +", and Ctrl with keypad Plus gives "Num Ctrl++".
    if (key.keyboardModifiers().testFlag(Qt::KeypadModifier)) {
        const QKeyCombination plain(key.keyboardModifiers() & ~Qt::KeypadModifier, key.key());
        return QStringLiteral("Num ") + QKeySequence(plain).toString(QKeySequence::PortableText);
    }
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

// The menu text of a command: its table text, and the key shown beside it.
QString CommandMenuText(const CommandSpec& command)
{
    QString text = command.textId != 0 ? TableText(command.textId) : QString::fromUtf8(command.fallbackText);
    // Only the first key is shown, even when the command has several. The tab makes Qt draw the
    // key in the menu's shortcut column; it is plain text here, and the working shortcut belongs
    // to the separate accelerator action made in CreateActions.
    if (command.showKey && IsKey(command.keys[0])) {
        text += QLatin1Char('\t') + ShownKeyText(command.keys[0]);
    }
    return text;
}

// The tool tip and prompt of a command.
QString CommandPrompt(const CommandSpec& command)
{
    if (command.textId != 0) {
        return PlainMenuText(TableText(command.textId));
    }
    return QString::fromUtf8(command.fallbackText ? command.fallbackText : "");
}

} // namespace

// FrameManager is built from *m_mdi and *m_comm, so both members must be declared before m_frames
// in the class: C++ initialises members in declaration order, not in the order written here.
CMainFrame::CMainFrame(CComunicaciones* comm, QWidget* parent)
    : QMainWindow(parent), m_comm(std::make_unique<CommController>(comm, this)), m_mdi(new QMdiArea(this)),
      m_frames(std::make_unique<FrameManager>(*m_mdi, *m_comm, this))
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(Icons::Icon("vtx73"));
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, false);
    setCentralWidget(m_mdi);

    // The order matters from here on. The recent list is loaded before the menus are filled from
    // it, and the actions exist before menus and toolbar ask for them. CreateToolBar sets the
    // selector that the frame manager receives, and the status bar exists before m_comm gets it.
    m_recent.Load();
    CreateActions();
    CreateMenus();
    CreateToolBar();
    m_frames->SetSelector(m_selector);
    m_frames->RefillEquipmentSelector();
    CreateStatusBar();
    m_comm->SetStatusBar(m_statusBar);
    // Connected before the port is created, so that a signal sent during its creation already
    // reaches UpdateCommandUi. It needs m_toolBar, which CreateToolBar has set by now.
    ConnectStateSignals();
    m_comm->CreatePortFromSettings();
    SetMenuResource(Res::kMainFrame);
    UpdateCommandUi();
    WhatsThisTexts::Apply(*this);
    m_helpKeys = new HelpKeyFilter(
        this, [this](QWidget* window) { ShowHelp(window); }, this);
}

CMainFrame::~CMainFrame()
{
    // The views go before the document they show.
    m_frames.reset();
    // Holds the menu made by the last filling of the debug edit popup; it is null if that never
    // happened, and deleting null does nothing.
    delete m_debugEditSource;
}

void CMainFrame::CreateDocument(Edition edition, const ProgramDefinition& definition)
{
    // Only the address is kept, so the caller's definition must outlive this window's use of it.
    m_definition = &definition;
    m_doc = std::make_unique<CVtxDoc>(edition, definition, this);
    m_doc->Document().SetDevice(m_comm->Device());
    // The communications and the frame manager get a plain pointer, while m_doc keeps the
    // ownership. Both must be given the new pointer whenever the document is replaced.
    m_comm->SetDocument(m_doc.get());
    m_frames->SetDocument(m_doc.get());
    connect(m_doc.get(), &CVtxDoc::Updated, this, &CMainFrame::OnDocumentUpdated);
    connect(m_doc.get(), &CVtxDoc::ViewMenusChanged, this, &CMainFrame::RebuildViewMenus);
    connect(m_doc.get(), &CVtxDoc::EquipmentListChanged, m_frames.get(),
            &FrameManager::FillEquipmentSelector);
    connect(m_doc.get(), &CVtxDoc::PathUsed, this, [this](const QString& path) {
        // The list is written out at each use and not at exit, so it survives a run that ends
        // abnormally.
        m_recent.Add(path);
        m_recent.Save();
    });
    // Every save says where the file went: the name alone does not tell the folder.
    connect(m_doc.get(), &CVtxDoc::Saved, this, [this](const QString& path) {
        m_statusBar->showMessage(QStringLiteral("Guardado en %1").arg(QDir::toNativeSeparators(path)));
    });
    // Closing a job takes the same path as changing it, so OnDocumentUpdated must cope with a
    // document that has no open job.
    connect(m_doc.get(), &CVtxDoc::Closed, this, &CMainFrame::OnDocumentUpdated);
}

void CMainFrame::ConnectStateSignals()
{
    // The enabled states and the panes follow what changes them; each change updates them once.
    for (auto signal :
         {&CommController::PortReplaced, &CommController::PortStateChanged, &CommController::CommandStarted,
          &CommController::CommandEnded, &CommController::AccessChanged}) {
        // The loop works because the listed signals share one member-pointer type. A signal with
        // different parameters cannot join the list and needs its own connect.
        connect(m_comm.get(), signal, this, &CMainFrame::UpdateCommandUi);
    }
    // A received configuration that became a new job replaces the views of the old one.
    connect(m_comm.get(), &CommController::NewJobReceived, m_frames.get(), &FrameManager::ShowNewJob);

    connect(m_frames.get(), &FrameManager::ActiveFrameChanged, this, &CMainFrame::OnActiveFrameChanged);
    connect(m_frames.get(), &FrameManager::FramesChanged, this, &CMainFrame::UpdateCommandUi);
    connect(m_frames.get(), &FrameManager::SelectorChanged, this, &CMainFrame::UpdateCommandUi);
    // The toolbar can also be hidden without its menu command, for instance from Qt's own context
    // menu, and the command's check mark has to follow.
    connect(m_toolBar, &QToolBar::visibilityChanged, this, &CMainFrame::UpdateCommandUi);
}

QPrinter& CMainFrame::Printer()

{
    // Made when first needed: looking for printers takes time the start-up should not spend.
    if (!m_printer) {
        // The same printer is returned from then on, so settings made on it last until the window
        // is destroyed.
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_printer;
}

// ---------------------------------------------------------------------------------------------------
// Creation

QAction* CMainFrame::MakeCommandAction(int id, const QString& text, QObject* parent)
{
    // The parent decides the lifetime: actions given the window last as long as it does, while
    // those RebuildViewMenus gives to a popup are deleted when that popup is cleared.
    auto* action = new QAction(text, parent);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { Dispatch(id); });
    return action;
}

void CMainFrame::CreateActions()
{
    for (const CommandSpec& command : CommandTable()) {
        QAction* action = MakeCommandAction(command.id, CommandMenuText(command), this);
        const QString prompt = CommandPrompt(command);
        action->setStatusTip(prompt);
        action->setToolTip(prompt);
        if (command.icon) {
            action->setIcon(Icons::Icon(command.icon));
        }
        // None and FrameOpen are the two rules that do not give a check mark; an action with any
        // other rule is made checkable, since Qt ignores setChecked on an action that is not.
        if (command.check != CheckRule::None && command.check != CheckRule::FrameOpen) {
            action->setCheckable(true);
        }
        m_actions[command.id] = action;

        // The accelerators: actions of the window itself, so they work wherever the focus is in it. A
        // disabled command ignores its keys (Dispatch checks).
        QList<QKeySequence> keys;
        for (QKeyCombination key : command.keys) {
            if (IsKey(key)) {
                keys.append(QKeySequence(key));
            }
        }
        if (!keys.isEmpty()) {
            // The keys sit on a second action and not on the menu's one, so the menu shows the
            // text from CommandMenuText and not Qt's own spelling of the shortcut. Both carry the
            // same id and reach the same Dispatch.
            auto* accelerator = new QAction(this);
            accelerator->setShortcuts(keys);
            accelerator->setShortcutContext(Qt::WindowShortcut);
            accelerator->setData(command.id);
            connect(accelerator, &QAction::triggered, this, [this, id = command.id] { Dispatch(id); });
            // Qt honours a shortcut only once its action has been added to a widget; being a child
            // of the window is not enough.
            addAction(accelerator);
        }
    }
}

void CMainFrame::FillPopup(QMenu* menu, std::span<const int> items)
{
    // QMenu::clear deletes the actions the menu owns (separators, recent files, window entries)
    // and merely detaches the others. The shared command actions belong to the window and the
    // submenus' actions to their submenus, so the same popup can be refilled any number of times.
    menu->clear();
    for (int item : items) {
        switch (item) {
        case MenuSlot::kSeparator:
            menu->addSeparator();
            break;
        case MenuSlot::kRecentFiles: {
            const QStringList& files = m_recent.Files();
            for (int i = 0; i < files.size(); ++i) {
                QAction* action = menu->addAction(m_recent.MenuText(i));
                action->setStatusTip(files[i]);
                // The path is captured by value because the recent list may have changed by the
                // time the item is clicked; an index or a reference into it could then mean
                // another file.
                const QString path = files[i];
                connect(action, &QAction::triggered, this, [this, path] {
                    // An entry is dropped only if opening failed and the file is gone. A file that
                    // exists but could not be opened, or whose opening was cancelled, stays in the
                    // list.
                    if (!OpenDocumentFile(path) && !QFileInfo::exists(path)) {
                        m_recent.Remove(path);
                        m_recent.Save();
                    }
                });
            }
            break;
        }
        case MenuSlot::kConfigViews:
            menu->addMenu(m_configViews);
            break;
        case MenuSlot::kLabelViews:
            menu->addMenu(m_labelViews);
            break;
        case MenuSlot::kWindowList: {
            int number = 1;
            for (QMdiSubWindow* window : m_mdi->subWindowList()) {
                // Hidden windows are left out without using up a number: with three windows and
                // the second hidden, the third is listed as 2 and carries kFirstMdiChild + 1.
                if (window->isHidden() && !window->isMinimized()) {
                    continue;
                }
                QAction* action =
                    menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(window->windowTitle()));
                action->setData(Cmd::kFirstMdiChild + number - 1);
                action->setCheckable(true);
                action->setChecked(window == m_mdi->currentSubWindow());
                // The window may be closed while its item still exists. The QPointer then becomes
                // null and the click does nothing.
                QPointer<QMdiSubWindow> target = window;
                connect(action, &QAction::triggered, this, [this, target] {
                    if (target) {
                        m_mdi->setActiveSubWindow(target);
                    }
                });
                ++number;
            }
            break;
        }
        case MenuSlot::kDebugEditMenu: {
            // The debug window's own edit commands, in the state of the moment.
            CChildFrame* frame = m_frames->FindFrame(CChildFrame::kDebugFrame);
            auto* view = frame ? qobject_cast<DebugView*>(frame->View()) : nullptr;
            // Without an open debug window the popup stays empty, as it was cleared above.
            if (!view) {
                break;
            }
            // The actions shown in the popup belong to this menu, so it must live until the next
            // filling and cannot be deleted right after the loop below.
            delete m_debugEditSource;
            m_debugEditSource = view->CreateEditMenu(this);
            for (QAction* action : m_debugEditSource->actions()) {
                menu->addAction(action);
            }
            break;
        }
        default:
            // Any other value is a command id; one that has no action adds nothing.
            if (QAction* action = Action(item)) {
                menu->addAction(action);
            }
            break;
        }
    }
}

void CMainFrame::CreateMenus()
{
    // The two run-time popups, empty until a job gives them their items.
    m_configViews = new QMenu(TableText(kConfigViewsTitle), this);
    m_labelViews = new QMenu(TableText(kLabelViewsTitle), this);
    for (QMenu* popup : {m_configViews, m_labelViews}) {
        connect(popup, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandUi);
    }

    for (const MenuSpec& spec : MenuTable()) {
        std::vector<QMenu*>& popups = m_menus[spec.resource];
        for (const PopupSpec& popupSpec : spec.popups) {
            auto* popup = new QMenu(QString::fromUtf8(popupSpec.title), this);
            // A span does not own its items, and the lambda below uses it each time the popup
            // opens, so the menu table's arrays must live as long as the window.
            std::span<const int> items = popupSpec.items;
            FillPopup(popup, items);
            connect(popup, &QMenu::aboutToShow, this, [this, popup, items] {
                // Refilled at each opening, so that recent files, open windows and the debug
                // commands are current. The states are updated afterwards, once the new entries
                // are in place.
                FillPopup(popup, items);
                UpdateCommandUi();
            });
            popups.push_back(popup);
        }
    }
}

void CMainFrame::SetMenuResource(int resource)
{
    // Asking for the menu already shown costs nothing, so callers need not check first.
    if (resource == m_menuResource) {
        return;
    }
    m_menuResource = resource;
    QMenuBar* bar = menuBar();
    for (QAction* action : bar->actions()) {
        // Removing an action from the bar does not delete its popup, which stays in m_menus for
        // the next switch. The loop runs over the copy that actions() returns, so removing inside
        // it does not disturb it.
        bar->removeAction(action);
    }
    for (QMenu* popup : m_menus[resource]) {
        bar->addMenu(popup);
    }
}

void CMainFrame::RebuildViewMenus(int carCount, bool hasCoordinator, bool hasExternalCalls)
{
    m_configViews->clear();
    m_labelViews->clear();
    // Clearing the two popups has just deleted these actions, so the pointers must go as well
    // before anything walks the list.
    m_viewMenuActions.clear();
    auto add = [this](QMenu* menu, int id, const QString& text) {
        QAction* action = MakeCommandAction(id, text, menu);
        action->setStatusTip(TableText(id));
        menu->addAction(action);
        m_viewMenuActions.push_back(action);
    };
    if (hasCoordinator) {
        // The first id is kept for the coordinator even when the job has none, so car n is always
        // kFirstConfigView + n.
        add(m_configViews, Cmd::kFirstConfigView, TableText(kConfigCoordinatorItem));
    }
    for (int n = 1; n <= carCount; ++n) {
        add(m_configViews, Cmd::kFirstConfigView + n, ToQString(TextPrintf(kConfigCarItem, n)));
    }
    if (hasCoordinator) {
        add(m_labelViews, Cmd::kFirstLabelView, TableText(kLabelCoordinatorItem));
    }
    if (hasExternalCalls) {
        add(m_labelViews, Cmd::kExternalLabelView, TableText(kLabelExternalItem));
    }
    for (int n = 1; n <= carCount; ++n) {
        // Car labels follow the external-call label: with 33009 for the latter, car 1 gets 33010
        // and car 6 gets 33015, the ids CEtiquetaView expects.
        add(m_labelViews, Cmd::kExternalLabelView + n, ToQString(TextPrintf(kLabelCarItem, n)));
    }
    // The new actions start enabled and unchecked, whatever the state of the job, until this call
    // sets them.
    UpdateCommandUi();
}

void CMainFrame::CreateToolBar()
{
    m_toolBar = new CToolBarEx(PlainMenuText(TableText(Cmd::kToolBar)), this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_toolBar->setMovable(true);
    QFont small(QString::fromLatin1(kSmallFontFace));
    small.setPointSize(kSmallFontPoints);
    m_toolBar->SetControlFont(small);

    for (int id : ToolBarLayout()) {
        if (id == MenuSlot::kSeparator) {
            m_toolBar->addSeparator();
        } else if (id == Cmd::kEquipmentLabel || id == Cmd::kEquipmentSelector) {
            // Only the place is reserved here; InsertControl below puts the real control there
            // under the same id, once its width has been worked out.
            m_toolBar->AddPlaceholder(id);
        } else if (QAction* action = Action(id)) {
            m_toolBar->addAction(action);
        }
    }

    // "Equipo:" and the selector, sized in the small font.
    const QFontMetrics metrics(small);
    const QString label = TableText(kEquipmentText);
    // The cast is unchecked and relies on StaticText producing a QLabel, just as the selector's
    // cast relies on ComboBox producing a QComboBox.
    m_equipmentLabel = static_cast<QLabel*>(m_toolBar->InsertControl(
        CToolBarEx::ControlKind::StaticText, metrics.horizontalAdvance(label) + 3, Cmd::kEquipmentLabel));
    m_equipmentLabel->setText(label);

    const int longest = std::max(metrics.horizontalAdvance(TableText(kCoordinatorName)),
                                 metrics.horizontalAdvance(TableText(kLongestEquipmentName)));
    // A throwaway combo box, made only to ask the current style how wide one must be with its
    // button. The larger width wins: with a text 120 wide, an average character of 5 and a hint of
    // 150, the sum is 135 and 150 is used.
    auto* selector = new QComboBox;
    selector->setFont(small);
    selector->addItem(TableText(kLongestEquipmentName));
    // The text with room for two more characters, and the drop-down button beside it.
    const int width = std::max(longest + 2 * metrics.averageCharWidth() + 5, selector->sizeHint().width());
    delete selector;
    m_selector = static_cast<QComboBox*>(
        m_toolBar->InsertControl(CToolBarEx::ControlKind::ComboBox, width, Cmd::kEquipmentSelector));
    m_selector->setEditable(false);
    m_selector->setMaxVisibleItems(kSelectorLines);
    m_selector->setStatusTip(TableText(Cmd::kEquipmentSelector));
    m_selector->setToolTip(TableText(Cmd::kEquipmentSelector));

    addToolBar(Qt::TopToolBarArea, m_toolBar);
}

void CMainFrame::CreateStatusBar()
{
    m_statusBar = new CPaneStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("statusBar"));
    m_statusBar->SetIndicators({{Pane::kZoom, TableText(Pane::kZoom), 30},
                                {Pane::kAccess, TableText(Pane::kAccess), 12},
                                {Pane::kTx, TableText(Pane::kTx), 10},
                                {Pane::kRx, TableText(Pane::kRx), 10}},
                               QStringLiteral("Preparado"));
    const int zoom = m_statusBar->CommandToIndex(Pane::kZoom);
    m_statusBar->SetPaneKind(zoom, CPaneStatusBar::kKindText | CPaneStatusBar::kAlignRight);
    // The table text given to SetIndicators is removed again, so the pane is blank until a zoom is
    // shown.
    m_statusBar->SetPaneText(zoom, QString());
    m_statusBar->SetPaneImages(m_statusBar->CommandToIndex(Pane::kAccess), QStringLiteral("key"),
                               QStringLiteral("lock"));
    for (int id : {Pane::kTx, Pane::kRx}) {
        m_statusBar->SetPaneImages(m_statusBar->CommandToIndex(id), QStringLiteral("led_on"),
                                   QStringLiteral("led_off"));
    }
    setStatusBar(m_statusBar);
}

// ---------------------------------------------------------------------------------------------------
// The status bar

void CMainFrame::SetPaneTextById(int paneId, const QString& text)
{
    const int index = m_statusBar->CommandToIndex(paneId);
    // An id that has no pane gives a negative index, and the text is dropped.
    if (index >= 0) {
        m_statusBar->SetPaneText(index, text);
    }
}

// ---------------------------------------------------------------------------------------------------
// Window events

QMargins CMainFrame::FrameMargins() const
{
    // Both rectangles are in screen coordinates, so their differences are the title bar and
    // borders. QRect::right() and bottom() lie one pixel inside the true edge, but they do so in
    // both rectangles and it cancels out. Until the platform has put a frame around the window the
    // two are equal and the margins are null.
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void CMainFrame::PlaceFrame(const QRect& rect)
{
    // Kept as pending because the margins may still be unknown. The window is placed at once as
    // well as possible, and FollowFrameMargins places it again when they are known.
    m_pendingFrame = rect;
    ApplyPendingFrame();
}

void CMainFrame::ApplyPendingFrame()
{
    // A copy, since the member may be cleared before the rectangle is used. With margins 8, 31, 8
    // and 8, a frame of 800 x 600 gives a client area of 784 x 561.
    const QRect rect = m_pendingFrame;
    const QMargins margins = FrameMargins();
    // Placed for good once the frame around the client area is known (the window shown on a platform
    // that draws one).
    if (isVisible() && !margins.isNull()) {
        // Cleared before resize and move, whose events come back through FollowFrameMargins: a
        // rectangle still pending there would be applied again from inside its own placement.
        m_pendingFrame = QRect();
    }
    // A window's position is that of its frame; its size is that of the client area.
    resize(rect.size().shrunkBy(margins));
    move(rect.topLeft());
}

void CMainFrame::RecordWindowPosition()
{
    // In these states the geometry is not the normal one, so the last normal position recorded is
    // kept.
    if (isMinimized() || isMaximized() || isFullScreen() || !isVisible()) {
        return;
    }
    // The frame, as it is placed at the next start: the window keeps its size from run to run.
    const QRect r = frameGeometry();
    // Right and bottom are computed from the size because QRect::right() is one less than left
    // plus width: a frame at 100 that is 800 wide is stored as 900, not 899.
    AppSettings().SetMainWindow({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}

void CMainFrame::FollowFrameMargins()
{
    // The frame's size becomes known when the window is first shown, or soon after: the pending place
    // is taken again with it.
    if (m_pendingFrame.isValid() && isVisible() && !FrameMargins().isNull()) {
        // This ends by itself: the conditions tested here are those under which ApplyPendingFrame
        // clears the rectangle, and an empty QRect is not valid.
        ApplyPendingFrame();
    }
}

void CMainFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    // A pending placement is applied first, so that the position recorded next is the corrected
    // one.
    FollowFrameMargins();
    RecordWindowPosition();
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    FollowFrameMargins();
    RecordWindowPosition();
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    FollowFrameMargins();
    // Show events also come when the window is restored or shown again; the flag lets FirstShown
    // go out just once.
    if (!m_shown) {
        m_shown = true;
        emit FirstShown();
    }
}

void CMainFrame::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers().testFlag(Qt::KeypadModifier)) {
        // The comparison includes the modifiers, so the plus key of the main keyboard does not
        // match a keypad entry, and keypad Plus with Ctrl matches only an entry that has both.
        // Keys that match nothing go on to the base class.
        const QKeyCombination pressed(event->modifiers(), Qt::Key(event->key()));
        for (const CommandSpec& command : CommandTable()) {
            for (QKeyCombination key : command.keys) {
                if (IsKey(key) && key == pressed) {
                    event->accept();
                    Dispatch(command.id);
                    return;
                }
            }
        }
    }
    QMainWindow::keyPressEvent(event);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only the first URL is looked at, with the same test as in dropEvent, so what is accepted
    // here is also accepted there. Without acceptance Qt delivers no drop.
    if (!urls.isEmpty() && urls.front().isLocalFile()) {
        event->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    // One job is open at a time: the first file dropped is the one opened.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) {
        return;
    }
    event->acceptProposedAction();
    // The path is copied out now, because the event and its data no longer exist when the timer
    // fires.
    const QString path = urls.front().toLocalFile();
    // Opened once the drop is over, so that its dialogs do not run inside the drag and drop.
    QTimer::singleShot(0, this, [this, path] { OpenDocumentFile(path); });
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // SaveModified returning false stops the closing: the event is ignored and the window, its
    // frames and the job stay as they were.
    if (m_doc && m_doc->IsOpen() && !m_doc->SaveModified()) {
        event->ignore();
        return;
    }
    RecordWindowPosition();
    // Minimised is tested first because a window minimised from the maximised state can report
    // both; it is then stored as 2, not 3.
    AppSettings().SetCmdShow(isMinimized() ? 2 : isMaximized() ? 3 : 1);
    // The frames go before the job is closed, since their views refer to the document.
    m_frames->CloseAllFrames();
    if (m_doc) {
        m_doc->Close();
    }
    event->accept();
}
