/*
 * Connects Qt's events with the ZoomModel in both directions. Mouse, key and scroll-bar input is
 * handed to the model, and the resulting position and ranges are copied back to the scroll bars
 * before the viewport is repainted. Zoom changes return through the handler set in the
 * constructor, so they are treated alike whatever caused them. m_syncing keeps the two directions
 * apart: while it is set, scroll-bar changes are not sent to the model.
 */
#include "ui/CZoomView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollBar>

#include <algorithm>
#include <optional>

namespace {

LabelPoint DevicePoint(const QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// Keys outside this table give nullopt, which keyPressEvent takes as "not for the model".
std::optional<ZoomModel::ScrollKey> ScrollKeyOf(int key)
{
    switch (key) {
    case Qt::Key_PageUp:
        return ZoomModel::ScrollKey::PageUp;
    case Qt::Key_PageDown:
        return ZoomModel::ScrollKey::PageDown;
    case Qt::Key_Home:
        return ZoomModel::ScrollKey::Home;
    case Qt::Key_End:
        return ZoomModel::ScrollKey::End;
    case Qt::Key_Up:
        return ZoomModel::ScrollKey::LineUp;
    case Qt::Key_Down:
        return ZoomModel::ScrollKey::LineDown;
    case Qt::Key_Left:
        return ZoomModel::ScrollKey::Left;
    case Qt::Key_Right:
        return ZoomModel::ScrollKey::Right;
    default:
        return std::nullopt;
    }
}

} // namespace

CZoomView::CZoomView(std::unique_ptr<ZoomModel> model, QWidget* parent)
    : QAbstractScrollArea(parent), m_model(std::move(model))
{
    // The view paints every pixel itself: nothing is erased first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    // Without tracking, Qt reports moves only while a button is down, and the cursor shape could
    // not follow the pointer between clicks.
    viewport()->setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_model->SetZoomChangedHandler([this] { ModelZoomChanged(); });
}

CZoomView::~CZoomView()
{
    // The handler captures this and the model is still alive here, so it is detached before the
    // members are destroyed.
    m_model->SetZoomChangedHandler({});
}

void CZoomView::SyncWithWindow()
{
    // The size goes in first, because UpdateScrollBars reads the range and the page from the model
    // straight afterwards.
    m_model->SetClientSize(viewport()->width(), viewport()->height());
    UpdateScrollBars();
}

void CZoomView::ModelZoomChanged()
{
    // The bars are brought in step before the subclass hook runs, so OnZoomChanged finds them
    // current.
    UpdateScrollBars();
    viewport()->update();
    OnZoomChanged();
}

void CZoomView::UpdateScrollBars()
{
    // setRange and setValue can call scrollContentsBy at once, even with a value merely clamped to
    // the new range. The flag makes it ignore those calls, and the model's values are all read
    // before a bar is touched.
    m_syncing = true;
    const ZoomModel::Size range = m_model->GetScrollRange();
    const ZoomModel::Size page = m_model->GetPageStep();
    const ZoomModel::Size line = m_model->GetLineStep();
    const LabelPoint position = m_model->GetScrollPosition();
    // The range must precede the value, which Qt clamps to it: going from 0-100 to 0-400 with
    // position 250, setting the value first would leave the bar at 100.
    horizontalScrollBar()->setRange(0, range.width);
    horizontalScrollBar()->setPageStep(std::max(1, page.width));
    horizontalScrollBar()->setSingleStep(std::max(1, line.width));
    horizontalScrollBar()->setValue(position.x);
    verticalScrollBar()->setRange(0, range.height);
    verticalScrollBar()->setPageStep(std::max(1, page.height));
    verticalScrollBar()->setSingleStep(std::max(1, line.height));
    verticalScrollBar()->setValue(position.y);
    m_syncing = false;
    // Showing or hiding a scroll bar changes the client area.
    if (m_model->GetClientSize() != ZoomModel::Size{viewport()->width(), viewport()->height()}) {
        m_model->SetClientSize(viewport()->width(), viewport()->height());
    }
}

void CZoomView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // The band comes last because it inverts the pixels already drawn.
    OnDraw(painter, event->rect());
    DrawRubberBand(painter);
}

QRect CZoomView::RubberBand() const
{
    const LabelRect drag = m_model->GetDragRect();
    const LabelPoint a = m_model->LogicalToDevice({drag.left, drag.top});
    const LabelPoint b = m_model->LogicalToDevice({drag.right, drag.bottom});
    // A drag may run up or to the left; normalized() puts the corners in order for the drawing and
    // the area arithmetic.
    return QRect(QPoint(a.x, a.y), QPoint(b.x, b.y)).normalized();
}

QRegion CZoomView::RubberBandArea(const QRect& band)
{
    // The outline's pixels with a pixel to spare on each side; what lies inside does not change.
    const QRect outer = band.adjusted(-1, -1, 2, 2);
    // For a band starting at x 10 with width 50, the outline lies on columns 10 and 60. The outer
    // part spans 9 to 61 and the inner one 12 to 57, so only 9-11 and 58-61 are repainted. At a
    // width or height of 4 or less the inner part is not valid and the whole outer rectangle is
    // taken.
    const QRect inner = band.adjusted(2, 2, -2, -2);
    return inner.isValid() ? QRegion(outer).subtracted(QRegion(inner)) : QRegion(outer);
}

void CZoomView::DrawRubberBand(QPainter& painter) const
{
    if (!m_model->IsDragging()) {
        return;
    }
    const QRect band = RubberBand();
    painter.save();
    // Dotted, one pixel, inverting what lies below, so that it shows on white and on gray.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Width 0 makes a cosmetic pen, one pixel wide whatever transformation the painter carries.
    QPen pen(Qt::white, 0, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(band);
    painter.restore();
}

void CZoomView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    SyncWithWindow();
}

// The deltas are ignored: the model receives the bars' absolute positions, so rounding or a
// skipped call cannot add up.
void CZoomView::scrollContentsBy(int, int)
{
    if (m_syncing) {
        return;
    }
    m_model->ScrollTo({horizontalScrollBar()->value(), verticalScrollBar()->value()});
    viewport()->update();
}

bool CZoomView::viewportEvent(QEvent* event)
{
    // During a drag the cursor is kept, since moves outside the viewport still arrive here.
    if (event->type() == QEvent::Leave && !m_model->IsDragging()) {
        viewport()->unsetCursor();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CZoomView::UpdateCursor(ZoomModel::Cursor cursor)
{
    viewport()->setCursor(cursor == ZoomModel::Cursor::Cross ? Qt::CrossCursor : Qt::ArrowCursor);
}

void CZoomView::mousePressEvent(QMouseEvent* event)
{
    const LabelPoint point = DevicePoint(event);
    if (event->button() == Qt::LeftButton) {
        // Qt keeps the mouse with the widget while the button is down.
        if (m_model->LeftButtonDown(point)) {
            viewport()->update();
        }
    } else if (event->button() == Qt::RightButton) {
        if (m_model->RightButtonDown(point)) {
            viewport()->update();
        }
    }
    event->accept();
}

void CZoomView::mouseMoveEvent(QMouseEvent* event)
{
    const bool dragging = m_model->IsDragging();
    // The old band must be computed before MouseMove, which may change the drag rectangle it comes
    // from.
    const QRect before = dragging ? RubberBand() : QRect();
    UpdateCursor(m_model->MouseMove(DevicePoint(event)));
    if (dragging) {
        // Only the old band (to erase it) and the new one are repainted.
        viewport()->update(RubberBandArea(before).united(RubberBandArea(RubberBand())));
    }
    event->accept();
}

void CZoomView::mouseReleaseEvent(QMouseEvent* event)
{
    const LabelPoint point = DevicePoint(event);
    if (event->button() == Qt::LeftButton) {
        if (m_model->LeftButtonUp(point) != ZoomModel::DragResult::None) {
            viewport()->update();
        }
    } else if (event->button() == Qt::RightButton) {
        m_model->RightButtonUp(point);
    }
    event->accept();
}

void CZoomView::keyPressEvent(QKeyEvent* event)
{
    const std::optional<ZoomModel::ScrollKey> key = ScrollKeyOf(event->key());
    // Ctrl+Home, for example, goes to QWidget, which leaves the event to the parent; Shift does
    // not stop a key from scrolling.
    if (!key || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        // Not a scrolling key: the usual handling (the scroll area's own would scroll a second time).
        QWidget::keyPressEvent(event); // NOLINT(bugprone-parent-virtual-call): see above
        return;
    }
    m_model->HandleKey(*key);
    // The update of the bars is not reported back as scrolling, so the repaint has to be requested
    // here.
    UpdateScrollBars();
    viewport()->update();
    event->accept();
}
