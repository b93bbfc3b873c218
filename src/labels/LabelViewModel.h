#pragma once

#include "labels/LabelGeometry.h"
#include "labels/ZoomModel.h"

#include <array>
#include <string>

class Painter;

/// The arithmetic of the label view: a ZoomModel over a label with a 200-unit margin around it and a
/// 30-unit shadow, the zoom commands in terms of true size, the zoom readout, and the sheet the label is
/// drawn on. The view measures the screen, forwards its commands here, and draws the sheet and the label
/// through LabelTransform.
class LabelViewModel : public ZoomModel
{
public:
    /// The margin drawn before and after the label, in label units.
    static constexpr int kMargin = 200;
    /// The width of the shadow along the label's right and bottom edges.
    static constexpr int kShadow = 30;
    /// What the view's logical size adds to the label's: margin, shadow, margin.
    static constexpr int kExtra = 2 * kMargin + kShadow;
    /// The zoom limits of the commands and the mouse, as ratios to true size.
    static constexpr float kMinimumRatio = 0.2f;
    static constexpr float kMaximumRatio = 40.0f;
    /// The step of "Acercar" and "Alejar".
    static constexpr float kCommandStep = 1.2f;

    /// Screen pixels per label unit (a tenth of a millimetre), from the screen's horizontal resolution
    /// in pixels and its width in millimetres.
    static float PixelsPerUnit(int horizontalPixels, int horizontalMillimetres);

    /// Sets up the view for a label of the size (label units) on a screen of the pixels per unit:
    /// logical size label + kExtra with default steps, zoom limits kMinimumRatio and kMaximumRatio
    /// times true size, and the label fitted to the window. Set the client size first.
    void Initialise(int labelWidth, int labelHeight, float pixelsPerUnit);

    int GetLabelWidth() const { return m_labelWidth; }
    int GetLabelHeight() const { return m_labelHeight; }
    float GetPixelsPerUnit() const { return m_pixelsPerUnit; }
    /// The zoom as a ratio to true size.
    float GetRatio() const;

    /// "Acercar": 1.2 times closer, at most kMaximumRatio; enabled below that.
    bool CanZoomIn() const;
    void ZoomIn();
    /// "Alejar": 1.2 times farther, at least kMinimumRatio; enabled above that.
    bool CanZoomOut() const;
    void ZoomOut();
    /// "Tamaño original": true size on the screen.
    void ZoomTrueSize();

    /// The zoom readout of the status bar: the percentage of true size, truncated ("250%").
    std::string ZoomReadout() const;

    /// Label units to view pixels: the screen mapping with the label's origin kMargin units inside the
    /// drawing area.
    LabelTransform GetLabelTransform() const;

    /// The white sheet under the label, margins included (label units).
    LabelRect SheetRect() const;
    /// The shadow along the label's right and bottom edges (label units).
    std::array<LabelPoint, 6> ShadowPolygon() const;
    /// Draws the sheet with no pen and a white brush, then the shadow with a gray brush.
    void DrawSheet(Painter& painter) const;

private:
    int m_labelWidth = 0;
    int m_labelHeight = 0;
    float m_pixelsPerUnit = 1.0f;
};
