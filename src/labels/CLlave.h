#pragma once

#include "labels/CGrupo.h"

#include <string>
#include <string_view>

/// A caption bracket: a straight line with a 10-unit tick at each end, and its caption in "Arial" 17.
///
/// Orientation 0 (left): a vertical line with the ticks pointing right and the caption, turned to read
/// upwards, in a 17-unit-wide box 4 units to the left of the line. Orientation 1 (right): the mirror
/// image. Orientations 2 (top) and 3 (bottom): a horizontal line with the ticks pointing up and the
/// caption 4 to 21 units under the line (2), or the ticks pointing down and the caption above it (3).
class CLlave : public CGrupo
{
public:
    static constexpr int kTick = 10;
    static constexpr int kCaptionGap = 4;
    static constexpr int kCaptionHeight = 17;

    explicit CLlave(int orientation);

    std::unique_ptr<CFigura> Clone() const override;

    /// Moves the line to `linePosition` (x for the vertical orientations, y for the horizontal ones),
    /// running from `start` to `end` along it, and sets the caption.
    void Place(int linePosition, int start, int end, std::string_view caption);

    int GetOrientation() const { return m_orientation; }
    int GetLinePosition() const { return m_line; }
    int GetStart() const { return m_start; }
    int GetEnd() const { return m_end; }
    std::string GetCaption() const;

protected:
    CLlave(const CLlave&) = default;

private:
    int m_orientation;
    int m_line = 0;
    int m_start = 0;
    int m_end = 0;
};
