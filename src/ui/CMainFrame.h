#pragma once

#include "support/Edition.h"
#include "ui/RecentFileList.h"

#include <QMainWindow>

#include <map>
#include <memory>
#include <span>
#include <vector>

class CChildFrame;
class CComunicaciones;
class CommController;
class CPaneStatusBar;
class CToolBarEx;
class CVtxDoc;
class FrameManager;
class HelpKeyFilter;
class HelpWindow;
class ProgramDefinition;
class QComboBox;
class QLabel;
class QMdiArea;
class QMenu;
class QPrinter;

/// The application's main window: the menus of the command table (which follow the active child
/// frame), the toolbar with the equipment selector, the status bar with the zoom, access, transmit and
/// receive panes, and the routing of every command: first to the active view, then to the handler the
/// command table names (the window, its communication controller or its frame manager). The enabled
/// states follow the signals of the document, the communication controller and the frame manager.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    /// `comm` is the communication layer (null: the program runs without one). When given, the frame
    /// tells it the stored equipment and gives it the port of the stored settings.
    explicit CMainFrame(CComunicaciones* comm = nullptr, QWidget* parent = nullptr);
    ~CMainFrame() override;

    /// Makes the job document, once the program definition is loaded.
    void CreateDocument(Edition edition, const ProgramDefinition& definition);
    CVtxDoc* Document() const { return m_doc.get(); }
    /// The device commands, the port and the line panes.
    CommController& Comm() const { return *m_comm; }
    /// The child frames and the equipment selector.
    FrameManager& Frames() const { return *m_frames; }

    QMdiArea* MdiArea() const { return m_mdi; }
    CToolBarEx* ToolBar() const { return m_toolBar; }
    CPaneStatusBar* PaneStatusBar() const { return m_statusBar; }
    QComboBox* EquipmentSelector() const { return m_selector; }
    QLabel* EquipmentLabel() const { return m_equipmentLabel; }
    /// The printer the views print on and "Configurar impresora..." sets up.
    QPrinter& Printer();
    RecentFileList& RecentFiles() { return m_recent; }
    /// The program's help window, made when first asked for.
    HelpWindow& Help();
    /// Opens the help at the page of `asking` (a dialog, or this window with its active view).
    void ShowHelp(QWidget* asking);

    /// Places the window's frame (title and border included) on `rect`, in screen pixels. Before the
    /// window is first shown the frame's size is not known yet; it is placed again when it is.
    void PlaceFrame(const QRect& rect);

    // What the document and the views call.

    /// Rebuilds the "Configuración de" and "Etiqueta de" popups.
    void RebuildViewMenus(int carCount, bool hasCoordinator, bool hasExternalCalls);
    /// Sets the text of the status-bar pane with that id (102: the zoom of the active label view).
    void SetPaneTextById(int paneId, const QString& text);

    // Commands.

    /// The action of command `id` (menus and toolbar), or null.
    QAction* Action(int id) const;
    /// Runs command `id` as a menu, the toolbar or an accelerator would: the active view first, then the
    /// command table's handler, when the command is enabled.
    void Dispatch(int id);
    bool IsCommandEnabled(int id) const;
    bool IsCommandChecked(int id) const;
    /// Brings every action's enabled and checked state, and the status-bar panes, up to date.
    void UpdateCommandUi();
    /// The menu resource shown now: 301 without a job, 302/303/304 for the active view, 130 the debug
    /// window.
    int MenuResource() const { return m_menuResource; }
    QMenu* ConfigViewsMenu() const { return m_configViews; }
    QMenu* LabelViewsMenu() const { return m_labelViews; }

    /// Opens a job file as "Abrir..." does after its dialog (also the command line and the recent files);
    /// false when it was not opened.
    bool OpenDocumentFile(const QString& path);

    // The command handlers of the window the command table points at; each receives its command id.
    void OnNew(int id);
    void OnOpen(int id);
    void OnSave(int id);
    void OnSaveAs(int id);
    void OnSaveCopyIn(int id);
    void OnPrintSetup(int id);
    void OnExit(int id);
    void OnConfiguration(int id);
    void OnToggleBar(int id);
    void OnHelp(int id);
    void OnContextHelp(int id);
    void OnAbout(int id);
    void OnAboutCompany(int id);

signals:
    /// The window was shown for the first time.
    void FirstShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// The keys of the numeric keypad among the accelerators: some platforms match a shortcut only
    /// without the keypad's modifier, so such a key arrives here, untaken by the views, and runs its
    /// command.
    void keyPressEvent(QKeyEvent* event) override;
    /// A job file dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void ConnectStateSignals();
    /// Fills a popup from its layout (also each time it is about to open, for the run-time parts).
    void FillPopup(QMenu* menu, std::span<const int> items);
    QAction* MakeCommandAction(int id, const QString& text, QObject* parent);
    void SetMenuResource(int resource);
    int ResourceOf(const CChildFrame* frame) const;
    void OnActiveFrameChanged(CChildFrame* frame);
    void OnDocumentUpdated();
    void UpdateAction(QAction* action);
    /// Whether the handler of the command table may run `id` (the active view aside).
    bool TableEnables(int id) const;
    /// Rule D: an equipment is selected and the port is there and open.
    bool DeviceReady() const;
    void RecordWindowPosition();
    /// The frame's border and title around the client area (none while the platform has not said).
    QMargins FrameMargins() const;
    void ApplyPendingFrame();
    void FollowFrameMargins();

    // Declared in this order so that the frames go first, then the document they show, then the
    // communication the document talks through.
    std::unique_ptr<CommController> m_comm;
    std::unique_ptr<CVtxDoc> m_doc;
    QMdiArea* m_mdi;
    std::unique_ptr<FrameManager> m_frames;

    const ProgramDefinition* m_definition = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    RecentFileList m_recent;

    CToolBarEx* m_toolBar = nullptr;
    CPaneStatusBar* m_statusBar = nullptr;
    QComboBox* m_selector = nullptr;
    QLabel* m_equipmentLabel = nullptr;

    std::map<int, QAction*> m_actions;
    /// The items of the run-time popups (their texts are not the commands' own).
    std::vector<QAction*> m_viewMenuActions;
    std::map<int, std::vector<QMenu*>> m_menus;
    QMenu* m_configViews = nullptr;
    QMenu* m_labelViews = nullptr;
    QMenu* m_debugEditSource = nullptr;
    int m_menuResource = 0;

    /// The frame rectangle still to be placed once the frame's size is known.
    QRect m_pendingFrame;
    bool m_shown = false;

    /// F1 in the dialogs and the other windows of the program.
    HelpKeyFilter* m_helpKeys = nullptr;
    std::unique_ptr<HelpWindow> m_helpWindow;
};
