#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Label coordinates are integers in tenths of a millimetre (254 units to the inch), origin at the label's
// top-left corner, x to the right and y downwards.

/// A point in label units (or in device pixels where a signature says so).
struct LabelPoint
{
    int32_t x = 0;
    int32_t y = 0;

    bool operator==(const LabelPoint&) const = default;
};

/// A rectangle in label units. Left/top are inclusive, right/bottom exclusive when a point is tested.
/// A line keeps its two end points in one, so a rectangle is not necessarily normalised.
struct LabelRect
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const LabelRect&) const = default;

    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    /// No area (zero or negative width or height).
    bool IsEmpty() const { return right <= left || bottom <= top; }
    /// The centre, rounded towards zero like integer halves.
    LabelPoint Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }

    /// The same rectangle with left <= right and top <= bottom.
    LabelRect Normalised() const
    {
        return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
    }
    /// Grown by `d` on every side (shrunk for a negative `d`).
    LabelRect Inflated(int32_t d) const { return {left - d, top - d, right + d, bottom + d}; }
    LabelRect Offset(int32_t dx, int32_t dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    /// Whether the point lies inside (left and top inclusive, right and bottom exclusive).
    bool Contains(LabelPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    /// Whether the two (normalised) rectangles share any point; touching edges do not count.
    bool Intersects(const LabelRect& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    /// The smallest normalised rectangle holding both. Unlike an area union this keeps rectangles without
    /// area (a horizontal line has no height but must still count).
    LabelRect BoundingUnion(const LabelRect& other) const
    {
        LabelRect a = Normalised();
        LabelRect b = other.Normalised();
        return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
    }
};

/// An area made of rectangles (their union), in label units: what a shape is tested against to know
/// whether it lies in a part of the label.
class LabelRegion
{
public:
    LabelRegion() = default;
    explicit LabelRegion(const LabelRect& rect) { Add(rect); }

    void Add(const LabelRect& rect) { m_rects.push_back(rect.Normalised()); }
    const std::vector<LabelRect>& Rects() const { return m_rects; }
    bool IsEmpty() const { return m_rects.empty(); }

    bool Contains(LabelPoint p) const
    {
        return std::any_of(m_rects.begin(), m_rects.end(), [&](const LabelRect& r) { return r.Contains(p); });
    }
    bool Intersects(const LabelRect& rect) const
    {
        LabelRect n = rect.Normalised();
        return std::any_of(m_rects.begin(), m_rects.end(),
                           [&](const LabelRect& r) { return r.Intersects(n); });
    }

private:
    std::vector<LabelRect> m_rects;
};

/// A scale and an offset per axis: device = label × scale + offset. What a painter on a device needs
/// to put label units where a view or a printer wants them.
struct LabelTransform
{
    double scaleX = 1.0;
    double scaleY = 1.0;
    double offsetX = 0.0;
    double offsetY = 0.0;

    bool operator==(const LabelTransform&) const = default;

    double MapX(double x) const { return x * scaleX + offsetX; }
    double MapY(double y) const { return y * scaleY + offsetY; }
};
