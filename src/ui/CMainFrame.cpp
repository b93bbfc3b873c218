#include "ui/CMainFrame.h"

#include <QMdiArea>
#include <QStatusBar>

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_mdi(new QMdiArea(this))
{
    setCentralWidget(m_mdi);
    statusBar()->showMessage(QStringLiteral("Preparado"));
}
