#include "ui/CChildFrame.h"

#include "ui/CommandIds.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>

CChildFrame::CChildFrame(int viewCommandId, QWidget* parent) : QMdiSubWindow(parent), m_viewCommandId(0)
{
    setAttribute(Qt::WA_DeleteOnClose);
    SetViewCommandId(viewCommandId);
    // Every child window's own "Cerrar" carries the platform's close keys (Ctrl+F4) for the whole main
    // window, so with two windows open the key belongs to none of them. The main window's accelerator
    // closes the active one instead.
    for (QAction* action : actions()) {
        if (action->shortcuts().contains(QKeySequence(QKeySequence::Close))) {
            action->setShortcuts({});
        }
    }
}

CChildFrame::~CChildFrame() = default;

void CChildFrame::SetViewCommandId(int id)
{
    m_viewCommandId = id;
    setObjectName(QStringLiteral("frame%1").arg(id));
    if (id == Cmd::kDiagramView) {
        setMinimumSize(kDiagramMinWidth, kDiagramMinHeight);
    }
}

bool CChildFrame::IsLabelFrame() const
{
    return m_viewCommandId >= Cmd::kFirstLabelView && m_viewCommandId <= Cmd::kLastLabelView;
}

void CChildFrame::SetModel(int model)
{
    m_hasModel = true;
    m_model = model;
}

void CChildFrame::CloseWithoutAsking()
{
    // Must be set before close(), which runs closeEvent before it returns.
    m_forced = true;
    close();
}

void CChildFrame::closeEvent(QCloseEvent* event)
{
    // Once closing has begun, a further close event brings no second question or signal.
    if (m_closing) {
        event->accept();
        return;
    }
    if (!m_forced && m_guard && !m_guard(*this)) {
        event->ignore();
        return;
    }
    m_closing = true;
    // Emitted while the frame is still whole, so receivers can use the pointer during the call.
    emit FrameClosing(this);
    QMdiSubWindow::closeEvent(event);
}
