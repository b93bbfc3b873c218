#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The drawing attributes a label shape may carry: pen, brush and font, each with a flag. A shape whose
// flag is false leaves that attribute as the enclosing group or the painter has it, which is how the
// children of a group inherit the group's pen, brush and font.

/// A colour. `FromValue` and `Value` use the packed form the labels give their colours in, red in the
/// low byte (so the value 7 is RGB 7, 0, 0).
struct Colour
{
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const Colour&) const = default;

    static constexpr Colour Rgb(uint8_t r, uint8_t g, uint8_t b) { return {r, g, b}; }
    static constexpr Colour FromValue(uint32_t value)
    {
        return {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>((value >> 8) & 0xFF),
                static_cast<uint8_t>((value >> 16) & 0xFF)};
    }
    constexpr uint32_t Value() const
    {
        return uint32_t(red) | (uint32_t(green) << 8) | (uint32_t(blue) << 16);
    }

    static constexpr Colour Black() { return {0, 0, 0}; }
    static constexpr Colour White() { return {255, 255, 255}; }
    static constexpr Colour LightGray() { return {192, 192, 192}; }
    static constexpr Colour Gray() { return {128, 128, 128}; }
    static constexpr Colour DarkGray() { return {64, 64, 64}; }
};

enum class PenStyle
{
    Solid,
    Dash,
    Dot,
    DashDot,
    DashDotDot,
    /// Draws nothing: shapes are filled only.
    Null,
    /// Solid, with the whole width inside the outline of closed shapes.
    InsideFrame,
};

/// A pen. Width in label units; 0 is the thinnest line the device can draw (one pixel).
struct LabelPen
{
    bool set = false;
    PenStyle style = PenStyle::Solid;
    int width = 0;
    Colour colour;

    bool operator==(const LabelPen&) const = default;

    static LabelPen Solid(int width, Colour colour) { return {true, PenStyle::Solid, width, colour}; }
    static LabelPen Null() { return {true, PenStyle::Null, 0, Colour::Black()}; }
};

enum class BrushStyle
{
    Solid,
    /// Fills nothing (a transparent, hollow brush).
    Null,
    Hatched,
};

enum class HatchStyle
{
    Horizontal,
    Vertical,
    ForwardDiagonal,  ///< down from left to right
    BackwardDiagonal, ///< up from left to right
    Cross,
    DiagonalCross,
};

/// The device's ready-made brushes. A stock brush is only a name for a fixed style and colour; it is
/// kept so a painter may use its own ready-made equivalent.
enum class StockBrush
{
    None, ///< not a stock brush: the style, colour and hatch say what it is
    White,
    LightGray,
    Gray,
    DarkGray,
    Black,
    Hollow,
};

/// A brush.
struct LabelBrush
{
    bool set = false;
    BrushStyle style = BrushStyle::Solid;
    Colour colour = Colour::White();
    HatchStyle hatch = HatchStyle::Horizontal;
    StockBrush stock = StockBrush::None;

    bool operator==(const LabelBrush&) const = default;

    static LabelBrush Solid(Colour colour)
    {
        return {true, BrushStyle::Solid, colour, HatchStyle::Horizontal, StockBrush::None};
    }
    static LabelBrush Hatched(HatchStyle hatch, Colour colour)
    {
        return {true, BrushStyle::Hatched, colour, hatch, StockBrush::None};
    }
    /// The transparent brush (the stock hollow brush).
    static LabelBrush Null() { return Stock(StockBrush::Hollow); }
    /// A stock brush with its style and colour filled in.
    static LabelBrush Stock(StockBrush stock);
};

/// A font description and the colour its text is drawn in. Sizes are in label units.
struct LabelFont
{
    /// Longest face name kept, in characters.
    static constexpr size_t kMaxFaceName = 32;
    /// The weights the labels use; 0 means the face's normal weight.
    static constexpr int kNormal = 400;
    static constexpr int kBold = 700;

    bool set = false;
    /// Positive: the height of the character cell (ascent plus descent). Negative: the height of the
    /// characters themselves (the em size). 0: the device's default size.
    int height = 0;
    /// Average character width; 0 lets the face choose from the height.
    int width = 0;
    /// Angle of the text line, in tenths of a degree counter-clockwise from the x axis: 900 reads upwards.
    int escapement = 0;
    /// Angle of each character's base line, in tenths of a degree (the same as the escapement here).
    int orientation = 0;
    int weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::string faceName;
    Colour textColour;

    bool operator==(const LabelFont&) const = default;

    /// A font of the face and cell height, other fields zero, black text, flag set.
    static LabelFont Make(std::string_view face, int height);
    /// Sets the face name, cut to kMaxFaceName characters.
    void SetFaceName(std::string_view face);
    bool IsBold() const { return weight >= 600; }
};

enum class HAlign
{
    Left,
    Centre,
    Right,
};

enum class VAlign
{
    Top,
    Baseline,
    Bottom,
};

/// How text drawn at a point stands on that point: the point is the text's left, centre or right end,
/// and the top of its character cell, its base line or the bottom of its cell. A shape's alignment is
/// left and top when created.
struct TextAlign
{
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;

    bool operator==(const TextAlign&) const = default;
};

/// How a text is laid out in a rectangle. Combine with `|`; Left and Top are the zero values.
/// VCentre and Bottom apply to single-line texts only; without SingleLine, line feeds start new lines
/// and WordBreak also breaks lines between words that do not fit the width. Without NoClip nothing is
/// drawn outside the rectangle.
enum class TextLayout : unsigned
{
    None = 0,
    Left = 0,
    Top = 0,
    Centre = 0x01,
    Right = 0x02,
    VCentre = 0x04,
    Bottom = 0x08,
    SingleLine = 0x10,
    WordBreak = 0x20,
    NoClip = 0x40,
};

constexpr TextLayout operator|(TextLayout a, TextLayout b)
{
    return static_cast<TextLayout>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr TextLayout operator&(TextLayout a, TextLayout b)
{
    return static_cast<TextLayout>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
/// Whether every flag of `flag` is in `layout` (a zero flag is never "in").
constexpr bool HasFlag(TextLayout layout, TextLayout flag)
{
    return static_cast<unsigned>(flag) != 0 && (layout & flag) == flag;
}
