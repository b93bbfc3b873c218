/*
 * Holds the zoom and geometry of the label view: how label units map to pixels, and where the
 * sheet and its shadow lie. Initialise has to run first, because the limits, the readout and the
 * shapes use the sizes it stores. The zoom factor is in pixels per unit, while the ratio divides
 * it by the true-size scale, so ratio 1 is true size.
 */
#include "labels/LabelViewModel.h"

#include "labels/Painter.h"
#include "support/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// How far below a whole percentage a readout may fall from float rounding and still show it.
constexpr double kReadoutTolerance = 1e-4;

} // namespace

float LabelViewModel::PixelsPerUnit(int horizontalPixels, int horizontalMillimetres)
{
    // Guards the division for a device that reports no width.
    if (horizontalMillimetres <= 0) {
        return 1.0f;
    }
    // A unit is a tenth of a millimetre, hence the 0.1: 1920 pixels over 480 mm are 4 per
    // millimetre, or 0.4 per unit.
    return float(horizontalPixels) / float(horizontalMillimetres) * 0.1f;
}

void LabelViewModel::Initialise(int labelWidth, int labelHeight, float pixelsPerUnit)
{
    m_labelWidth = labelWidth;
    m_labelHeight = labelHeight;
    // GetRatio and ZoomReadout divide by this value, so it must stay positive.
    m_pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    SetLogicalSize(labelWidth + kExtra, labelHeight + kExtra);
    SetZoomLimits(m_pixelsPerUnit * kMinimumRatio, m_pixelsPerUnit * kMaximumRatio);
    // Comes last, so that the size and limits of this label are set before the fit.
    FitToWindow();
}

float LabelViewModel::GetRatio() const
{
    return GetZoomFactor() / m_pixelsPerUnit;
}

// The limits are compared as the stored zoom factors they clamp to, so that the command that reaches a
// limit always disables itself, whatever float rounding does to the ratio.
bool LabelViewModel::CanZoomIn() const
{
    return GetZoomFactor() < m_pixelsPerUnit * kMaximumRatio;
}

void LabelViewModel::ZoomIn()
{
    // Clamping the ratio to kMaximumRatio yields the same product that CanZoomIn compares with, so
    // the two agree exactly at the limit.
    ApplyZoom(m_pixelsPerUnit * std::min(kMaximumRatio, GetRatio() * kCommandStep));
}

bool LabelViewModel::CanZoomOut() const
{
    return GetZoomFactor() > m_pixelsPerUnit * kMinimumRatio;
}

void LabelViewModel::ZoomOut()
{
    ApplyZoom(m_pixelsPerUnit * std::max(kMinimumRatio, GetRatio() / kCommandStep));
}

void LabelViewModel::ZoomTrueSize()
{
    ApplyZoom(m_pixelsPerUnit);
}

std::string LabelViewModel::ZoomReadout() const
{
    const double percent = double(GetZoomFactor()) / double(m_pixelsPerUnit) * 100.0;
    // Rounds down, with the tolerance for float error: 99.99995 reads 100%, but 99.9 reads 99%.
    return StrPrintf("%d%%", static_cast<int>(std::floor(percent + kReadoutTolerance)));
}

LabelTransform LabelViewModel::GetLabelTransform() const
{
    Mapping mapping = GetMapping();
    // Starting the window at minus the margin puts the label's own 0, 0 one margin in from the
    // edge.
    mapping.windowOrigin = {-kMargin, -kMargin};
    return mapping.ToTransform();
}

LabelRect LabelViewModel::SheetRect() const
{
    return {-kMargin, -kMargin, m_labelWidth + kShadow + kMargin, m_labelHeight + kShadow + kMargin};
}

std::array<LabelPoint, 6> LabelViewModel::ShadowPolygon() const
{
    const int w = m_labelWidth;
    const int h = m_labelHeight;
    // An L-shaped outline: down the right side, back along the bottom, and in to the label's
    // corner at w, h. The label's own area stays out of it.
    return {{{w, kShadow},
             {w + kShadow, kShadow},
             {w + kShadow, h + kShadow},
             {kShadow, h + kShadow},
             {kShadow, h},
             {w, h}}};
}

void LabelViewModel::DrawSheet(Painter& painter) const
{
    PainterSave save(painter);
    // Without a pen the sheet and the shadow are filled but get no outline.
    painter.SetPen(LabelPen::Null());
    painter.SetBrush(LabelBrush::Stock(StockBrush::White));
    painter.DrawRectangle(SheetRect());
    painter.SetBrush(LabelBrush::Stock(StockBrush::Gray));
    const auto shadow = ShadowPolygon();
    painter.DrawPolygon(shadow);
}
