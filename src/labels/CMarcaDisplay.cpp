/*
 * Assembles a frame and two digit groups at positions counted back from the label's right and
 * bottom edges. The label size is used only during construction.
 */
#include "labels/CMarcaDisplay.h"

#include "labels/CGrupo.h"
#include "labels/CLinea.h"
#include "labels/CRectangulo.h"

namespace {

constexpr int kRight = 120;
constexpr int kBottom = 178;
constexpr int kDigitX[] = {17, 62};
constexpr int kDigitY = 10;
constexpr int kSegmentPen = 5;

// The outline of one slanted digit relative to its top-left corner: three bars and two sides.
constexpr LabelPoint kDigitLines[][2] = {
    {{0, 0}, {30, 0}}, {{-2, 25}, {27, 25}}, {{-5, 50}, {25, 50}}, {{0, 0}, {-5, 50}}, {{30, 0}, {25, 50}},
};

} // namespace

CMarcaDisplay::CMarcaDisplay(int labelWidth, int labelHeight)
{
    const int left = labelWidth - kRight;
    const int top = labelHeight - kBottom;
    // On a 400 by 300 label the frame runs from (280, 122) to (385, 192).
    Emplace<CRectangulo>(LabelRect{left, top, left + kWidth, top + kHeight});
    for (int x : kDigitX) {
        CGrupo* digit = Emplace<CGrupo>();
        // The pen is set on the digit's group, so its lines inherit it while the frame is
        // unaffected.
        digit->SetPen(LabelPen::Solid(kSegmentPen, Colour::LightGray()));
        // Five lines show seven segments, because each side stroke runs the full height of 50 and
        // covers an upper and a lower one.
        for (const auto& line : kDigitLines) {
            const LabelPoint origin{left + x, top + kDigitY};
            digit->Emplace<CLinea>(LabelPoint{origin.x + line[0].x, origin.y + line[0].y},
                                   LabelPoint{origin.x + line[1].x, origin.y + line[1].y});
        }
    }
}

std::unique_ptr<CFigura> CMarcaDisplay::Clone() const
{
    return std::unique_ptr<CFigura>(new CMarcaDisplay(*this));
}
