#pragma once

#include <QMainWindow>

class QMdiArea;

/// The application's main window: the job's child windows live in its MDI area.
class CMainFrame : public QMainWindow
{
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);

    QMdiArea* MdiArea() const { return m_mdi; }

private:
    QMdiArea* m_mdi;
};
