/*
 * Works out where each line of a text stands, as a baseline position, an anchor and one rotation
 * for the whole block, without drawing anything. PlacePointText handles a single line at a point,
 * while PlaceBoxText splits, wraps and stacks lines in a box. Both compute in the text's own
 * unturned frame and leave the turning to whoever draws the placement, around its pivot. Heights
 * come from Arial's proportions in TextMetrics, and word wrapping relies on a width function
 * passed in by the caller, for which ApproximateWidth can serve.
 */
#include "labels/TextPlacement.h"

#include <cmath>
#include <cstdlib>

namespace {

// Arial's units per em and vertical metrics.
constexpr double kUnitsPerEm = 2048.0;
// Ascent and descent add up to 2288, more than the em of 2048, so a font's line cell is taller
// than its em size.
constexpr double kAscent = 1854.0;
constexpr double kDescent = 434.0;

// Advance widths of the printable ASCII characters, in thousandths of an em (the standard Helvetica
// widths that Arial shares).
constexpr int kAsciiWidths[95] = {
    278, 278, 355, 556, 556, 889, 667,  191, 333, 333, 389, 584, 278, 333, 278, 278, // space to /
    556, 556, 556, 556, 556, 556, 556,  556, 556, 556,                               // 0 to 9
    278, 278, 584, 584, 584, 556, 1015,                                              // : to @
    667, 667, 722, 722, 667, 611, 778,  722, 278, 500, 667, 556, 833,                // A to M
    722, 778, 667, 778, 722, 667, 611,  722, 667, 944, 667, 667, 611,                // N to Z
    278, 278, 278, 469, 556, 333,                                                    // [ to `
    556, 556, 500, 556, 556, 278, 556,  556, 222, 222, 500, 222, 833,                // a to m
    556, 556, 556, 556, 333, 500, 278,  556, 500, 722, 500, 500, 500,                // n to z
    334, 260, 334, 584,                                                              // { to ~
};

// The ASCII letter a Latin-1 letter is drawn like, for its width; 0 for the others.
char BaseLetter(char32_t c)
{
    static constexpr const char* kUpper = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYPs"; // U+00C0 to U+00DF
    static constexpr const char* kLower = "aaaaaaaceeeeiiiidnooooo/ouuuuypy"; // U+00E0 to U+00FF
    // Both strings hold exactly one character per code point of their 32-character range, so any
    // edit must keep the positions. U+00E9 is index 9 of the lower row, which is "e".
    if (c >= 0xC0 && c <= 0xDF) {
        return kUpper[c - 0xC0];
    }
    if (c >= 0xE0 && c <= 0xFF) {
        return kLower[c - 0xE0];
    }
    return 0;
}

// Decodes one UTF-8 character at `i` and moves past it; a malformed byte counts as one character.
char32_t NextCodePoint(std::string_view text, size_t& i)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow. The index must be inside the text on
    // entry; it moves on by at least one byte, so a caller's loop ends even when a sequence is cut
    // off.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (lead < 0xC0 || i + extra >= text.size()) {
        ++i;
        return lead;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three further
    // bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t code = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    i += extra + 1;
    return code;
}

int AdvanceOf(char32_t c)
{
    if (c >= 0x20 && c < 0x7F) {
        return kAsciiWidths[c - 0x20];
    }
    if (char base = BaseLetter(c); base != 0) {
        return kAsciiWidths[static_cast<unsigned char>(base) - 0x20];
    }
    // Other characters count as wide as a digit, so the total stays an estimate for them.
    return 556;
}

// The line's x and anchor by the horizontal layout flags.
void Anchor(TextLayout layout, double left, double right, PlacedLine& line)
{
    // Centre is tested first, so it wins when both flags are set.
    if (HasFlag(layout, TextLayout::Centre)) {
        line.x = (left + right) / 2;
        line.anchor = HAlign::Centre;
    } else if (HasFlag(layout, TextLayout::Right)) {
        line.x = right;
        line.anchor = HAlign::Right;
    } else {
        line.x = left;
        line.anchor = HAlign::Left;
    }
}

// Splits a paragraph into lines that fit the width, breaking between words only.
std::vector<std::string> WrapWords(std::string_view paragraph, double width, const TextMeasure& measure)
{
    std::vector<std::string> lines;
    std::string current;
    size_t start = 0;
    // The test includes the end position, so an empty paragraph still passes through once and
    // yields one empty line, which keeps its height in PlaceBoxText.
    while (start <= paragraph.size()) {
        size_t end = paragraph.find(' ', start);
        if (end == std::string_view::npos) {
            end = paragraph.size();
        }
        const std::string_view word = paragraph.substr(start, end - start);
        // The first word is taken without measuring, so a word wider than the box stays whole on
        // its own line. Leading spaces vanish here, because an empty word leaves the line empty.
        if (current.empty()) {
            current = word;
        } else {
            std::string candidate = current + " " + std::string(word);
            if (measure(candidate) <= width) {
                current = std::move(candidate);
            } else {
                lines.push_back(std::move(current));
                current = word;
            }
        }
        start = end + 1;
    }
    lines.push_back(std::move(current));
    return lines;
}

// 0, 1, 2 or 3 quarter turns for an escapement that is a multiple of 90 degrees, -1 otherwise.
int QuarterTurns(int escapement)
{
    // The remainder of a negative number is negative in C++, hence the added turn: -900 becomes
    // 2700, which is 3 quarter turns.
    int normalised = ((escapement % 3600) + 3600) % 3600;
    return normalised % 900 == 0 ? normalised / 900 : -1;
}

} // namespace

namespace TextMetrics {

double CellHeight(const LabelFont& font)
{
    // A positive height is the cell height, a negative one the em size, and zero selects the
    // default. A height of -100 gives a cell of 100 * 2288 / 2048, about 111.7.
    if (font.height > 0) {
        return font.height;
    }
    if (font.height < 0) {
        return -font.height * (kAscent + kDescent) / kUnitsPerEm;
    }
    return kDefaultCellHeight;
}

double EmSize(const LabelFont& font)
{
    // The inverse of CellHeight's conversion: a cell of 100 has an em of about 89.5. Ascent and
    // Descent build on this, so together they equal the cell height.
    return font.height < 0 ? double(-font.height) : CellHeight(font) * kUnitsPerEm / (kAscent + kDescent);
}

double Ascent(const LabelFont& font)
{
    return EmSize(font) * kAscent / kUnitsPerEm;
}

double Descent(const LabelFont& font)
{
    return EmSize(font) * kDescent / kUnitsPerEm;
}

double ApproximateWidth(const LabelFont& font, std::string_view text)
{
    int total = 0;
    for (size_t i = 0; i < text.size();) {
        total += AdvanceOf(NextCodePoint(text, i));
    }
    // With an em of 100, "Ab" adds 667 and 556 and comes out 122.3 wide. A font width of 25 then
    // halves that, as the assumed average is 50.
    double width = total * EmSize(font) / 1000.0;
    if (font.width > 0) {
        // A given average width stretches the face (its own average is about half an em).
        width *= font.width / (EmSize(font) * 0.5);
    }
    return width;
}

} // namespace TextMetrics

TextPlacement PlacePointText(LabelPoint point, std::string_view text, TextAlign align, const LabelFont& font)
{
    TextPlacement placement;
    placement.angle = font.escapement / 10.0;
    placement.pivotX = point.x;
    placement.pivotY = point.y;
    PlacedLine line;
    line.x = point.x;
    line.anchor = align.horizontal;
    // The result is a baseline, so top alignment moves down by the ascent and bottom alignment up
    // by the descent. With an em of 100 and the point at y 100, these give about 190.5 and 78.8.
    switch (align.vertical) {
    case VAlign::Top:
        line.y = point.y + TextMetrics::Ascent(font);
        break;
    case VAlign::Baseline:
        line.y = point.y;
        break;
    case VAlign::Bottom:
        line.y = point.y - TextMetrics::Descent(font);
        break;
    }
    line.text = text;
    placement.lines.push_back(std::move(line));
    return placement;
}

TextPlacement PlaceBoxText(const LabelRect& box, std::string_view text, TextLayout layout,
                           const LabelFont& font, const TextMeasure& measure)
{
    const LabelRect r = box.Normalised();
    TextPlacement placement;
    placement.clip = !HasFlag(layout, TextLayout::NoClip);
    placement.clipRect = r;
    placement.pivotX = (r.left + r.right) / 2.0;
    placement.pivotY = (r.top + r.bottom) / 2.0;
    placement.angle = font.escapement / 10.0;

    // The box as the text sees it: a quarter turn swaps its sides around the centre.
    double width = r.Width();
    double height = r.Height();
    // For a 200 by 100 box at the origin and escapement 900, the pivot is (100, 50) and the text
    // sees x 50 to 150 and y -50 to 150. Rotation around the pivot brings that area back onto the
    // box.
    if (QuarterTurns(font.escapement) % 2 != 0) {
        std::swap(width, height);
    }
    const double left = placement.pivotX - width / 2;
    const double right = placement.pivotX + width / 2;
    const double top = placement.pivotY - height / 2;
    const double bottom = placement.pivotY + height / 2;
    const double cell = TextMetrics::CellHeight(font);
    const double ascent = TextMetrics::Ascent(font);

    if (HasFlag(layout, TextLayout::SingleLine)) {
        PlacedLine line;
        Anchor(layout, left, right, line);
        double lineTop = top;
        // Bottom takes precedence over vertical centring. In a box from 0 to 100 with a cell of
        // 40, the line's top is 60 for Bottom and 30 for VCentre. Both flags count only for
        // single-line text.
        if (HasFlag(layout, TextLayout::Bottom)) {
            lineTop = bottom - cell;
        } else if (HasFlag(layout, TextLayout::VCentre)) {
            lineTop = (top + bottom - cell) / 2;
        }
        line.y = lineTop + ascent;
        // Line breaks are dropped without a space in their place, so "A\r\nB" is drawn as "AB".
        for (char c : text) {
            if (c != '\r' && c != '\n') {
                line.text += c;
            }
        }
        if (!line.text.empty()) {
            placement.lines.push_back(std::move(line));
        }
        return placement;
    }

    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string paragraph;
        for (char c : text.substr(start, end - start)) {
            if (c != '\r') {
                paragraph += c;
            }
        }
        // Without the flag or a measure function each paragraph stays one line, however wide.
        if (HasFlag(layout, TextLayout::WordBreak) && measure) {
            for (auto& piece : WrapWords(paragraph, width, measure)) {
                lines.push_back(std::move(piece));
            }
        } else {
            lines.push_back(std::move(paragraph));
        }
        start = end + 1;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        // Empty lines are skipped only after their index has counted, so "A\n\nB" leaves a gap of
        // one cell between the two lines.
        if (lines[i].empty()) {
            continue;
        }
        PlacedLine line;
        Anchor(layout, left, right, line);
        line.y = top + i * cell + ascent;
        line.text = std::move(lines[i]);
        placement.lines.push_back(std::move(line));
    }
    return placement;
}
