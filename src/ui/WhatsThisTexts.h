#pragma once

#include <QString>

class CMainFrame;

/// The "¿Qué es esto?" texts of the main window: what each toolbar button, the equipment selector, the
/// status bar's panes and each kind of view are for, told in a few lines for the technician.
namespace WhatsThisTexts {

/// Gives the main window's controls their texts (the actions, so the toolbar buttons and the menu
/// items, the selector and its label, the status bar and its panes, the window area) and each view
/// its own as its frame becomes active.
void Apply(CMainFrame& frame);

/// The text of a command, empty when it has none.
QString OfCommand(int id);
/// The text of a view, by its frame's view command id; empty for an unknown id.
QString OfView(int viewCommandId);
/// The text of a status-bar pane, by its id (0 the message pane).
QString OfPane(int paneId);

} // namespace WhatsThisTexts
