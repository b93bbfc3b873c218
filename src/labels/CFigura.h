#pragma once

#include "labels/LabelAttributes.h"
#include "labels/LabelGeometry.h"

#include <memory>
#include <string>

class Painter;
class ZoomModel;

/// A shape of a label: the abstract base of the primitive shapes and of the groups. A shape has a
/// bounds rectangle in label units, a visibility (true when created) and its own optional pen, brush
/// and font (all unset when created) and text alignment (left/top when created). An attribute that is
/// not set is not touched when the shape draws, so the shape uses whatever the enclosing group or the
/// painter has.
class CFigura
{
public:
    /// The kinds GetType returns.
    static constexpr int kTipoTexto = 0;
    static constexpr int kTipoElipse = 1;
    static constexpr int kTipoRectangulo = 2;
    static constexpr int kTipoLinea = 4;
    static constexpr int kTipoGrupo = 10;
    /// How far GetBounds reaches beyond the bounds rectangle on every side.
    static constexpr int kBoundsMargin = 3;

    virtual ~CFigura() = default;
    CFigura& operator=(const CFigura&) = delete;

    /// A new shape of the same kind with the same geometry and attributes (groups: with clones of every
    /// child, in order).
    virtual std::unique_ptr<CFigura> Clone() const = 0;
    /// 0 text, 1 circle or ellipse, 2 rectangle, 4 line, 10 group.
    virtual int GetType() const = 0;
    /// "Texto", "Circulo", "Elipse", "Rectángulo", "Línea" or "Grupo".
    virtual std::string GetTypeName() const = 0;
    /// Whether the point (label units) hits the shape.
    virtual bool HitTest(LabelPoint point) const = 0;
    /// HitTest of a point in device pixels of a view, converted to label units through its mapping.
    virtual bool HitTestDevice(LabelPoint devicePoint, const ZoomModel& view) const;
    /// Draws the shape: nothing when it is invisible or its GetBounds does not show on the painter;
    /// otherwise the set attributes and the text alignment are applied around DrawShape and the
    /// painter's state is restored afterwards.
    virtual void Draw(Painter& painter) const;
    /// Draws the geometry only, with the painter's current attributes.
    virtual void DrawShape(Painter& painter) const = 0;
    /// Whether the shape lies (partly) in the region.
    virtual bool IntersectsRegion(const LabelRegion& region) const;
    /// The normalised bounds rectangle grown by kBoundsMargin on every side (groups: the union of their
    /// children's GetBounds).
    virtual LabelRect GetBounds() const;

    virtual void SetPen(const LabelPen& pen) { m_pen = pen; }
    virtual void SetBrush(const LabelBrush& brush) { m_brush = brush; }
    virtual void SetFont(const LabelFont& font) { m_font = font; }
    virtual void SetTextAlign(TextAlign align) { m_textAlign = align; }
    virtual const LabelPen& GetPen() const { return m_pen; }
    virtual const LabelBrush& GetBrush() const { return m_brush; }
    virtual const LabelFont& GetFont() const { return m_font; }
    TextAlign GetTextAlign() const { return m_textAlign; }

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

    /// The bounds rectangle: as stored for a primitive shape (a line's two end points), the union of the
    /// children's for a group.
    virtual LabelRect GetRect() const { return m_rect; }
    /// Replaces the bounds rectangle (moves or resizes a primitive shape; a group ignores it).
    virtual void SetRect(const LabelRect& rect) { m_rect = rect; }
    /// Moves the shape (a group moves its children).
    virtual void Offset(int dx, int dy) { m_rect = m_rect.Offset(dx, dy); }

protected:
    CFigura() = default;
    explicit CFigura(const LabelRect& rect) : m_rect(rect) {}
    CFigura(const CFigura&) = default;

    /// Sets on the painter the pen, brush and font (with its text colour) whose flags are set.
    void ApplyAttributes(Painter& painter) const;

    LabelRect m_rect;
    bool m_visible = true;
    LabelPen m_pen;
    LabelBrush m_brush;
    LabelFont m_font;
    TextAlign m_textAlign;
};
