// The screen's way with wide outlines: a circle whose pen is wider than a device pixel is filled as a
// ring instead of stroked, and looks as Qt's stroke does (as much ink, and the same pixels but for the
// smoothing of the edges), with a solid brush and with none.

#include "labels/LabelAttributes.h"
#include "render/QtPainter.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace {

struct Ellipse
{
    const char* what;
    LabelRect rect;
    int penWidth;
    bool filled;
};

QImage Draw(const Ellipse& e, double scale, bool rings)
{
    QImage image(240, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtPainter label(painter, LabelTransform{scale, scale, 7.25, 5.5});
    label.SetFillWideOutlines(rings);
    label.SetPen(LabelPen::Solid(e.penWidth, Colour::FromValue(7)));
    label.SetBrush(e.filled ? LabelBrush::Stock(StockBrush::Black) : LabelBrush::Null());
    label.DrawEllipse(e.rect);
    return image;
}

TEST(QtPainterScreen, WideOutlinesFilledAsRingsLookAsStrokedOnes)
{
    const Ellipse cases[] = {
        {"a screw", {3, 3, 17, 17}, 3, true},
        {"an open circle", {5, 5, 45, 45}, 3, false},
        // Left to Qt's stroke: the shape is the same on both ways.
        {"an ellipse", {2, 10, 60, 30}, 5, false},
        {"a pen a third as wide as the circle", {10, 10, 28, 28}, 6, false},
    };
    for (const double scale : {0.6, 1.4, 3.7}) {
        for (const Ellipse& e : cases) {
            const QImage stroked = Draw(e, scale, false);
            const QImage ringed = Draw(e, scale, true);
            long strokedInk = 0;
            long ringedInk = 0;
            int apart = 0;
            for (int y = 0; y < stroked.height(); ++y) {
                for (int x = 0; x < stroked.width(); ++x) {
                    const int a = qGray(stroked.pixel(x, y));
                    const int b = qGray(ringed.pixel(x, y));
                    strokedInk += 255 - a;
                    ringedInk += 255 - b;
                    // Edges may be smoothed a little differently; no pixel is inked in one and blank in
                    // the other.
                    apart += (a < 40 && b > 215) || (b < 40 && a > 215) ? 1 : 0;
                }
            }
            ASSERT_GT(strokedInk, 0) << e.what << " at " << scale;
            EXPECT_EQ(0, apart) << e.what << " at " << scale;
            EXPECT_NEAR(1.0, double(ringedInk) / double(strokedInk), 0.05) << e.what << " at " << scale;
        }
    }
}

TEST(QtPainterScreen, ThinPensAndPrintsKeepQtsStroke)
{
    // A pen under a device pixel is Qt's cosmetic one, and a painter not told otherwise (a print, a PDF)
    // strokes: both draw exactly as before.
    const Ellipse open{"an open circle", {5, 5, 45, 45}, 3, false};
    const QImage thin = Draw(open, 0.3, false);
    EXPECT_EQ(thin, Draw(open, 0.3, true));
    QImage plain(240, 240, QImage::Format_RGB32);
    plain.fill(Qt::white);
    {
        QPainter painter(&plain);
        QtPainter label(painter, LabelTransform{1.4, 1.4, 7.25, 5.5});
        label.SetPen(LabelPen::Solid(3, Colour::FromValue(7)));
        label.SetBrush(LabelBrush::Null());
        label.DrawEllipse(open.rect);
    }
    EXPECT_EQ(Draw(open, 1.4, false), plain);
}

} // namespace
