#include "ui/CMainFrame.h"

#include "comm/CComunicaciones.h"
#include "comm/JobDeviceAdapter.h"
#include "comm/transport/CComBase.h"
#include "comm/transport/CComSerial.h"
#include "document/Settings.h"
#include "support/TV_BaseExc.h"
#include "support/TV_Log.h"
#include "ui/CChildFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CToolBarEx.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/DebugView.h"
#include "ui/Icons.h"
#include "ui/UiText.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QUrl>

namespace {

constexpr int kEquipmentText = 35200;      // "Equipo:"
constexpr int kCoordinatorName = 500;      // "Coordinador"; 500 + N "Controlador de cabina N"
constexpr int kLongestEquipmentName = 506; // "Controlador de cabina 6"
constexpr int kConfigViewsTitle = 35298;   // "Configuración de"
constexpr int kLabelViewsTitle = 35299;    // "Etiqueta de"
constexpr int kSelectorLines = 8;
constexpr int kIdleUpdateMs = 250;
// The small font of the toolbar's controls.
constexpr const char* kSmallFontFace = "MS Sans Serif";
constexpr int kSmallFontPoints = 7;

bool IsKey(QKeyCombination key)
{
    return key.key() != Qt::Key_unknown && key.key() != Qt::Key(0);
}

// The menu text of a command: its table text, and the key shown beside it.
QString CommandMenuText(const CommandSpec& command)
{
    QString text = command.textId != 0 ? TableText(command.textId) : QString::fromUtf8(command.fallbackText);
    if (command.showKey && IsKey(command.keys[0])) {
        text += QLatin1Char('\t') + QKeySequence(command.keys[0]).toString(QKeySequence::PortableText);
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

CMainFrame::CMainFrame(CComunicaciones* comm, QWidget* parent)
    : QMainWindow(parent), m_comm(comm), m_mdi(new QMdiArea(this))
{
    setObjectName(QStringLiteral("mainFrame"));
    setWindowIcon(Icons::Icon("vtx73"));
    m_mdi->setViewMode(QMdiArea::SubWindowView);
    m_mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, false);
    setCentralWidget(m_mdi);
    connect(m_mdi, &QMdiArea::subWindowActivated, this, &CMainFrame::OnSubWindowActivated);

    m_recent.Load();
    if (m_comm) {
        m_jobDevice = std::make_unique<JobDeviceAdapter>(*m_comm);
        // The equipment the commands address, as stored.
        if (!m_comm->SeleccionarControlador(AppSettings().Equipment())) {
            ShowMessage(this, QStringLiteral("Error inicializando las comunicaciones"));
        }
    }

    CreateActions();
    CreateMenus();
    CreateToolBar();
    FillEquipmentSelector(true, 6);
    CreateStatusBar();
    if (m_comm) {
        CreatePort();
    }
    SetMenuResource(Res::kMainFrame);

    // The enabled states follow the program when it is idle, as the framework's idle update does.
    m_idleTimer.setInterval(kIdleUpdateMs);
    connect(&m_idleTimer, &QTimer::timeout, this, &CMainFrame::UpdateCommandUi);
    m_idleTimer.start();
    UpdateCommandUi();
}

CMainFrame::~CMainFrame()
{
    m_idleTimer.stop();
    // The views go before the document they show.
    for (const QPointer<CChildFrame>& frame : m_frames) {
        delete frame.data();
    }
    m_frames.clear();
    delete m_debugEditSource;
}

void CMainFrame::CreateDocument(Edition edition, const ProgramDefinition& definition)
{
    m_definition = &definition;
    m_doc = std::make_unique<CVtxDoc>(edition, definition, this);
    m_doc->Document().SetDevice(m_jobDevice.get());
    connect(m_doc.get(), &CVtxDoc::Updated, this, &CMainFrame::OnDocumentUpdated);
    connect(m_doc.get(), &CVtxDoc::ViewMenusChanged, this, &CMainFrame::RebuildViewMenus);
    connect(m_doc.get(), &CVtxDoc::EquipmentListChanged, this, &CMainFrame::FillEquipmentSelector);
    connect(m_doc.get(), &CVtxDoc::PathUsed, this, [this](const QString& path) {
        m_recent.Add(path);
        m_recent.Save();
    });
    connect(m_doc.get(), &CVtxDoc::Closed, this, &CMainFrame::OnDocumentUpdated);
}

QPrinter& CMainFrame::Printer()
{
    // Made when first needed: looking for printers takes time the start-up should not spend.
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *m_printer;
}

// ---------------------------------------------------------------------------------------------------
// Creation

QAction* CMainFrame::MakeCommandAction(int id, const QString& text, QObject* parent)
{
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
            auto* accelerator = new QAction(this);
            accelerator->setShortcuts(keys);
            accelerator->setShortcutContext(Qt::WindowShortcut);
            accelerator->setData(command.id);
            connect(accelerator, &QAction::triggered, this, [this, id = command.id] { Dispatch(id); });
            addAction(accelerator);
        }
    }
}

void CMainFrame::FillPopup(QMenu* menu, std::span<const int> items)
{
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
                const QString path = files[i];
                connect(action, &QAction::triggered, this, [this, path] {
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
                if (window->isHidden() && !window->isMinimized()) {
                    continue;
                }
                QAction* action =
                    menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(window->windowTitle()));
                action->setData(Cmd::kFirstMdiChild + number - 1);
                action->setCheckable(true);
                action->setChecked(window == m_mdi->currentSubWindow());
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
            CChildFrame* frame = FindFrame(CChildFrame::kDebugFrame);
            auto* view = frame ? qobject_cast<DebugView*>(frame->View()) : nullptr;
            if (!view) {
                break;
            }
            delete m_debugEditSource;
            m_debugEditSource = view->CreateEditMenu(this);
            for (QAction* action : m_debugEditSource->actions()) {
                menu->addAction(action);
            }
            break;
        }
        default:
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
            std::span<const int> items = popupSpec.items;
            FillPopup(popup, items);
            connect(popup, &QMenu::aboutToShow, this, [this, popup, items] {
                FillPopup(popup, items);
                UpdateCommandUi();
            });
            popups.push_back(popup);
        }
    }
}

void CMainFrame::SetMenuResource(int resource)
{
    if (resource == m_menuResource) {
        return;
    }
    m_menuResource = resource;
    QMenuBar* bar = menuBar();
    for (QAction* action : bar->actions()) {
        bar->removeAction(action);
    }
    for (QMenu* popup : m_menus[resource]) {
        bar->addMenu(popup);
    }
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
            m_toolBar->AddPlaceholder(id);
        } else if (QAction* action = Action(id)) {
            m_toolBar->addAction(action);
        }
    }

    // "Equipo:" and the selector, sized in the small font.
    const QFontMetrics metrics(small);
    const QString label = TableText(kEquipmentText);
    m_equipmentLabel = static_cast<QLabel*>(m_toolBar->InsertControl(
        CToolBarEx::ControlKind::StaticText, metrics.horizontalAdvance(label) + 3, Cmd::kEquipmentLabel));
    m_equipmentLabel->setText(label);

    const int longest = std::max(metrics.horizontalAdvance(TableText(kCoordinatorName)),
                                 metrics.horizontalAdvance(TableText(kLongestEquipmentName)));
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
    connect(m_selector, &QComboBox::activated, this, &CMainFrame::OnEquipmentSelected);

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
    m_statusBar->SetPaneText(zoom, QString());
    m_statusBar->SetPaneImages(m_statusBar->CommandToIndex(Pane::kAccess), QStringLiteral("key"),
                               QStringLiteral("lock"));
    for (int id : {Pane::kTx, Pane::kRx}) {
        m_statusBar->SetPaneImages(m_statusBar->CommandToIndex(id), QStringLiteral("led_on"),
                                   QStringLiteral("led_off"));
    }
    setStatusBar(m_statusBar);
    UpdateIndicators();
}

void CMainFrame::CreatePort()
{
    // The medium of the settings: 1 the serial cable, 2 the modem; anything else leaves no port.
    const Settings& settings = AppSettings();
    try {
        if (settings.ComMode() == Settings::kSerialCable) {
            auto port = std::make_unique<CComSerial>(settings.ComPort(), settings.StopBits());
            // A failure of the line found by the worker ("Error de comunicaciónes") is shown to the user,
            // on the user-interface thread whichever thread reports it.
            port->SetErrorHandler([this](const std::string& message) {
                QMetaObject::invokeMethod(
                    this, [this, message] { ShowMessage(this, DisplayText(message), QMessageBox::Critical); },
                    Qt::QueuedConnection);
            });
            m_comm->AsignarPuerto(std::move(port));
        } else if (settings.ComMode() == Settings::kModem) {
            // HOOK(modem): the modem transport (device settings.TapiDevice(), number
            // settings.TapiAddress()) is handed over here once the io layer has it; until then the
            // program starts without a port.
            TV_Log(kLogWarning, "CMainFrame::CreatePort - sin transporte de modem (dispositivo %d)",
                   settings.TapiDevice());
        }
    } catch (const TV_BaseExc& e) {
        ShowMessage(this, DisplayText(e.Text()), QMessageBox::Critical);
    }
}

// ---------------------------------------------------------------------------------------------------
// The equipment selector and the status bar

void CMainFrame::FillEquipmentSelector(bool hasCoordinator, int carCount)
{
    const QSignalBlocker blocker(m_selector);
    m_selector->clear();
    if (hasCoordinator) {
        m_selector->addItem(TableText(kCoordinatorName), 0);
    }
    for (int n = 1; n <= carCount; ++n) {
        m_selector->addItem(TableText(kCoordinatorName + n), n);
    }
    const int selected = m_comm ? m_comm->Controlador() : AppSettings().Equipment();
    m_selector->setCurrentIndex(m_selector->findData(selected));
}

void CMainFrame::OnEquipmentSelected(int index)
{
    if (index < 0) {
        return;
    }
    const int equipment = m_selector->itemData(index).toInt();
    AppSettings().SetEquipment(equipment);
    if (m_comm && !m_comm->SeleccionarControlador(equipment)) {
        ShowMessage(this, QStringLiteral("Error inicializando las comunicaciones"));
    }
    UpdateCommandUi();
}

void CMainFrame::SetPaneTextById(int paneId, const QString& text)
{
    const int index = m_statusBar->CommandToIndex(paneId);
    if (index >= 0) {
        m_statusBar->SetPaneText(index, text);
    }
}

void CMainFrame::SetTxIndicator(bool on)
{
    m_txOn = on;
    const int index = m_statusBar->CommandToIndex(Pane::kTx);
    m_statusBar->SetPaneEnabled(index, on);
    // At once: the packet is being written now.
    if (QWidget* pane = m_statusBar->PaneWidget(index)) {
        pane->repaint();
    }
}

void CMainFrame::SetRxIndicator(bool on)
{
    m_rxOn = on;
    const int index = m_statusBar->CommandToIndex(Pane::kRx);
    m_statusBar->SetPaneEnabled(index, on);
    if (QWidget* pane = m_statusBar->PaneWidget(index)) {
        pane->repaint();
    }
}

void CMainFrame::UpdateIndicators()
{
    // The access pane: the lock after too many refused codes, the key while access is granted.
    const int access = m_statusBar->CommandToIndex(Pane::kAccess);
    if (m_comm && m_comm->Access().Locked()) {
        m_statusBar->SetPaneKind(access, CPaneStatusBar::kKindBitmap | CPaneStatusBar::kAlignHCenter);
        m_statusBar->SetPaneEnabled(access, false);
    } else if (m_comm && m_comm->Access().Granted()) {
        m_statusBar->SetPaneKind(access, CPaneStatusBar::kKindBitmap | CPaneStatusBar::kAlignHCenter);
        m_statusBar->SetPaneEnabled(access, true);
    } else {
        m_statusBar->SetPaneKind(access, 0);
    }
    // The line LEDs, only while there is an open port.
    const bool portOpen = m_comm && m_comm->Puerto() && m_comm->Puerto()->IsOpen();
    const std::pair<int, bool> leds[] = {{Pane::kTx, m_txOn}, {Pane::kRx, m_rxOn}};
    for (const auto& [id, on] : leds) {
        const int index = m_statusBar->CommandToIndex(id);
        m_statusBar->SetPaneKind(index,
                                 portOpen ? CPaneStatusBar::kKindBitmap | CPaneStatusBar::kAlignHCenter : 0);
        m_statusBar->SetPaneEnabled(index, on);
    }
}

// ---------------------------------------------------------------------------------------------------
// Window events

void CMainFrame::RecordWindowPosition()
{
    if (isMinimized() || isMaximized() || isFullScreen() || !isVisible()) {
        return;
    }
    const QRect r = geometry();
    AppSettings().SetMainWindow({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
}

void CMainFrame::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    RecordWindowPosition();
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    RecordWindowPosition();
}

void CMainFrame::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        emit FirstShown();
    }
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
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
    const QString path = urls.front().toLocalFile();
    // Opened once the drop is over, so that its dialogs do not run inside the drag and drop.
    QTimer::singleShot(0, this, [this, path] { OpenDocumentFile(path); });
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (m_doc && m_doc->IsOpen() && !m_doc->SaveModified()) {
        event->ignore();
        return;
    }
    RecordWindowPosition();
    AppSettings().SetCmdShow(isMinimized() ? 2 : isMaximized() ? 3 : 1);
    m_replacingJob = true;
    for (const QPointer<CChildFrame>& frame : std::vector<QPointer<CChildFrame>>(m_frames)) {
        if (frame) {
            frame->CloseWithoutAsking();
        }
    }
    m_replacingJob = false;
    if (m_doc) {
        m_doc->Close();
    }
    event->accept();
}
