#pragma once

#include "labels/StatefulPainter.h"

#include <optional>
#include <string>
#include <vector>

/// A painter that remembers what was drawn, with the attributes in force, and every call made on it.
/// An optional clip rectangle stands for the area being painted.
class RecordingPainter : public StatefulPainter
{
public:
    struct Op
    {
        std::string kind; ///< "rectangle", "ellipse", "polyline", "polygon", "text", "boxtext"
        LabelRect rect;
        std::vector<LabelPoint> points;
        std::string text;
        TextLayout layout = TextLayout::None;
        PainterState state;
    };

    std::vector<Op> ops;
    /// Every call in order: "Save", "Restore", "SetPen", "SetBrush", "SetFont", "SetTextColour",
    /// "SetTextAlign" and the op kinds.
    std::vector<std::string> calls;
    std::optional<LabelRect> clip;

    void Save() override
    {
        calls.push_back("Save");
        StatefulPainter::Save();
    }
    void Restore() override
    {
        calls.push_back("Restore");
        StatefulPainter::Restore();
    }
    void SetPen(const LabelPen& pen) override
    {
        calls.push_back("SetPen");
        StatefulPainter::SetPen(pen);
    }
    void SetBrush(const LabelBrush& brush) override
    {
        calls.push_back("SetBrush");
        StatefulPainter::SetBrush(brush);
    }
    void SetFont(const LabelFont& font) override
    {
        calls.push_back("SetFont");
        StatefulPainter::SetFont(font);
    }
    void SetTextColour(Colour colour) override
    {
        calls.push_back("SetTextColour");
        StatefulPainter::SetTextColour(colour);
    }
    void SetTextAlign(TextAlign align) override
    {
        calls.push_back("SetTextAlign");
        StatefulPainter::SetTextAlign(align);
    }
    bool IsRectVisible(const LabelRect& rect) const override { return !clip || clip->Intersects(rect); }

    void DrawRectangle(const LabelRect& rect) override { Record("rectangle", rect, {}, {}); }
    void DrawEllipse(const LabelRect& rect) override { Record("ellipse", rect, {}, {}); }
    void DrawPolyline(std::span<const LabelPoint> points) override
    {
        Record("polyline", {}, {points.begin(), points.end()}, {});
    }
    void DrawPolygon(std::span<const LabelPoint> points) override
    {
        Record("polygon", {}, {points.begin(), points.end()}, {});
    }
    void DrawText(LabelPoint point, std::string_view text) override
    {
        Record("text", {point.x, point.y, point.x, point.y}, {}, std::string(text));
    }
    void DrawTextInBox(const LabelRect& box, std::string_view text, TextLayout layout) override
    {
        Record("boxtext", box, {}, std::string(text));
        ops.back().layout = layout;
    }

    /// The kinds of the ops drawn, in order.
    std::vector<std::string> Kinds() const
    {
        std::vector<std::string> kinds;
        for (const Op& op : ops) {
            kinds.push_back(op.kind);
        }
        return kinds;
    }

private:
    void Record(const char* kind, const LabelRect& rect, std::vector<LabelPoint> points, std::string text)
    {
        calls.push_back(kind);
        ops.push_back({kind, rect, std::move(points), std::move(text), TextLayout::None, State()});
    }
};
