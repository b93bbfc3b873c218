/*
 * Measures how far the visible shapes of a label reach and renders the label as SVG over that
 * area. Extent walks the shape tree recursively, and the drawing area is never smaller than the
 * label itself.
 */
#include "labels/LabelSvg.h"

#include "labels/CEtiqueta.h"
#include "labels/CGrupo.h"
#include "labels/CTexto.h"
#include "labels/SvgPainter.h"

#include <algorithm>
#include <optional>

namespace {

std::optional<LabelRect> Extent(const CFigura& shape)
{
    if (!shape.IsVisible()) {
        // A hidden group ends the walk here, so its children do not count even if they are visible
        // themselves.
        return std::nullopt;
    }
    // A text's box may reach well past what it prints (the small car label's job line does), so only
    // the drawn shapes count.
    if (dynamic_cast<const CTexto*>(&shape) != nullptr) {
        return std::nullopt;
    }
    const auto* group = dynamic_cast<const CGrupo*>(&shape);
    if (group == nullptr) {
        return shape.GetRect().Normalised();
    }
    std::optional<LabelRect> extent;
    for (const auto& child : group->Children()) {
        if (const std::optional<LabelRect> rect = Extent(*child)) {
            // The first rectangle is taken as it is. Starting from an empty one at 0, 0 would pull
            // the extent to the origin.
            extent = extent ? extent->BoundingUnion(*rect) : *rect;
        }
    }
    return extent;
}

} // namespace

LabelRect VisibleExtent(const CFigura& shape)
{
    return Extent(shape).value_or(LabelRect{});
}

LabelRect LabelDrawingArea(const CEtiqueta& label)
{
    const LabelRect own{0, 0, label.GetWidth(), label.GetHeight()};
    const std::optional<LabelRect> extent = Extent(label);
    if (!extent) {
        return own;
    }
    // Only the right and bottom edges can grow. The origin stays at 0, 0, so parts at negative
    // coordinates do not enlarge the area.
    return {0, 0, std::max(own.right, extent->right), std::max(own.bottom, extent->bottom)};
}

std::string RenderLabelSvg(const CEtiqueta& label)
{
    const LabelRect area = LabelDrawingArea(label);
    return SvgPainter::Render(label, area.Width(), area.Height());
}
