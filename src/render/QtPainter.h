#pragma once

#include "labels/StatefulPainter.h"

#include <QFont>
#include <QRectF>
#include <QTransform>

#include <memory>

class QPainter;
class QtFontCache;
struct TextPlacement;

/// The label painter on a QPainter: the screen, a printer, its print preview or a PDF. Label units are
/// mapped to the painter's coordinates by a scale and an offset (the label view's mapping, the printer's
/// true-size mapping); what the QPainter maps on from there (a preview's own zoom) still applies.
///
/// Pens are never thinner than one device pixel, as on the original drawing devices; styled pens are
/// dashed only while they are at most one unit wide, wider ones are drawn solid. Texts are laid out by
/// TextPlacement and measured with the real font on the painter's device. The Qt fonts come from a
/// QtFontCache: the caller's, kept across paints, or one of the painter's own for this paint.
class QtPainter : public StatefulPainter
{
public:
    /// Draws on `painter`, whose state is saved here and restored by the destructor. `fonts` (not owned)
    /// may be null.
    QtPainter(QPainter& painter, const LabelTransform& transform, QtFontCache* fonts = nullptr);
    ~QtPainter() override;

    /// Restricts drawing to shapes that meet this rectangle of the painter's coordinates (the area being
    /// repainted); an empty rectangle lets every shape draw.
    void SetVisibleArea(const QRectF& area) { m_visibleArea = area; }
    /// On the screen, the outlines of circles whose pen is wider than a device pixel are filled as rings
    /// (the same shape, far cheaper to draw than Qt's stroke). Off by default: prints and PDF files keep
    /// Qt's own stroked outlines.
    void SetFillWideOutlines(bool fill) { m_fillWideOutlines = fill; }

    bool IsRectVisible(const LabelRect& rect) const override;
    void DrawRectangle(const LabelRect& rect) override;
    void DrawEllipse(const LabelRect& rect) override;
    void DrawPolyline(std::span<const LabelPoint> points) override;
    void DrawPolygon(std::span<const LabelPoint> points) override;
    void DrawText(LabelPoint point, std::string_view text) override;
    void DrawTextInBox(const LabelRect& box, std::string_view text, TextLayout layout) override;

    /// The Qt font of a label font on the painter's device, sized in label units.
    QFont MakeFont(const LabelFont& font) const;

private:
    void ApplyPenAndBrush();
    QRectF ShapeRect(const LabelRect& rect) const;
    void DrawPlacement(const TextPlacement& placement);
    /// Draws a circle with the current wide pen and brush by fills; false when it cannot (not a circle,
    /// a circle not over four times as wide as the pen, a pattern).
    bool FillWideEllipse(const QRectF& rect);

    QPainter& m_painter;
    std::unique_ptr<QtFontCache> m_ownFonts;
    QtFontCache* m_fonts;
    QTransform m_transform;
    /// Device pixels per label unit, the smaller of the two directions.
    double m_scale;
    QRectF m_visibleArea;
    bool m_fillWideOutlines = false;
};
