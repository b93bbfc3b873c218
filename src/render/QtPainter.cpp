/*
 * Draws label shapes and texts through a QPainter in label units, leaving the step to device
 * pixels to the world transform that the constructor installs. Shapes first go through
 * ApplyPenAndBrush, which turns the current State() into a Qt pen and brush. Both text calls end
 * in DrawPlacement, which takes lines already placed by the TextPlacement functions and does the
 * clipping, rotation and alignment. The constructor saves the painter's state and the destructor
 * restores it, so any save made in between has to be balanced.
 */
#include "render/QtPainter.h"

#include "labels/TextPlacement.h"
#include "render/QtFontCache.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QColor ToQColor(Colour c)
{
    return QColor(c.red, c.green, c.blue);
}

// The length is passed along because a string_view need not end in a null character.
QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::PenStyle ToQtStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash:
        return Qt::DashLine;
    case PenStyle::Dot:
        return Qt::DotLine;
    case PenStyle::DashDot:
        return Qt::DashDotLine;
    case PenStyle::DashDotDot:
        return Qt::DashDotDotLine;
    case PenStyle::Null:
        return Qt::NoPen;
    // InsideFrame has no dash pattern of its own; what sets it apart is the smaller rectangle from
    // ShapeRect.
    case PenStyle::Solid:
    case PenStyle::InsideFrame:
        break;
    }
    return Qt::SolidLine;
}

Qt::BrushStyle ToQtHatch(HatchStyle hatch)
{
    switch (hatch) {
    case HatchStyle::Horizontal:
        return Qt::HorPattern;
    case HatchStyle::Vertical:
        return Qt::VerPattern;
    case HatchStyle::ForwardDiagonal:
        return Qt::FDiagPattern;
    case HatchStyle::BackwardDiagonal:
        return Qt::BDiagPattern;
    case HatchStyle::Cross:
        return Qt::CrossPattern;
    case HatchStyle::DiagonalCross:
        return Qt::DiagCrossPattern;
    }
    return Qt::SolidPattern;
}

std::vector<QPointF> ToQPoints(std::span<const LabelPoint> points)
{
    std::vector<QPointF> out;
    out.reserve(points.size());
    for (const LabelPoint& p : points) {
        out.emplace_back(p.x, p.y);
    }
    return out;
}

} // namespace

// m_ownFonts has to stay declared before m_fonts: members are initialised in that order, and
// m_fonts may take its pointer. m_scale keeps the smaller direction, so a pen counts as too thin
// as soon as one axis makes it so: scales 0.5 and 2 give 0.5.
QtPainter::QtPainter(QPainter& painter, const LabelTransform& transform, QtFontCache* fonts)
    : m_painter(painter), m_ownFonts(fonts == nullptr ? std::make_unique<QtFontCache>() : nullptr),
      m_fonts(fonts == nullptr ? m_ownFonts.get() : fonts),
      m_transform(transform.scaleX, 0, 0, transform.scaleY, transform.offsetX, transform.offsetY),
      m_scale(std::min(std::abs(transform.scaleX), std::abs(transform.scaleY)))
{
    m_painter.save();
    // Passing true combines the mapping with the transform already on the painter instead of
    // replacing it.
    m_painter.setWorldTransform(m_transform, true);
    m_painter.setRenderHint(QPainter::Antialiasing, true);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
}

QtPainter::~QtPainter()
{
    m_painter.restore();
}

bool QtPainter::IsRectVisible(const LabelRect& rect) const
{
    // A default QRectF is empty, so nothing is culled until SetVisibleArea is called.
    if (m_visibleArea.isEmpty()) {
        return true;
    }
    const LabelRect r = rect.Normalised();
    const QRectF mapped = m_transform.mapRect(QRectF(r.left, r.top, r.Width(), r.Height()));
    // A rectangle without area (a straight line's bounds) still counts where it lies.
    return mapped.adjusted(-1, -1, 1, 1).intersects(m_visibleArea);
}

void QtPainter::ApplyPenAndBrush()
{
    const LabelPen& pen = State().pen;
    if (pen.style == PenStyle::Null) {
        m_painter.setPen(Qt::NoPen);
    } else {
        QPen qpen(ToQColor(pen.colour));
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
        // At scale 0.25 a width of 3 covers 0.75 pixels and becomes 0; at scale 0.5 it covers 1.5
        // and stays 3, which the world transform then scales.
        const double deviceWidth = pen.width * m_scale;
        // Width 0 (Qt's cosmetic pen) is one device pixel whatever the scale.
        qpen.setWidthF(pen.width <= 0 || deviceWidth < 1.0 ? 0.0 : double(pen.width));
        qpen.setStyle(pen.width <= 1 ? ToQtStyle(pen.style) : Qt::SolidLine);
        m_painter.setPen(qpen);
    }

    const LabelBrush& brush = State().brush;
    switch (brush.style) {
    case BrushStyle::Null:
        m_painter.setBrush(Qt::NoBrush);
        break;
    case BrushStyle::Solid:
        m_painter.setBrush(QBrush(ToQColor(brush.colour), Qt::SolidPattern));
        break;
    case BrushStyle::Hatched:
        m_painter.setBrush(QBrush(ToQColor(brush.colour), ToQtHatch(brush.hatch)));
        break;
    }
}

// Qt centres a stroke on the outline, so half of it would fall outside. With an InsideFrame pen of
// width 4, a rectangle from 0 to 20 becomes 2 to 18, and its stroke again ends at 0 and 20.
QRectF QtPainter::ShapeRect(const LabelRect& rect) const
{
    const LabelRect r = rect.Normalised();
    QRectF out(r.left, r.top, r.Width(), r.Height());
    const LabelPen& pen = State().pen;
    if (pen.style == PenStyle::InsideFrame && pen.width > 1) {
        // The whole width of the line stays inside the outline.
        const double inset = pen.width / 2.0;
        out.adjust(inset, inset, -inset, -inset);
    }
    return out;
}

void QtPainter::DrawRectangle(const LabelRect& rect)
{
    ApplyPenAndBrush();
    m_painter.drawRect(ShapeRect(rect));
}

void QtPainter::DrawEllipse(const LabelRect& rect)
{
    ApplyPenAndBrush();
    // FillWideEllipse reads the pen and brush back from the painter, so ApplyPenAndBrush has to
    // run before it.
    if (m_fillWideOutlines && FillWideEllipse(ShapeRect(rect))) {
        return;
    }
    m_painter.drawEllipse(ShapeRect(rect));
}

bool QtPainter::FillWideEllipse(const QRectF& rect)
{
    const QPen pen = m_painter.pen();
    const QBrush brush = m_painter.brush();
    // Cosmetic pens are drawn fast by Qt already, and patterns are left to it.
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || pen.widthF() <= 0 ||
        (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush)) {
        return false;
    }
    // The outline of a wide pen is the ring between the circle grown and shrunk by half its width: two
    // fills where Qt would build and fill the outline's path.
    // Only circles (the outline of an ellipse is not a ring of ellipses) over four times as wide as the
    // pen, as the labels' screws and marks are (Qt's stroke of a smaller hole strays from the ring).
    const double half = pen.widthF() / 2.0;
    // 8 * half is four pen widths: with a pen of 2, a circle of 8 is refused, while one of 10
    // gives an outer circle of 12 and an inner one of 8. All this is in label units, so unequal
    // scales stretch the ring just as they would a stroke.
    if (rect.width() != rect.height() || rect.width() <= 8 * half) {
        return false;
    }
    const QRectF outer = rect.adjusted(-half, -half, half, half);
    const QRectF inner = rect.adjusted(half, half, -half, -half);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(pen.color());
    // With a solid brush the inner disc covers the middle of the outer one, so the order of the
    // two fills matters.
    if (brush.style() == Qt::SolidPattern) {
        m_painter.drawEllipse(outer);
        m_painter.setBrush(brush);
        m_painter.drawEllipse(inner);
    } else {
        // Without a brush the hole must keep what is already drawn there, so both circles go into
        // one path whose odd-even rule leaves the middle unfilled.
        QPainterPath ring;
        ring.setFillRule(Qt::OddEvenFill);
        ring.addEllipse(outer);
        ring.addEllipse(inner);
        m_painter.drawPath(ring);
    }
    m_painter.setPen(pen);
    m_painter.setBrush(brush);
    return true;
}

void QtPainter::DrawPolyline(std::span<const LabelPoint> points)
{
    // A polyline has no fill, so a null pen leaves nothing to draw; DrawPolygon has no such test
    // because its brush may still paint.
    if (points.size() < 2 || State().pen.style == PenStyle::Null) {
        return;
    }
    ApplyPenAndBrush();
    const std::vector<QPointF> q = ToQPoints(points);
    m_painter.drawPolyline(q.data(), static_cast<int>(q.size()));
}

void QtPainter::DrawPolygon(std::span<const LabelPoint> points)
{
    if (points.size() < 2) {
        return;
    }
    ApplyPenAndBrush();
    const std::vector<QPointF> q = ToQPoints(points);
    m_painter.drawPolygon(q.data(), static_cast<int>(q.size()), Qt::OddEvenFill);
}

QFont QtPainter::MakeFont(const LabelFont& font) const
{
    const QPaintDevice* device = m_painter.device();
    return QtFontCache::MakeFont(font,
                                 device != nullptr && device->logicalDpiY() > 0 ? device->logicalDpiY() : 96);
}

void QtPainter::DrawText(LabelPoint point, std::string_view text)
{
    DrawPlacement(PlacePointText(point, text, State().textAlign, State().font));
}

void QtPainter::DrawTextInBox(const LabelRect& box, std::string_view text, TextLayout layout)
{
    // Lines are measured with the same font and device that DrawPlacement asks the cache for, so
    // the layout agrees with the widths used to align them.
    QtFontCache::Entry& font = m_fonts->Get(State().font, m_painter.device());
    DrawPlacement(PlaceBoxText(box, text, layout, State().font,
                               [&font](std::string_view line) { return font.Advance(line); }));
}

void QtPainter::DrawPlacement(const TextPlacement& placement)
{
    if (placement.lines.empty()) {
        return;
    }
    QtFontCache::Entry& font = m_fonts->Get(State().font, m_painter.device());

    m_painter.save();
    // The clip is set before the rotation because clipRect is in unrotated label coordinates; set
    // afterwards, it would turn with the text.
    if (placement.clip) {
        const LabelRect& c = placement.clipRect;
        m_painter.setClipRect(QRectF(c.left, c.top, c.Width(), c.Height()), Qt::IntersectClip);
    }
    // Qt applies the last of these calls to a point first: move the pivot to the origin, turn,
    // move back. With angle 90 and pivot (10, 10), the point (15, 10) lands on (10, 5), above the
    // pivot.
    if (placement.angle != 0) {
        // Counter-clockwise on the label is a negative angle for Qt, whose y runs downwards too.
        m_painter.translate(placement.pivotX, placement.pivotY);
        m_painter.rotate(-placement.angle);
        m_painter.translate(-placement.pivotX, -placement.pivotY);
    }
    m_painter.setFont(font.Font());
    m_painter.setPen(ToQColor(State().textColour));
    m_painter.setBrush(Qt::NoBrush);
    for (const PlacedLine& line : placement.lines) {
        // Qt draws from the left end of the baseline, so other anchors are shifted by the measured
        // width: at x 100 and an advance of 30, Right starts at 70 and Centre at 85.
        double x = line.x;
        if (line.anchor == HAlign::Centre) {
            x -= font.Advance(line.text) / 2.0;
        } else if (line.anchor == HAlign::Right) {
            x -= font.Advance(line.text);
        }
        m_painter.drawText(QPointF(x, line.y), ToQString(line.text));
    }
    m_painter.restore();
}
