#include "ui/comm/DialogTitle.h"

#include <QBoxLayout>
#include <QDialog>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

namespace {

/// The buttons (and the icon) a window manager may draw beside the title, each about a line high.
constexpr int kTitleBarButtons = 4;
/// Room, in pixels, around each button and at both ends of the title.
constexpr int kTitleBarPadding = 8;

} // namespace

int TitleBarWidth(const QDialog& dialog)
{
    // Window managers draw titles in the platform's title font, usually bold.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int buttons = kTitleBarButtons * (metrics.height() + kTitleBarPadding);
    return metrics.horizontalAdvance(dialog.windowTitle()) + buttons + 2 * kTitleBarPadding;
}

void FitTitle(QDialog& dialog)
{
    const int width = TitleBarWidth(dialog);
    // A vertical box keeps a strut through a fixed-size constraint; any other layout takes the width as
    // the dialog's minimum.
    auto* box = qobject_cast<QBoxLayout*>(dialog.layout());
    if (box != nullptr &&
        (box->direction() == QBoxLayout::TopToBottom || box->direction() == QBoxLayout::BottomToTop)) {
        box->addStrut(width);
    } else {
        dialog.setMinimumWidth(std::max(width, dialog.minimumWidth()));
    }
}

void PrepareDialogFrame(QDialog& dialog, bool closeButton)
{
    // Only the hints named here: without the customising hint the window manager would draw its whole
    // set of buttons, minimise and maximise included.
    Qt::WindowFlags flags =
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowCloseButtonHint, closeButton);
    dialog.setWindowFlags(flags);
    FitTitle(dialog);
}
