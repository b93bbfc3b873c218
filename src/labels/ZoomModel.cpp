/*
 * Keeps a drawing's device size, scroll position and drag state in step while the zoom changes,
 * and converts points between logical units and device pixels. Zoom commands first work out
 * m_device, then go through ScrollTo, which needs the new size for its range, and last notify
 * through OnZoomChanged. Both point conversions and the drawing's device rectangle derive from
 * GetMapping, so centring and scrolling affect them alike. A mouse zoom runs from LeftButtonDown
 * through MouseMove to LeftButtonUp, which ends in ApplyZoom, directly or by way of
 * ZoomToRectangle.
 */
#include "labels/ZoomModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// a × b / c rounded to the nearest integer, as the device mapping rounds; 0 for an empty extent.
int32_t MulDivRound(int64_t a, int64_t b, int64_t c)
{
    if (c == 0) {
        return 0;
    }
    // Halves round away from zero: 5 × 1 / 2 gives 3 and -5 × 1 / 2 gives -3.
    return static_cast<int32_t>(std::lround(double(a) * double(b) / double(c)));
}

} // namespace

LabelTransform ZoomModel::Mapping::ToTransform() const
{
    LabelTransform t;
    t.scaleX = windowExtent.width != 0 ? double(viewportExtent.width) / windowExtent.width : 0.0;
    t.scaleY = windowExtent.height != 0 ? double(viewportExtent.height) / windowExtent.height : 0.0;
    // Folds both origins into one offset: with scale 2, window origin 0 and viewport origin -30,
    // logical 50 lands on 50 × 2 - 30 = 70.
    t.offsetX = viewportOrigin.x - windowOrigin.x * t.scaleX;
    t.offsetY = viewportOrigin.y - windowOrigin.y * t.scaleY;
    return t;
}

void ZoomModel::SetClientSize(int width, int height)
{
    m_client = {std::max(0, width), std::max(0, height)};
    // A larger client area shrinks the scroll range, so the old position has to be clamped again.
    ScrollTo(m_scroll);
}

void ZoomModel::SetLogicalSize(int width, int height, Size page, Size line)
{
    m_logical = {width, height};
    m_baseDevice = m_logical;
    m_requestedPage = page;
    m_requestedLine = line;
    // The zoom factor carries over to the new drawing. The device size must be rebuilt from it
    // before ScrollTo reads the range.
    UpdateDeviceSize(m_zoom);
    ScrollTo(m_scroll);
    OnZoomChanged();
}

ZoomModel::Size ZoomModel::GetPageStep() const
{
    // With no requested step, a device width of 805 gives a page of 80, from which GetLineStep
    // makes a line of 8.
    return {m_requestedPage.width != 0 ? m_requestedPage.width : m_device.width / 10,
            m_requestedPage.height != 0 ? m_requestedPage.height : m_device.height / 10};
}

ZoomModel::Size ZoomModel::GetLineStep() const
{
    const Size page = GetPageStep();
    return {m_requestedLine.width != 0 ? m_requestedLine.width : page.width / 10,
            m_requestedLine.height != 0 ? m_requestedLine.height : page.height / 10};
}

void ZoomModel::SetZoomLimits(float minimum, float maximum)
{
    // The current zoom stays as it is; new limits take effect at the next ApplyZoom.
    m_minZoom = minimum;
    m_maxZoom = maximum;
}

float ZoomModel::Clamp(float factor) const
{
    if (m_maxZoom != 0.0f && factor > m_maxZoom) {
        return m_maxZoom;
    }
    if (m_minZoom != 0.0f && factor < m_minZoom) {
        return m_minZoom;
    }
    return factor;
}

void ZoomModel::UpdateDeviceSize(float factor)
{
    // Scales from the base size, not the current device size, so truncation does not build up over
    // repeated zooms. A base of 333 at 1.25 gives 416.
    m_device = {static_cast<int>(double(m_baseDevice.width) * factor),
                static_cast<int>(double(m_baseDevice.height) * factor)};
}

void ZoomModel::ApplyZoom(float factor)
{
    // The middle is converted while the mapping still holds the old zoom; afterwards the same
    // pixel would stand for another logical point.
    ApplyZoom(factor, DeviceToLogical({m_client.width / 2, m_client.height / 2}));
}

void ZoomModel::ApplyZoom(float factor, LabelPoint centre)
{
    m_zoom = Clamp(factor);
    UpdateDeviceSize(m_zoom);
    // Scroll so that the centre point lands in the middle of the client area.
    const int32_t x = MulDivRound(centre.x, m_device.width, m_logical.width);
    const int32_t y = MulDivRound(centre.y, m_device.height, m_logical.height);
    // A centre at device x 500 in a client area 800 wide asks for scroll position 100. ScrollTo
    // limits the request, so a point near the drawing's edge may end up off the middle.
    ScrollTo({x - m_client.width / 2, y - m_client.height / 2});
    OnZoomChanged();
}

void ZoomModel::ZoomToRectangle(const LabelRect& rect)
{
    const LabelRect r = rect.Normalised();
    const float width = float(std::max(1, r.Width()));
    const float height = float(std::max(1, r.Height()));
    // The smaller ratio lets both sides fit: a client area of 799 × 599 and a rectangle of 200 ×
    // 100 give 4 and 6, so 4 is used.
    const float factor = std::min(float(m_client.width + 1) / width, float(m_client.height + 1) / height);
    ApplyZoom(factor, r.Centre());
}

void ZoomModel::FitToWindow()
{
    if (m_client.width <= 0 || m_client.height <= 0 || m_baseDevice.width <= 0 || m_baseDevice.height <= 0) {
        return;
    }
    // The products below are formed in 64 bits to avoid int overflow. For a client area of 800 ×
    // 600 and a drawing of 1000 × 500, 400000 is not above 600000, so the height becomes 400 and
    // the zoom 0.8.
    int64_t width = m_client.width;
    int64_t height = m_client.height;
    // Shrink the direction whose share is too large to the size that keeps the drawing's proportions.
    if (width * m_baseDevice.height > height * m_baseDevice.width) {
        width = height * m_baseDevice.width / m_baseDevice.height;
    } else {
        height = width * m_baseDevice.height / m_baseDevice.width;
    }
    // Set directly, because going back through the float factor could truncate the fitted side to
    // one pixel less.
    m_device = {static_cast<int>(width), static_cast<int>(height)};
    m_zoom = float(width) / float(m_baseDevice.width);
    ScrollTo(m_scroll);
    OnZoomChanged();
}

ZoomModel::Size ZoomModel::GetScrollRange() const
{
    return {std::max(0, m_device.width - m_client.width), std::max(0, m_device.height - m_client.height)};
}

void ZoomModel::ScrollTo(LabelPoint position)
{
    // Where the drawing fits the client area the range is 0, which forces the position to 0 in
    // that direction.
    const Size range = GetScrollRange();
    m_scroll = {std::clamp(position.x, 0, range.width), std::clamp(position.y, 0, range.height)};
}

void ZoomModel::HandleKey(ScrollKey key)
{
    const Size page = GetPageStep();
    const Size line = GetLineStep();
    switch (key) {
    case ScrollKey::PageUp:
        ScrollBy(0, -page.height);
        break;
    case ScrollKey::PageDown:
        ScrollBy(0, page.height);
        break;
    case ScrollKey::Home:
        ScrollTo({m_scroll.x, 0});
        break;
    case ScrollKey::End:
        ScrollTo({m_scroll.x, GetScrollRange().height});
        break;
    case ScrollKey::LineUp:
        ScrollBy(0, -line.height);
        break;
    case ScrollKey::LineDown:
        ScrollBy(0, line.height);
        break;
    case ScrollKey::Left:
        ScrollBy(-page.width, 0);
        break;
    case ScrollKey::Right:
        ScrollBy(page.width, 0);
        break;
    }
}

ZoomModel::Mapping ZoomModel::GetMapping() const
{
    Mapping mapping;
    mapping.windowExtent = m_logical;
    mapping.viewportExtent = m_device;
    mapping.viewportOrigin = {-m_scroll.x, -m_scroll.y};
    // Free space replaces the scroll offset here: a drawing 600 wide in a client area of 800
    // starts at x = 100.
    if (m_centre && m_device.width < m_client.width) {
        mapping.viewportOrigin.x = (m_client.width - m_device.width) / 2;
    }
    if (m_centre && m_device.height < m_client.height) {
        mapping.viewportOrigin.y = (m_client.height - m_device.height) / 2;
    }
    return mapping;
}

LabelPoint ZoomModel::DeviceToLogical(LabelPoint device) const
{
    // The inverse of LogicalToDevice up to rounding; below zoom 1 several logical points share a
    // pixel, so a round trip need not return the same point.
    const Mapping m = GetMapping();
    return {MulDivRound(device.x - m.viewportOrigin.x, m.windowExtent.width, m.viewportExtent.width) +
                m.windowOrigin.x,
            MulDivRound(device.y - m.viewportOrigin.y, m.windowExtent.height, m.viewportExtent.height) +
                m.windowOrigin.y};
}

LabelPoint ZoomModel::LogicalToDevice(LabelPoint logical) const
{
    const Mapping m = GetMapping();
    return {MulDivRound(logical.x - m.windowOrigin.x, m.viewportExtent.width, m.windowExtent.width) +
                m.viewportOrigin.x,
            MulDivRound(logical.y - m.windowOrigin.y, m.viewportExtent.height, m.windowExtent.height) +
                m.viewportOrigin.y};
}

LabelRect ZoomModel::GetDrawingDeviceRect() const
{
    const LabelPoint topLeft = LogicalToDevice({0, 0});
    const LabelPoint bottomRight = LogicalToDevice({m_logical.width, m_logical.height});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

LabelPoint ZoomModel::ClampToDrawing(LabelPoint device) const
{
    const LabelRect r = GetDrawingDeviceRect();
    // The last pixel inside is right - 1. The inner max keeps the upper bound from falling below
    // the lower one for an empty drawing, which std::clamp does not allow.
    return {std::clamp(device.x, r.left, std::max(r.left, r.right - 1)),
            std::clamp(device.y, r.top, std::max(r.top, r.bottom - 1))};
}

ZoomModel::Cursor ZoomModel::MouseMove(LabelPoint device)
{
    if (m_dragging) {
        const LabelPoint end = DeviceToLogical(ClampToDrawing(device));
        m_drag.right = end.x;
        m_drag.bottom = end.y;
        m_overDrawing = true;
        return Cursor::Cross;
    }
    const LabelRect drawing{0, 0, m_logical.width, m_logical.height};
    m_overDrawing = drawing.Contains(DeviceToLogical(device));
    return m_overDrawing ? Cursor::Cross : Cursor::Arrow;
}

bool ZoomModel::LeftButtonDown(LabelPoint device)
{
    // The drag test comes first because MouseMove would otherwise move the end of the running
    // drag, and it returns Cross throughout a drag.
    if (m_dragging || MouseMove(device) != Cursor::Cross) {
        return false;
    }
    const LabelPoint start = DeviceToLogical(device);
    m_drag = {start.x, start.y, start.x, start.y};
    m_dragging = true;
    return true;
}

ZoomModel::DragResult ZoomModel::LeftButtonUp(LabelPoint device)
{
    if (!m_dragging) {
        return DragResult::None;
    }
    // Must run before m_dragging is cleared, since MouseMove updates the rectangle's end only
    // during a drag.
    MouseMove(device);
    m_dragging = false;
    const LabelRect rect = m_drag.Normalised();
    if (rect.Width() < kMinimumDrag || rect.Height() < kMinimumDrag) {
        ApplyZoom(m_zoom * kMouseZoomStep, {m_drag.right, m_drag.bottom});
        return DragResult::ZoomedIn;
    }
    ZoomToRectangle(rect);
    return DragResult::ZoomedToRectangle;
}

bool ZoomModel::RightButtonDown(LabelPoint device)
{
    (void)device;
    if (!m_dragging) {
        return false;
    }
    m_dragging = false;
    return true;
}

void ZoomModel::RightButtonUp(LabelPoint device)
{
    ApplyZoom(m_zoom / kMouseZoomStep, DeviceToLogical(device));
}

void ZoomModel::OnZoomChanged()
{
    // Calling an empty std::function throws, so the handler is optional only through this test. An
    // override that skips this base method silences the handler.
    if (m_onZoomChanged) {
        m_onZoomChanged();
    }
}
