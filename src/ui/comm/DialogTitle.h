#pragma once

class QDialog;

/// The frame of the program's small dialogs: a title bar with the close button only (no minimise or
/// maximise button), as wide as its whole title needs. Called once the dialog has its title and its
/// layout. Without `closeButton` the title bar has no button at all (a dialog the user ends with its own
/// button).
void PrepareDialogFrame(QDialog& dialog, bool closeButton = true);

/// The width the title bar needs for `dialog`'s whole title: the title in the title bar's font, with
/// room for the window's icon and its buttons.
int TitleBarWidth(const QDialog& dialog);

/// Widens a dialog to TitleBarWidth: the small dialogs are often narrower than their titles.
void FitTitle(QDialog& dialog);
