#pragma once

#include "support/Edition.h"
#include "ui/RecentFileList.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>
#include <span>
#include <vector>

class CChildFrame;
class CComunicaciones;
class CommandTarget;
class CPaneStatusBar;
class CToolBarEx;
class CVtxDoc;
class JobDevice;
class ProgramDefinition;
class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;

/// The application's main window: the job's child frames in an MDI area, the menus of the command
/// table (which follow the active child frame), the toolbar with the equipment selector, and the status
/// bar with the zoom, access, transmit and receive panes. It runs the commands: each goes first to the
/// active view, then to the handler of the command table.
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
    CComunicaciones* Communication() const { return m_comm; }

    QMdiArea* MdiArea() const { return m_mdi; }
    CToolBarEx* ToolBar() const { return m_toolBar; }
    CPaneStatusBar* PaneStatusBar() const { return m_statusBar; }
    QComboBox* EquipmentSelector() const { return m_selector; }
    QLabel* EquipmentLabel() const { return m_equipmentLabel; }
    /// The printer the views print on and "Configurar impresora..." sets up.
    QPrinter& Printer();
    RecentFileList& RecentFiles() { return m_recent; }

    // What the document, the views and the communication layer call.

    /// Rebuilds the "Configuración de" and "Etiqueta de" popups.
    void RebuildViewMenus(int carCount, bool hasCoordinator, bool hasExternalCalls);
    /// Lists the coordinator (when there is one) and cars 1 to `carCount` in the equipment selector and
    /// selects the equipment the communication layer addresses (no selection when it is not listed).
    void FillEquipmentSelector(bool hasCoordinator, int carCount);
    /// Sets the text of the status-bar pane with that id (102: the zoom of the active label view).
    void SetPaneTextById(int paneId, const QString& text);
    /// The communication layer's transmit and receive activity.
    void SetTxIndicator(bool on);
    void SetRxIndicator(bool on);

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

    // Child frames.

    /// The open frame with that view command id, or null.
    CChildFrame* FindFrame(int viewCommandId) const;
    /// The frames of the job's views (not the debug window), in opening order.
    std::vector<CChildFrame*> JobFrames() const;
    /// The frame that is active, or current while the window is not.
    CChildFrame* ActiveFrame() const;
    /// Opens a job file as "Abrir..." does after its dialog (also the command line and the recent files);
    /// false when it was not opened.
    bool OpenDocumentFile(const QString& path);

    // The command handlers the command table points at; each receives its command id.
    void OnNew(int id);
    void OnOpen(int id);
    void OnSave(int id);
    void OnSaveAs(int id);
    void OnSaveCopyIn(int id);
    void OnPrintSetup(int id);
    void OnExit(int id);
    void OnConfiguration(int id);
    void OnControllerView(int id);
    void OnToggleBar(int id);
    void OnDebugWindow(int id);
    void OnOptions(int id);
    void OnReceiveConfiguration(int id);
    void OnSendConfiguration(int id);
    void OnReceiveVersion(int id);
    void OnChangeAccessCode(int id);
    void OnRecords(int id);
    void OnClearConfiguration(int id);
    void OnDial(int id);
    void OnHangUp(int id);
    void OnArrange(int id);
    void OnNextPane(int id);
    void OnHelp(int id);
    void OnContextHelp(int id);
    void OnAbout(int id);
    void OnAboutCompany(int id);

    /// The text of the commands whose windows this version does not have yet.
    static QString NotAvailableText();

signals:
    /// The window was shown for the first time.
    void FirstShown();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// A job file dropped on the window is opened.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreatePort();
    /// Fills a popup from its layout (also each time it is about to open, for the run-time parts).
    void FillPopup(QMenu* menu, std::span<const int> items);
    QAction* MakeCommandAction(int id, const QString& text, QObject* parent);
    void SetMenuResource(int resource);
    int ResourceOf(const CChildFrame* frame) const;
    void OnSubWindowActivated(QMdiSubWindow* window);
    void UpdateIndicators();
    void UpdateAction(QAction* action);
    /// Whether the handler of the command table may run `id` (the active view aside).
    bool TableEnables(int id) const;
    /// The active frame's view, when it takes part in the command routing.
    CommandTarget* ActiveTarget() const;
    bool DeviceReady() const;
    bool IsModemPort() const;
    void RecordWindowPosition();

    /// Adds a frame holding `view` to the MDI area, maximised.
    CChildFrame* AddFrame(int viewCommandId, QWidget* view, bool maximised = true);
    CChildFrame* OpenDiagramFrame();
    /// Closes the job's frames without the save question (a new job takes their place).
    void CloseJobFrames();
    bool CanCloseFrame(CChildFrame& frame);
    void OnFrameClosing(CChildFrame* frame);
    void OnEquipmentSelected(int index);
    void OnDocumentUpdated();
    void ShowNotAvailable();
    void ShowException(const std::exception& error);

    CComunicaciones* m_comm;
    std::unique_ptr<JobDevice> m_jobDevice;
    std::unique_ptr<CVtxDoc> m_doc;
    const ProgramDefinition* m_definition = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    RecentFileList m_recent;

    QMdiArea* m_mdi;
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

    std::vector<QPointer<CChildFrame>> m_frames;
    bool m_replacingJob = false;
    bool m_txOn = false;
    bool m_rxOn = false;
    bool m_shown = false;
    QTimer m_idleTimer;
};
