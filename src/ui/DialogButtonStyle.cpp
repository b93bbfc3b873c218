#include "ui/DialogButtonStyle.h"

#include <QApplication>

DialogButtonStyle::DialogButtonStyle(const QString& baseKey) : QProxyStyle(baseKey) {}

int DialogButtonStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const
{
    if (hint == QStyle::SH_DialogButtonBox_ButtonsHaveIcons) {
        return 0;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void DialogButtonStyle::Install()
{
    QStyle* current = QApplication::style();
    if (qobject_cast<DialogButtonStyle*>(current) != nullptr) {
        return;
    }
    QApplication::setStyle(new DialogButtonStyle(current->name()));
}
