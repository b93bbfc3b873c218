#pragma once

#include <QProxyStyle>

/// The program's style: the platform's own, except that the buttons of dialog button boxes (message boxes
/// included) carry no icons, so every dialog's buttons look alike whether they are standard or named by
/// the dialog.
class DialogButtonStyle : public QProxyStyle
{
    Q_OBJECT
public:
    /// Over the style of that key (the name of the style the application runs with).
    explicit DialogButtonStyle(const QString& baseKey);

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

    /// Makes it the application's style, over the one in use, once.
    static void Install();
};
