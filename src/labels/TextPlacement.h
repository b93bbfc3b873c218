#pragma once

#include "labels/LabelAttributes.h"
#include "labels/LabelGeometry.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Where the lines of a label text go. Painters share this so that every device places text alike; a
// painter only measures (for word breaks) and draws each line on its base line.
//
// Sizes follow the labels' face, Arial: the character cell (the font height) is the em size times
// 2288/2048, the ascent 1854/2048 and the descent 434/2048 of the em.

namespace TextMetrics {

/// The cell height of a font whose height is 0 (the device's default size).
constexpr int kDefaultCellHeight = 35;

/// The height of the character cell (ascent plus descent), in label units.
double CellHeight(const LabelFont& font);
/// The em size: what a device calls the font's size in pixels.
double EmSize(const LabelFont& font);
double Ascent(const LabelFont& font);
double Descent(const LabelFont& font);
/// The advance width of the text from Arial's standard widths, for a painter without real metrics.
double ApproximateWidth(const LabelFont& font, std::string_view text);

} // namespace TextMetrics

/// Measures the advance width of one line of text in label units, with the font in use.
using TextMeasure = std::function<double(std::string_view)>;

/// One line of text: the point on its base line it stands on, and which end of it (or its middle)
/// stands there.
struct PlacedLine
{
    double x = 0;
    double y = 0;
    HAlign anchor = HAlign::Left;
    std::string text;

    bool operator==(const PlacedLine&) const = default;
};

/// The lines of a text, laid out unturned; to draw them, turn them by `angle` degrees counter-clockwise
/// (as seen on the label, y downwards) around the pivot. When `clip` is set, nothing shows outside
/// `clipRect` (label coordinates, not turned).
struct TextPlacement
{
    double angle = 0;
    double pivotX = 0;
    double pivotY = 0;
    std::vector<PlacedLine> lines;
    bool clip = false;
    LabelRect clipRect;
};

/// A single line standing on the point by the alignment and turned around it by the font's escapement.
TextPlacement PlacePointText(LabelPoint point, std::string_view text, TextAlign align, const LabelFont& font);

/// A text laid out in the box by the layout flags. With an escapement that is a multiple of 90 degrees
/// the box is read in the text's direction (its sides turn with the text) and the lines are turned
/// around its centre; any other escapement lays the text out as if unturned and turns it around the
/// box's centre. Word breaks use `measure`.
TextPlacement PlaceBoxText(const LabelRect& box, std::string_view text, TextLayout layout,
                           const LabelFont& font, const TextMeasure& measure);
