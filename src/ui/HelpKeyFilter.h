#pragma once

#include <QObject>

#include <functional>

/// F1 in the program's other windows. The main window's F1 is a shortcut of its own; in a dialog or
/// any other window of the program (the help window aside) the key reaches this filter of the
/// application, which hands the window to `show` and takes the key.
class HelpKeyFilter : public QObject
{
    Q_OBJECT
public:
    using ShowHelp = std::function<void(QWidget* window)>;

    /// Watches the application's key presses while the filter lives; `mainWindow` and `helpWindow` (may be
    /// null) keep their own keys.
    HelpKeyFilter(QWidget* mainWindow, ShowHelp show, QObject* parent = nullptr);
    ~HelpKeyFilter() override;

    void SetHelpWindow(const QWidget* helpWindow) { m_helpWindow = helpWindow; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_mainWindow;
    const QWidget* m_helpWindow = nullptr;
    ShowHelp m_show;
};
