#include "ui/comm/DialogTitle.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>

namespace {

/// The title bar's icon and its three buttons, with their margins.
constexpr int kTitleBarAllowance = 110;

} // namespace

void FitTitle(QDialog& dialog)
{
    auto* layout = qobject_cast<QBoxLayout*>(dialog.layout());
    if (layout == nullptr) {
        return;
    }
    // Window managers draw titles in a bold face of about the program's size.
    QFont font = dialog.font();
    font.setBold(true);
    layout->addStrut(QFontMetrics(font).horizontalAdvance(dialog.windowTitle()) + kTitleBarAllowance);
}
