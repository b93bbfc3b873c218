#pragma once

#include <QKeyCombination>

#include <span>
#include <variant>

class CMainFrame;
class CommController;
class FrameManager;

/// When a command is enabled, beyond what the active view says about it (a view that handles a command
/// decides for itself).
enum class EnableRule
{
    Always,
    JobOpen,        ///< the job document's commands: only while a job is open
    Modified,       ///< "Guardar": the open job holds changes not stored
    Device,         ///< the equipment selector has a selection and the port is there and open
    DeviceAndJob,   ///< as Device, and a job is open ("Enviar configuración")
    ModemIdle,      ///< the medium is the modem and it is not connected
    ModemConnected, ///< the medium is the modem and it is connected
    ViewOnly,       ///< only the active view handles it; disabled when it does not
    HasChildren,    ///< there are child windows to arrange
};

/// When a command's menu item shows a check mark.
enum class CheckRule
{
    None,
    FrameOpen,        ///< the frame the command opens exists and is visible
    ToolBarVisible,   ///< "Barra de herramientas"
    StatusBarVisible, ///< "Barra de estado"
};

/// Who runs a command the active view does not take: the main window itself, its communication
/// controller or its frame manager; none for the commands only views handle. Each receives the id.
using CommandHandler = std::variant<std::monostate, void (CMainFrame::*)(int id),
                                    void (CommController::*)(int id), void (FrameManager::*)(int id)>;

/// One command: where its text comes from, its keys, who handles it and when it is enabled. The menus,
/// the toolbar and the accelerators are all built from the one table.
struct CommandSpec
{
    int id;
    /// The string-table text of the menu item and status-bar prompt (0: the command has none).
    int textId;
    /// The accelerators, the first one shown beside the menu text when `showKey` is set.
    QKeyCombination keys[2];
    bool showKey;
    /// Runs the command when the active view does not take it.
    CommandHandler handler;
    EnableRule enable;
    CheckRule check;
    /// The toolbar picture (res/icons), or null.
    const char* icon;
    /// The tool tip and prompt where the table has no text of its own, or null.
    const char* fallbackText;
};

/// Slots of a menu layout that are filled at run time instead of holding a command.
namespace MenuSlot {
inline constexpr int kSeparator = 0;
inline constexpr int kRecentFiles = -1;   ///< the recent-file list
inline constexpr int kConfigViews = -2;   ///< the "Configuración de" popup
inline constexpr int kLabelViews = -3;    ///< the "Etiqueta de" popup
inline constexpr int kWindowList = -4;    ///< the list of child windows
inline constexpr int kDebugEditMenu = -5; ///< the debug window's own edit commands
} // namespace MenuSlot

/// One popup of a menu bar: its title and its items (command ids or MenuSlot values).
struct PopupSpec
{
    const char* title;
    std::span<const int> items;
};

/// The menu bar of a resource: 301 (no job), 302 (diagram), 303 (report), 304 (label), 130 (debug).
struct MenuSpec
{
    int resource;
    std::span<const PopupSpec> popups;
};

/// Every command of the program.
std::span<const CommandSpec> CommandTable();
/// The command of that id, or null.
const CommandSpec* FindCommand(int id);
/// The menu bars.
std::span<const MenuSpec> MenuTable();
/// The toolbar, left to right (0 a separator).
std::span<const int> ToolBarLayout();
