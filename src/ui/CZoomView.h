#pragma once

#include "labels/ZoomModel.h"

#include <QAbstractScrollArea>

#include <memory>

class QPainter;
class QRegion;

/// A scroll view that shows a drawing of fixed logical size at any zoom factor. The arithmetic is a
/// ZoomModel's; this widget tells it the client size, forwards mouse, key and scroll events to it, keeps
/// the scroll bars in step with it and repaints after every change. A left click zooms in, a dragged
/// rectangle is zoomed to (shown as a dotted rubber band while dragging), a right click zooms out, and
/// the scrolling keys move the view. Subclasses paint with OnDraw and hear of zoom changes through
/// OnZoomChanged.
class CZoomView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    /// The view owns `model`.
    CZoomView(std::unique_ptr<ZoomModel> model, QWidget* parent = nullptr);
    ~CZoomView() override;

    ZoomModel& Model() { return *m_model; }
    const ZoomModel& Model() const { return *m_model; }

    /// Brings the scroll bars and the model's client size up to date with the window (the widget does
    /// so by itself on every resize and zoom change).
    void SyncWithWindow();

protected:
    /// Paints the view's client area, `dirty` being the part to repaint (device pixels).
    virtual void OnDraw(QPainter& painter, const QRect& dirty) = 0;
    /// Called after every zoom change; does nothing here.
    virtual void OnZoomChanged() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void ModelZoomChanged();
    void UpdateScrollBars();
    void UpdateCursor(ZoomModel::Cursor cursor);
    /// The rubber band of the drag in progress (device pixels), and the pixels its outline covers.
    QRect RubberBand() const;
    static QRegion RubberBandArea(const QRect& band);
    /// Draws the rubber band of a drag in progress.
    void DrawRubberBand(QPainter& painter) const;

    std::unique_ptr<ZoomModel> m_model;
    /// Set while the scroll bars are being set from the model, so that they do not scroll it back.
    bool m_syncing = false;
};
