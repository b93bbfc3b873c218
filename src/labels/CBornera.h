#pragma once

#include "labels/CGrupo.h"

#include <string>
#include <string_view>
#include <vector>

/// A strip of terminal names: one text per terminal, in the strip's own "Arial" font of the text height.
///
/// Orientation 0: the i-th name right-aligned in (x - 100, y + i × pitch, x, y + i × pitch + height), so
/// that the names end at x. Orientation 1: left-aligned and word-wrapped in (x, y + i × pitch, x + 100,
/// y + i × pitch + height). Orientations 2 and 3 run along x with the text turned to read upwards, the
/// i-th in the column from x + i × pitch to x + i × pitch + height: orientation 2 in the 100 units below y,
/// ending at y; orientation 3 in the 100 units above y, starting at y, and not clipped.
class CBornera : public CGrupo
{
public:
    /// The most terminals a strip holds.
    static constexpr int kMaxTerminals = 254;
    /// The pitch and text height of every strip on the labels.
    static constexpr int kPitch = 22;
    static constexpr int kNameHeight = 21;
    /// How far a name's box reaches from the strip's line.
    static constexpr int kNameLength = 100;

    CBornera(LabelPoint start, const std::vector<std::string>& names, int orientation, int pitch = kPitch,
             int textHeight = kNameHeight);

    std::unique_ptr<CFigura> Clone() const override;

    /// Appends one more terminal; ignored once the strip holds kMaxTerminals.
    void AppendTerminal(std::string_view name);
    /// Changes the name of terminal `index`; ignored beyond the strip's length.
    void SetTerminalText(int index, std::string_view text);
    /// The name of terminal `index`, empty beyond the strip's length.
    std::string GetTerminalText(int index) const;
    int GetTerminalCount() const { return static_cast<int>(GetCount()); }

    int GetOrientation() const { return m_orientation; }
    LabelPoint GetStart() const { return m_start; }
    /// The box of terminal `index`'s name, for a strip of this orientation.
    LabelRect TerminalBox(int index) const;

protected:
    CBornera(const CBornera&) = default;

private:
    LabelPoint m_start;
    int m_orientation;
    int m_pitch;
    int m_textHeight;
};
