#pragma once

#include <QWidget>

class QAction;
class QTextBrowser;

/// The program's help: a window of its own that shows the user manual compiled into the program, with
/// "Atrás", "Adelante" and "Inicio" (the contents page). The main window keeps one and brings it
/// forward at the page asked for; it stays usable while a dialog of the program is open.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    /// Shows `page` ("reporte.md", or with an anchor: "comunicaciones.md#opciones"), then raises and
    /// activates the window. `asking` is the window the user asked from: when it is a dialog, the help
    /// window is made its companion so that the dialog's modality does not block it.
    void ShowPage(const QString& page, QWidget* asking = nullptr);
    /// The page shown now, without its anchor ("reporte.md").
    QString CurrentPage() const;
    QTextBrowser* Browser() const { return m_browser; }
    QAction* BackAction() const { return m_back; }
    QAction* ForwardAction() const { return m_forward; }
    QAction* HomeAction() const { return m_home; }

private:
    QTextBrowser* m_browser;
    QAction* m_back;
    QAction* m_forward;
    QAction* m_home;
};
