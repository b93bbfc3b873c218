#pragma once

#include "labels/CFigura.h"

#include <memory>
#include <utility>
#include <vector>

/// An ordered list of owned shapes drawn as one. The group's own pen, brush and font, when set, apply
/// to every child that does not set its own. Its bounds rectangle (GetRect) is the union of its
/// children's normalised bounds rectangles, GetBounds the union of their GetBounds; both are worked out
/// from the children when asked, so they stay right when children are added to a group that is already
/// in another or moved later. Empty child groups do not count; an empty group's rectangles are empty.
///
/// Label elements (terminal strips, connectors, title blocks) and the label roots derive from it and
/// build their children in their constructors. A subclass with state of its own overrides Clone; one
/// that keeps pointers to its children must point the copy's at the copy's children (by index).
class CGrupo : public CFigura
{
public:
    CGrupo() = default;

    std::unique_ptr<CFigura> Clone() const override;
    int GetType() const override { return kTipoGrupo; }
    std::string GetTypeName() const override;
    /// Whether any child hits.
    bool HitTest(LabelPoint point) const override;
    /// As CFigura::Draw with the group's own pen, brush and font (no text alignment), then Draw of every
    /// child in order. The visibility test uses the bounds rectangle, not GetBounds.
    void Draw(Painter& painter) const override;
    /// Each child's DrawShape in order.
    void DrawShape(Painter& painter) const override;
    /// Whether any child lies in the region.
    bool IntersectsRegion(const LabelRegion& region) const override;
    LabelRect GetBounds() const override;
    LabelRect GetRect() const override;
    void SetRect(const LabelRect& rect) override { (void)rect; }
    /// Moves every child.
    void Offset(int dx, int dy) override;

    /// Appends an owned child and returns it.
    template <class T> T* Add(std::unique_ptr<T> child)
    {
        T* raw = child.get();
        AddChild(std::move(child));
        return raw;
    }
    /// Builds a child in place, appends it and returns it.
    template <class T, class... Args> T* Emplace(Args&&... args)
    {
        return Add(std::make_unique<T>(std::forward<Args>(args)...));
    }

    /// The explicit "bounds from the children" step of a group. The bounds are always worked out from the
    /// children, so there is nothing left to do; kept so that building code can mark the point.
    void Recalculate() {}

    size_t GetCount() const { return m_children.size(); }
    CFigura& GetChild(size_t index) const { return *m_children.at(index); }
    const std::vector<std::unique_ptr<CFigura>>& Children() const { return m_children; }

protected:
    /// Copies the attributes and clones every child.
    CGrupo(const CGrupo& other);

private:
    void AddChild(std::unique_ptr<CFigura> child);

    /// Whether some primitive shape lies somewhere below the group.
    bool HasShapes() const;
    /// The union of `bounds` over the children that count (groups without shapes do not).
    LabelRect UnionOfChildren(LabelRect (CFigura::*bounds)() const) const;

    std::vector<std::unique_ptr<CFigura>> m_children;
};
