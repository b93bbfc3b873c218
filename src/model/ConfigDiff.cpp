/*
 * Walks two trees together, from the constructor on, and records the values whose texts differ.
 * Compare pairs the children of two groups by name and descends into each pair, while AddOneSided
 * breaks a subtree without a partner down into its single values. Both append to the same list, so
 * within each group the left tree's order comes first and the right tree's unpaired children
 * follow.
 */
#include "model/ConfigDiff.h"

#include "model/ConfigGroup.h"
#include "model/ValueText.h"

ConfigDiff::ConfigDiff(const ConfigItem& left, const ConfigItem& right)
{
    Compare(left, right);
}

void ConfigDiff::Compare(const ConfigItem& left, const ConfigItem& right)
{
    const bool leftGroup = left.Kind() == ConfigKind::Group;
    const bool rightGroup = right.Kind() == ConfigKind::Group;
    // A group and a value have nothing to pair below them, so the contents of both are listed,
    // left before right.
    if (leftGroup != rightGroup) {
        AddOneSided(left, Side::LeftOnly);
        AddOneSided(right, Side::RightOnly);
        return;
    }
    if (!leftGroup) {
        std::string was = ToValueText(left);
        std::string is = ToValueText(right);
        if (was != is) {
            m_differences.push_back(
                {left.FullName(), left.Kind(), Side::Both, std::move(was), std::move(is)});
        }
        return;
    }
    const auto& leftChildren = static_cast<const ConfigGroup&>(left);
    const auto& rightChildren = static_cast<const ConfigGroup&>(right);
    // Children pair by name: the same position first (the common case of two trees of one shape), else the
    // first child of the right tree of that name not paired yet.
    std::vector<bool> paired(static_cast<size_t>(rightChildren.ChildCount()), false);
    for (int i = 0; i < leftChildren.ChildCount(); ++i) {
        const ConfigItem& child = *leftChildren.Child(i);
        int match = -1;
        // With A, B, C on the left and A, C, B on the right, A pairs in place, B is found at 2,
        // and C, whose own position is now taken, is found at 1.
        if (i < rightChildren.ChildCount() && !paired[static_cast<size_t>(i)] &&
            rightChildren.Child(i)->Name() == child.Name()) {
            match = i;
        } else {
            for (int j = 0; j < rightChildren.ChildCount(); ++j) {
                if (!paired[static_cast<size_t>(j)] && rightChildren.Child(j)->Name() == child.Name()) {
                    match = j;
                    break;
                }
            }
        }
        if (match < 0) {
            AddOneSided(child, Side::LeftOnly);
            continue;
        }
        // Marking the partner makes two left children of the same name take two different right
        // ones.
        paired[static_cast<size_t>(match)] = true;
        Compare(child, *rightChildren.Child(match));
    }
    for (int j = 0; j < rightChildren.ChildCount(); ++j) {
        if (!paired[static_cast<size_t>(j)]) {
            AddOneSided(*rightChildren.Child(j), Side::RightOnly);
        }
    }
}

void ConfigDiff::AddOneSided(const ConfigItem& item, Side side)
{
    // An empty group adds nothing, so its presence in one tree alone leaves no difference.
    if (item.Kind() == ConfigKind::Group) {
        const auto& group = static_cast<const ConfigGroup&>(item);
        for (int i = 0; i < group.ChildCount(); ++i) {
            AddOneSided(*group.Child(i), side);
        }
        return;
    }
    std::string text = ToValueText(item);
    if (side == Side::LeftOnly) {
        m_differences.push_back({item.FullName(), item.Kind(), side, std::move(text), {}});
    } else {
        m_differences.push_back({item.FullName(), item.Kind(), side, {}, std::move(text)});
    }
}
