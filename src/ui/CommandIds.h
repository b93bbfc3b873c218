#pragma once

/// The command ids of the menus, the toolbar and the accelerators, and the other numbered parts of the
/// main window. A command's menu text (and its status-bar prompt) is the string-table text of its id.
namespace Cmd {

// File
inline constexpr int kNew = 57600;
inline constexpr int kOpen = 57601;
inline constexpr int kSave = 57603;
inline constexpr int kSaveAs = 57604;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
/// "Exportar a PDF..." of the report and label views: the printed pages as a PDF file.
inline constexpr int kExportPdf = 33172;
inline constexpr int kSaveCopyIn = 57611;
inline constexpr int kFirstRecentFile = 57616;
inline constexpr int kRecentFileCount = 4;
inline constexpr int kExit = 57665;

// Edit
inline constexpr int kCopy = 57634;
inline constexpr int kSelectAll = 57642;
inline constexpr int kConfiguration = 33111;

// View: the per-controller views and the bars
inline constexpr int kFirstConfigView = 33001; ///< the coordinator's report; 33001 + N car N
inline constexpr int kLastConfigView = 33007;
inline constexpr int kFirstLabelView = 33008; ///< the coordinator's label; 33009 the external calls
inline constexpr int kExternalLabelView = 33009;
inline constexpr int kFirstCarLabelView = 33010; ///< 33009 + N car N
inline constexpr int kLastLabelView = 33015;
inline constexpr int kDiagramView = 33016; ///< the view command id of the job diagram's frame
inline constexpr int kToolBar = 59392;
inline constexpr int kStatusBar = 59393;
inline constexpr int kZoomIn = 33108;
inline constexpr int kZoomOut = 33109;
inline constexpr int kZoomOriginal = 32774;
/// "Ver completa" in the label view; elsewhere the accelerators Ctrl+Alt+I and Ctrl+Alt+Esc give the same
/// id to open the debug window.
inline constexpr int kZoomFit = 32772;
inline constexpr int kDebugWindow = 32772;

// Communication
inline constexpr int kOptions = 33100;
inline constexpr int kReceiveVersion = 33101;
inline constexpr int kSendConfiguration = 33102;
inline constexpr int kClearConfiguration = 33103;
inline constexpr int kRecords = 33104;
inline constexpr int kReceiveConfiguration = 33106;
inline constexpr int kChangeAccessCode = 33127;
inline constexpr int kDial = 33151;
inline constexpr int kHangUp = 33152;
inline constexpr int kEquipmentSelector = 33128;
inline constexpr int kEquipmentLabel = 33130;
/// "Comparar con el equipo..." (Comunicaciones) and "Comparar con archivo..." (Archivo): the open job
/// against a controller or another job file, with the table texts of their menu items.
inline constexpr int kCompareWithController = 33170;
inline constexpr int kCompareWithFile = 33171;
inline constexpr int kCompareWithControllerText = 61480;
inline constexpr int kCompareWithFileText = 61481;

// Window
inline constexpr int kCascade = 57650;
inline constexpr int kTileHorizontal = 57651;
inline constexpr int kTileVertical = 57652;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;
inline constexpr int kFirstMdiChild = 0xFF00; ///< the window list of the "Ventana" menu

// Help
inline constexpr int kHelpTopics = 57667;
inline constexpr int kContextHelp = 57669;
inline constexpr int kHelp = 57670;
inline constexpr int kHelpFinder = 57671;
inline constexpr int kAbout = 57664;
inline constexpr int kAboutCompany = 33110;

} // namespace Cmd

/// The menu, toolbar and accelerator resources.
namespace Res {
inline constexpr int kMainFrame = 301; ///< no job open
inline constexpr int kDiagram = 302;
inline constexpr int kConfigReport = 303;
inline constexpr int kLabel = 304;
inline constexpr int kDebug = 130;
} // namespace Res

/// The panes of the status bar, by id.
namespace Pane {
inline constexpr int kMessages = 0;
inline constexpr int kZoom = 102;
inline constexpr int kAccess = 103;
inline constexpr int kTx = 104;
inline constexpr int kRx = 105;
} // namespace Pane
