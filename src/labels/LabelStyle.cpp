/*
 * Builds the fonts and pens of the labels from one typeface and one ink colour, so that a change
 * here reaches each label using them. The upwards and bold fonts start from Font and change only
 * what differs.
 */
#include "labels/LabelStyle.h"

namespace LabelStyle {

namespace {

constexpr const char* kFace = "Arial";
constexpr int kUpwards = 900;
constexpr int kThinPenWidth = 2;

} // namespace

LabelFont Font(int height)
{
    LabelFont font = LabelFont::Make(kFace, height);
    font.textColour = Colour::Black();
    return font;
}

LabelFont UpwardsFont(int height)
{
    LabelFont font = Font(height);
    // Both angles get the same value, so the letters turn together with their baseline.
    font.escapement = kUpwards;
    font.orientation = kUpwards;
    return font;
}

LabelFont BoldFont(int height)
{
    LabelFont font = Font(height);
    font.weight = LabelFont::kBold;
    return font;
}

LabelPen RootPen()
{
    return LabelPen::Solid(kRootPenWidth, kInk);
}

LabelPen OutlinePen()
{
    return LabelPen::Solid(kOutlinePenWidth, kInk);
}

LabelPen ThinPen()
{
    return LabelPen::Solid(kThinPenWidth, kInk);
}

} // namespace LabelStyle
