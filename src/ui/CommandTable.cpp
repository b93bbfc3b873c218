/*
 * Declares the program's commands, menu bars and toolbar as fixed data that other code turns into
 * widgets and shortcuts. A menu bar is a chain of spans: a resource number leads to its popups,
 * and a popup leads to a list of command ids or MenuSlot values. Those lists carry no text or
 * handler, so a builder takes an id from them and looks up its row with FindCommand. The row's
 * handler is the fallback for a command that the active view did not take; rows with an empty
 * handler depend on the view alone. The tables are namespace-scope constants, so the spans and
 * pointers handed out stay valid while the program runs.
 */
#include "ui/CommandTable.h"

#include "ui/CMainFrame.h"
#include "ui/CommController.h"
#include "ui/CommandIds.h"
#include "ui/FrameManager.h"

#include <array>

namespace {

using namespace Cmd;
using F = CMainFrame;
using Comm = CommController;
using Frames = FrameManager;

// Fills the second key of rows that have just one accelerator. It is a default QKeyCombination,
// which Qt defines as Key_unknown without modifiers, so a row whose keys are written {} holds this
// same value twice. Code that registers shortcuts has to skip it.
constexpr QKeyCombination kNoKey{};
// Letters follow the Spanish menu words, so some differ from the usual ones: Ctrl+A opens a file,
// Ctrl+G saves and Ctrl+T selects all.
constexpr QKeyCombination Ctrl(Qt::Key key)
{
    return QKeyCombination(Qt::ControlModifier, key);
}
// Both modifiers are ORed into one set, so the two must be held together. The zoom-to-fit row uses
// it for its two debug window keys.
constexpr QKeyCombination CtrlAlt(Qt::Key key)
{
    return QKeyCombination(Qt::ControlModifier | Qt::AltModifier, key);
}
// Shift turns a plain function key into its companion command: F6 goes to the next pane and
// Shift+F6 to the previous one, F1 opens help and Shift+F1 the context help.
constexpr QKeyCombination Shift(Qt::Key key)
{
    return QKeyCombination(Qt::ShiftModifier, key);
}
// States the absence of modifiers explicitly, for function keys that work alone (F1 and F6).
constexpr QKeyCombination Plain(Qt::Key key)
{
    return QKeyCombination(Qt::NoModifier, key);
}
// Qt marks keys of the numeric pad with KeypadModifier, so the zoom keys are written as the pad's
// plus and minus, which are different combinations from the same signs on the main keyboard.
constexpr QKeyCombination Keypad(Qt::Key key)
{
    return QKeyCombination(Qt::KeypadModifier, key);
}

using R = EnableRule;
using C = CheckRule;

// id, text, keys, key shown, handler, enabled, checked, toolbar picture, text without a table entry
const CommandSpec kCommands[] = {
    // File
    {kNew, kNew, {Ctrl(Qt::Key_N), kNoKey}, true, &F::OnNew, R::Always, C::None, "tb_new", nullptr},
    {kOpen, kOpen, {Ctrl(Qt::Key_A), kNoKey}, true, &F::OnOpen, R::Always, C::None, "tb_open", nullptr},
    {kSave, kSave, {Ctrl(Qt::Key_G), kNoKey}, true, &F::OnSave, R::Modified, C::None, "tb_save", nullptr},
    {kSaveAs, kSaveAs, {}, false, &F::OnSaveAs, R::JobOpen, C::None, nullptr, nullptr},
    {kSaveCopyIn, kSaveCopyIn, {}, false, &F::OnSaveCopyIn, R::JobOpen, C::None, nullptr, nullptr},
    {kCompareWithFile,
     kCompareWithFileText,
     {},
     false,
     &Comm::OnCompareWithFile,
     R::JobOpen,
     C::None,
     nullptr,
     nullptr},
    {kPrintSetup, kPrintSetup, {}, false, &F::OnPrintSetup, R::Always, C::None, nullptr, nullptr},
    {kPrint, kPrint, {Ctrl(Qt::Key_P), kNoKey}, true, {}, R::ViewOnly, C::None, "tb_print", nullptr},
    {kPrintPreview, kPrintPreview, {}, false, {}, R::ViewOnly, C::None, nullptr, nullptr},
    {kExportPdf, kExportPdf, {}, false, {}, R::ViewOnly, C::None, nullptr, nullptr},
    {kExit, kExit, {}, false, &F::OnExit, R::Always, C::None, nullptr, nullptr},
    // Edit
    {kCopy, kCopy, {Ctrl(Qt::Key_C), Ctrl(Qt::Key_Insert)}, true, {}, R::ViewOnly, C::None, nullptr, nullptr},
    {kSelectAll, kSelectAll, {Ctrl(Qt::Key_T), kNoKey}, true, {}, R::ViewOnly, C::None, nullptr, nullptr},
    {kConfiguration,
     kConfiguration,
     {},
     false,
     &F::OnConfiguration,
     R::JobOpen,
     C::None,
     "tb_config",
     nullptr},
    // View: the per-controller views (the run-time popups hold them)
    {33001, 33001, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33002, 33002, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33003, 33003, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33004, 33004, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33005, 33005, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33006, 33006, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33007, 33007, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33008, 33008, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33009, 33009, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33010, 33010, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33011, 33011, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33012, 33012, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33013, 33013, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33014, 33014, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {33015, 33015, {}, false, &Frames::OnControllerView, R::JobOpen, C::FrameOpen, nullptr, nullptr},
    {kToolBar, kToolBar, {}, false, &F::OnToggleBar, R::Always, C::ToolBarVisible, nullptr, nullptr},
    {kStatusBar, kStatusBar, {}, false, &F::OnToggleBar, R::Always, C::StatusBarVisible, nullptr, nullptr},
    {kZoomIn, kZoomIn, {Keypad(Qt::Key_Plus), kNoKey}, false, {}, R::ViewOnly, C::None, nullptr, nullptr},
    {kZoomOut, kZoomOut, {Keypad(Qt::Key_Minus), kNoKey}, false, {}, R::ViewOnly, C::None, nullptr, nullptr},
    {kZoomOriginal, kZoomOriginal, {}, false, {}, R::ViewOnly, C::None, nullptr, nullptr},
    // "Ver completa" of the label view; with any other view the accelerators open the debug window.
    {kZoomFit,
     kZoomFit,
     {CtrlAlt(Qt::Key_I), CtrlAlt(Qt::Key_Escape)},
     false,
     &Frames::OnDebugWindow,
     R::Always,
     C::None,
     nullptr,
     nullptr},
    // Communication
    {kOptions, kOptions, {}, false, &Comm::OnOptions, R::Always, C::None, nullptr, nullptr},
    {kReceiveConfiguration,
     kReceiveConfiguration,
     {},
     false,
     &Comm::OnReceiveConfiguration,
     R::Device,
     C::None,
     "tb_receive",
     nullptr},
    {kSendConfiguration,
     kSendConfiguration,
     {},
     false,
     &Comm::OnSendConfiguration,
     R::DeviceAndJob,
     C::None,
     "tb_send",
     nullptr},
    {kCompareWithController,
     kCompareWithControllerText,
     {},
     false,
     &Comm::OnCompareWithController,
     R::DeviceAndJob,
     C::None,
     nullptr,
     nullptr},
    {kReceiveVersion,
     kReceiveVersion,
     {},
     false,
     &Comm::OnReceiveVersion,
     R::Device,
     C::None,
     "tb_version",
     nullptr},
    {kChangeAccessCode,
     kChangeAccessCode,
     {},
     false,
     &Comm::OnChangeAccessCode,
     R::Device,
     C::None,
     nullptr,
     nullptr},
    {kRecords, kRecords, {}, false, &Comm::OnRecords, R::Device, C::None, "tb_records", nullptr},
    {kClearConfiguration,
     kClearConfiguration,
     {},
     false,
     &Comm::OnClearConfiguration,
     R::Device,
     C::None,
     nullptr,
     nullptr},
    {kDial, kDial, {}, false, &Comm::OnDial, R::ModemIdle, C::None, "tb_dial", nullptr},
    {kHangUp, kHangUp, {}, false, &Comm::OnHangUp, R::ModemConnected, C::None, "tb_hangup", nullptr},
    // Window
    {kCascade, kCascade, {}, false, &Frames::OnArrange, R::HasChildren, C::None, nullptr, nullptr},
    {kTileHorizontal,
     kTileHorizontal,
     {},
     false,
     &Frames::OnArrange,
     R::HasChildren,
     C::None,
     nullptr,
     nullptr},
    {kTileVertical, kTileVertical, {}, false, &Frames::OnArrange, R::HasChildren, C::None, nullptr, nullptr},
    {kNextPane,
     0,
     {Plain(Qt::Key_F6), kNoKey},
     false,
     &Frames::OnNextPane,
     R::Always,
     C::None,
     nullptr,
     nullptr},
    {kPreviousPane,
     0,
     {Shift(Qt::Key_F6), kNoKey},
     false,
     &Frames::OnNextPane,
     R::Always,
     C::None,
     nullptr,
     nullptr},
    // Help
    {kHelpTopics, kHelpTopics, {}, false, &F::OnHelp, R::Always, C::None, nullptr, nullptr},
    {kHelp, 0, {Plain(Qt::Key_F1), kNoKey}, false, &F::OnHelp, R::Always, C::None, nullptr, nullptr},
    {kHelpFinder, kHelpTopics, {}, false, &F::OnHelp, R::Always, C::None, "tb_help", nullptr},
    {kContextHelp,
     0,
     {Shift(Qt::Key_F1), kNoKey},
     false,
     &F::OnContextHelp,
     R::Always,
     C::None,
     "tb_contexthelp",
     "Ayuda sobre un elemento de la ventana"},
    {kAbout, kAbout, {}, false, &F::OnAbout, R::Always, C::None, nullptr, nullptr},
    {kAboutCompany, kAboutCompany, {}, false, &F::OnAboutCompany, R::Always, C::None, nullptr, nullptr},
};

using namespace MenuSlot;

// Menu 301: no job is open.
constexpr int kFile301[] = {kNew,       kOpen,        kSeparator, kPrintSetup,
                            kSeparator, kRecentFiles, kSeparator, kExit};
// Also serves the debug window's menu bar, so an item added here shows up in menus 301 and 130.
constexpr int kView301[] = {kToolBar, kStatusBar};
// Leaves out sending and comparing with the controller: both rows have the rule DeviceAndJob and
// could not be enabled without a job. The rest need at most a device.
constexpr int kComm301[] = {kOptions,          kSeparator, kReceiveVersion,    kReceiveConfiguration,
                            kChangeAccessCode, kRecords,   kClearConfiguration};
// Shared by all the menu bars. The other help commands are reached elsewhere: kHelp by F1,
// kHelpFinder from the toolbar, kContextHelp by Shift+F1 or the toolbar.
constexpr int kHelpMenu[] = {kHelpTopics, kSeparator, kAbout, kAboutCompany};

// Menus 302 to 304: a job is open.
constexpr int kFileJob[] = {kNew,       kOpen,       kSave,      kSaveAs,      kSaveCopyIn, kCompareWithFile,
                            kSeparator, kPrintSetup, kSeparator, kRecentFiles, kSeparator,  kExit};
// The job's File menu with print, preview and PDF export added before the printer setup. Those
// three rows have no handler and the rule ViewOnly, so they work only while the active view takes
// them. An item meant for every job menu has to be added both here and in kFileJob.
constexpr int kFilePrint[] = {
    kNew,          kOpen,      kSave,       kSaveAs,    kSaveCopyIn,  kCompareWithFile, kSeparator, kPrint,
    kPrintPreview, kExportPdf, kPrintSetup, kSeparator, kRecentFiles, kSeparator,       kExit};
// Used by the diagram and label menus, which therefore offer no Copy or Select All item.
constexpr int kEditJob[] = {kConfiguration};
// The report's version, with the two text commands that the view itself must carry out.
constexpr int kEditReport[] = {kCopy, kSelectAll, kSeparator, kConfiguration};
// The "Ver" menus of a job: the two run-time popups at positions 0 and 1, a separator, the bars.
constexpr int kViewJob[] = {kConfigViews, kLabelViews, kSeparator, kToolBar, kStatusBar};
// Repeats the entries of kViewJob in the same order, so the two run-time popups keep positions 0
// and 1, then adds the zoom commands. kZoomFit has the same number as kDebugWindow (32772), so
// choosing it opens the debug window if the view does not take the command.
constexpr int kViewLabel[] = {kConfigViews, kLabelViews, kSeparator, kToolBar,      kStatusBar,
                              kSeparator,   kZoomIn,     kZoomOut,   kZoomOriginal, kZoomFit};
// Has the entries of kComm301 plus the two that need an open job. Dialling and hanging up appear
// in no menu; the toolbar offers them.
constexpr int kCommJob[] = {kOptions,           kSeparator,
                            kReceiveVersion,    kReceiveConfiguration,
                            kSendConfiguration, kCompareWithController,
                            kChangeAccessCode,  kRecords,
                            kClearConfiguration};
// The three arranging commands share one handler, which tells them apart by the id it receives.
// kWindowList is a placeholder for entries that exist only at run time.
constexpr int kWindowMenu[] = {kCascade, kTileHorizontal, kTileVertical, kSeparator, kWindowList};
// Menu 130: the debug window.
constexpr int kEditDebug[] = {kDebugEditMenu};

// The ampersand marks the Alt letter of each title. The letters must differ within a menu bar: A,
// E, V, C, N and Y, which is why "Ventana" uses its n (V belongs to "Ver") and "Ayuda" its y (A
// belongs to "Archivo").
constexpr const char* kFileTitle = "&Archivo";
constexpr const char* kEditTitle = "&Edición";
constexpr const char* kViewTitle = "&Ver";
constexpr const char* kCommTitle = "&Comunicaciones";
constexpr const char* kWindowTitle = "Ve&ntana";
constexpr const char* kHelpTitle = "A&yuda";

// No Edit or Window popup here. Each PopupSpec holds a span, not a copy, so the item arrays must
// outlive it; as namespace-scope constants they do.
const PopupSpec kMenu301[] = {
    {kFileTitle, kFile301}, {kViewTitle, kView301}, {kCommTitle, kComm301}, {kHelpTitle, kHelpMenu}};
// The diagram gets the File menu without the print commands.
const PopupSpec kMenu302[] = {{kFileTitle, kFileJob}, {kEditTitle, kEditJob},      {kViewTitle, kViewJob},
                              {kCommTitle, kCommJob}, {kWindowTitle, kWindowMenu}, {kHelpTitle, kHelpMenu}};
// The report differs from the diagram in two popups: File gains printing and Edit gains Copy and
// Select All.
const PopupSpec kMenu303[] = {{kFileTitle, kFilePrint}, {kEditTitle, kEditReport},   {kViewTitle, kViewJob},
                              {kCommTitle, kCommJob},   {kWindowTitle, kWindowMenu}, {kHelpTitle, kHelpMenu}};
// The label prints like the report but has the short Edit menu, and its View menu alone carries
// the zoom items.
const PopupSpec kMenu304[] = {{kFileTitle, kFilePrint}, {kEditTitle, kEditJob},      {kViewTitle, kViewLabel},
                              {kCommTitle, kCommJob},   {kWindowTitle, kWindowMenu}, {kHelpTitle, kHelpMenu}};
// Built from the no-job File, View and Communication lists, so saving and sending are absent from
// it even when a job is open. Edit is filled at run time by the debug window.
const PopupSpec kMenu130[] = {{kFileTitle, kFile301}, {kEditTitle, kEditDebug},    {kViewTitle, kView301},
                              {kCommTitle, kComm301}, {kWindowTitle, kWindowMenu}, {kHelpTitle, kHelpMenu}};

// The resource number is the key of an entry, not its position: 130 comes last although it is the
// lowest. A new menu bar needs an entry here to be visible through MenuTable.
const MenuSpec kMenus[] = {{Res::kMainFrame, kMenu301},
                           {Res::kDiagram, kMenu302},
                           {Res::kConfigReport, kMenu303},
                           {Res::kLabel, kMenu304},
                           {Res::kDebug, kMenu130}};

// kEquipmentLabel and kEquipmentSelector have no row in kCommands, so whoever builds the bar must
// treat them as special parts before looking up a command. The other ids, separators aside, have a
// row with a picture name; a button added here should have one too.
constexpr int kToolBarLayout[] = {kNew,
                                  kOpen,
                                  kSave,
                                  kSeparator,
                                  kPrint,
                                  kSeparator,
                                  kConfiguration,
                                  kSeparator,
                                  kEquipmentLabel,
                                  kEquipmentSelector,
                                  kReceiveVersion,
                                  kReceiveConfiguration,
                                  kSendConfiguration,
                                  kRecords,
                                  kSeparator,
                                  kDial,
                                  kHangUp,
                                  kSeparator,
                                  kHelpFinder,
                                  kContextHelp};

} // namespace

// The span follows the declaration order of the rows and includes commands that appear in no menu,
// such as the F6 pane keys, so shortcuts can be registered from it.
std::span<const CommandSpec> CommandTable()
{
    return kCommands;
}

// Scans the table from the top and returns a pointer into it, which the caller must not delete.
// Ids are unique in the table; a second row with the same id would never be found.
const CommandSpec* FindCommand(int id)
{
    for (const CommandSpec& command : kCommands) {
        // Compares the command id, not the text id, and the two can differ: 57671 finds the
        // kHelpFinder row, whose text is that of 57667, while the text id 61480 finds nothing.
        if (command.id == id) {
            return &command;
        }
    }
    // Reached for separators (0), the negative MenuSlot values, the two equipment parts, and the
    // recent-file and child-window ids, so callers must check for null.
    return nullptr;
}

// One entry per menu resource; a caller picks its own by comparing MenuSpec::resource.
std::span<const MenuSpec> MenuTable()
{
    return kMenus;
}

// Holds ids, not rows, so each nonzero entry still has to be resolved or built specially by the
// caller.
std::span<const int> ToolBarLayout()
{
    return kToolBarLayout;
}
