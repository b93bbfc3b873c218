#pragma once

class QDialog;

/// Widens a dialog that keeps its natural size (a box layout with a fixed size) so that the title bar
/// has room for the whole title beside the window's icon and buttons: the small communication dialogs
/// are narrower than their titles.
void FitTitle(QDialog& dialog);
