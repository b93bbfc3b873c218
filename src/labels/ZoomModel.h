#pragma once

#include "labels/LabelGeometry.h"

#include <functional>
#include <utility>

/// The arithmetic of a scroll view that shows a drawing of fixed logical size at any zoom factor: the
/// zoom commands, mouse zooming, scrolling and the mapping from logical units to device pixels. It has
/// no window: the view tells it its client size and forwards mouse, key and command events, then
/// updates its scroll bars from GetScrollRange/GetScrollPosition/GetPageStep/GetLineStep and repaints
/// with GetMapping. OnZoomChanged (and the handler) tells it the zoom changed.
///
/// Device units are the view's pixels, the client area's top-left corner being (0, 0).
class ZoomModel
{
public:
    struct Size
    {
        int width = 0;
        int height = 0;

        bool operator==(const Size&) const = default;
    };

    /// The screen mapping: device = (logical - windowOrigin) × viewportExtent / windowExtent +
    /// viewportOrigin, per axis.
    struct Mapping
    {
        LabelPoint windowOrigin;
        Size windowExtent;
        LabelPoint viewportOrigin;
        Size viewportExtent;

        bool operator==(const Mapping&) const = default;
        /// The same mapping as a scale and an offset.
        LabelTransform ToTransform() const;
    };

    enum class Cursor
    {
        Arrow,
        Cross,
    };

    /// What releasing the left button did.
    enum class DragResult
    {
        None,     ///< no drag was in progress
        ZoomedIn, ///< a click (or a drag under 3 units): zoomed in by 1.25 around the point
        ZoomedToRectangle,
    };

    enum class ScrollKey
    {
        PageUp,
        PageDown,
        Home,
        End,
        LineUp,
        LineDown,
        Left, ///< one page to the left
        Right,
    };

    /// The factor a click zooms in by and a right click zooms out by.
    static constexpr float kMouseZoomStep = 1.25f;
    /// A dragged rectangle narrower or lower than this (logical units) counts as a click.
    static constexpr int kMinimumDrag = 3;

    ZoomModel() = default;
    virtual ~ZoomModel() = default;

    /// The client area's size in device pixels. Scroll positions are kept in range.
    void SetClientSize(int width, int height);
    Size GetClientSize() const { return m_client; }

    /// The drawing's extent in logical units, and the page and line steps in device pixels (0 in a
    /// direction: one tenth of the device size, and one tenth of the page step, as the zoom changes).
    /// The base device size becomes the logical size; the device size is that at the current zoom.
    void SetLogicalSize(int width, int height, Size page, Size line);
    void SetLogicalSize(int width, int height) { SetLogicalSize(width, height, Size{0, 0}, Size{0, 0}); }
    Size GetLogicalSize() const { return m_logical; }
    Size GetBaseDeviceSize() const { return m_baseDevice; }
    /// The drawing's extent in device pixels at the current zoom.
    Size GetDeviceSize() const { return m_device; }
    Size GetPageStep() const;
    Size GetLineStep() const;

    /// Device pixels per logical unit; 1 when created.
    float GetZoomFactor() const { return m_zoom; }
    /// The limits ApplyZoom clamps to; 0 means no limit.
    void SetZoomLimits(float minimum, float maximum);
    float GetMinimumZoom() const { return m_minZoom; }
    float GetMaximumZoom() const { return m_maxZoom; }
    /// Whether a drawing smaller than the client area is centred in it (true when created).
    void SetCentreWhenSmaller(bool centre) { m_centre = centre; }
    bool GetCentreWhenSmaller() const { return m_centre; }

    /// Zooms to the factor (clamped to the limits) keeping the centre of the client area in the middle.
    void ApplyZoom(float factor);
    /// Zooms to the factor (clamped to the limits) and scrolls the logical point to the middle of the
    /// client area.
    void ApplyZoom(float factor, LabelPoint centre);
    /// Zooms so that the rectangle (logical units) fills the client area and centres it.
    void ZoomToRectangle(const LabelRect& rect);
    /// Fits the whole drawing in the client area, keeping its aspect ratio. No clamping. Does nothing
    /// while the client area or the drawing has no size.
    void FitToWindow();

    /// The scroll position (device pixels) and its largest values.
    LabelPoint GetScrollPosition() const { return m_scroll; }
    Size GetScrollRange() const;
    /// Scrolls to the position, kept in range.
    void ScrollTo(LabelPoint position);
    void ScrollBy(int dx, int dy) { ScrollTo({m_scroll.x + dx, m_scroll.y + dy}); }
    /// Page Up/Down a page, Home/End to the top/bottom, Up/Down a line, Left/Right a page sideways.
    void HandleKey(ScrollKey key);

    /// The mapping to draw the drawing with on the screen: the viewport origin is minus the scroll
    /// position, or, with centring on, half the free space in a direction where the drawing is smaller
    /// than the client area.
    Mapping GetMapping() const;
    LabelPoint DeviceToLogical(LabelPoint device) const;
    LabelPoint LogicalToDevice(LabelPoint logical) const;
    /// The device rectangle the whole drawing covers.
    LabelRect GetDrawingDeviceRect() const;

    /// The cursor moved to the device point: sets the over-drawing flag and, while dragging, moves the
    /// drag rectangle's end (the point is kept on the drawing). Returns the cursor to show.
    Cursor MouseMove(LabelPoint device);
    /// Starts a drag when the point lies on the drawing; returns whether it did (the view then grabs
    /// the mouse).
    bool LeftButtonDown(LabelPoint device);
    /// Ends a drag: a rectangle under kMinimumDrag units in either direction zooms in by
    /// kMouseZoomStep around the point, a larger one is zoomed to.
    DragResult LeftButtonUp(LabelPoint device);
    /// Cancels a drag without zooming; returns whether one was in progress.
    bool RightButtonDown(LabelPoint device);
    /// Zooms out by kMouseZoomStep around the point.
    void RightButtonUp(LabelPoint device);

    bool IsOverDrawing() const { return m_overDrawing; }
    bool IsDragging() const { return m_dragging; }
    /// From the drag's start point to its current point, in logical units (not normalised).
    LabelRect GetDragRect() const { return m_drag; }

    /// Called after every zoom change (and by SetLogicalSize).
    void SetZoomChangedHandler(std::function<void()> handler) { m_onZoomChanged = std::move(handler); }

protected:
    /// A notification for subclasses; calls the handler.
    virtual void OnZoomChanged();

private:
    float Clamp(float factor) const;
    void UpdateDeviceSize(float factor);
    LabelPoint ClampToDrawing(LabelPoint device) const;

    Size m_logical;
    Size m_baseDevice;
    Size m_device;
    Size m_client;
    Size m_requestedPage;
    Size m_requestedLine;
    LabelPoint m_scroll;
    float m_zoom = 1.0f;
    float m_minZoom = 0.0f;
    float m_maxZoom = 0.0f;
    bool m_centre = true;
    bool m_overDrawing = false;
    bool m_dragging = false;
    LabelRect m_drag;
    std::function<void()> m_onZoomChanged;
};
