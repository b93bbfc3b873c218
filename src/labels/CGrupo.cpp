/*
 * Makes a list of owned shapes behave as one shape by passing each operation on to the children.
 * Drawing and the rectangles depend on HasShapes, which looks through nested groups for a
 * primitive shape.
 */
#include "labels/CGrupo.h"

#include "labels/Painter.h"

#include <algorithm>

CGrupo::CGrupo(const CGrupo& other) : CFigura(other)
{
    m_children.reserve(other.m_children.size());
    for (const auto& child : other.m_children) {
        // Cloning in order keeps child indexes stored by subclasses valid in the copy.
        m_children.push_back(child->Clone());
    }
}

std::unique_ptr<CFigura> CGrupo::Clone() const
{
    return std::unique_ptr<CFigura>(new CGrupo(*this));
}

std::string CGrupo::GetTypeName() const
{
    return "Grupo";
}

bool CGrupo::HitTest(LabelPoint point) const
{
    return std::any_of(m_children.begin(), m_children.end(),
                       [&](const auto& child) { return child->HitTest(point); });
}

void CGrupo::Draw(Painter& painter) const
{
    // Tests HasShapes first, because a group without shapes has no meaningful rectangle to check.
    if (!m_visible || !HasShapes() || !painter.IsRectVisible(GetRect())) {
        return;
    }
    PainterSave save(painter);
    ApplyAttributes(painter);
    for (const auto& child : m_children) {
        child->Draw(painter);
    }
}

void CGrupo::DrawShape(Painter& painter) const
{
    for (const auto& child : m_children) {
        // Bypasses the children's Draw, so their visibility and own attributes are not applied
        // here.
        child->DrawShape(painter);
    }
}

bool CGrupo::IntersectsRegion(const LabelRegion& region) const
{
    return std::any_of(m_children.begin(), m_children.end(),
                       [&](const auto& child) { return child->IntersectsRegion(region); });
}

LabelRect CGrupo::GetBounds() const
{
    return UnionOfChildren(&CFigura::GetBounds);
}

LabelRect CGrupo::GetRect() const
{
    return UnionOfChildren(&CFigura::GetRect);
}

void CGrupo::Offset(int dx, int dy)
{
    for (auto& child : m_children) {
        child->Offset(dx, dy);
    }
}

void CGrupo::AddChild(std::unique_ptr<CFigura> child)
{
    m_children.push_back(std::move(child));
}

LabelRect CGrupo::UnionOfChildren(LabelRect (CFigura::*bounds)() const) const
{
    LabelRect result;
    bool first = true;
    for (const auto& child : m_children) {
        const auto* group = dynamic_cast<const CGrupo*>(child.get());
        // A group without shapes would otherwise add its empty rectangle to the union.
        if (group != nullptr && !group->HasShapes()) {
            continue;
        }
        const LabelRect rect = ((*child).*bounds)().Normalised();
        // The first rectangle replaces the default one, so the origin is not drawn in: 10, 10, 20,
        // 20 and 30, 5, 40, 15 give 10, 5, 40, 20.
        result = first ? rect : result.BoundingUnion(rect);
        first = false;
    }
    return result;
}

bool CGrupo::HasShapes() const
{
    return std::any_of(m_children.begin(), m_children.end(), [](const auto& child) {
        const auto* group = dynamic_cast<const CGrupo*>(child.get());
        // A primitive counts even when hidden or of zero size.
        return group == nullptr || group->HasShapes();
    });
}
