#pragma once

#include "model/ConfigItem.h"

#include <string>
#include <vector>

/// The differences between two configuration trees, value by value down to array elements, in the order
/// of the trees. Children are paired by name, so trees of different shapes compare too (one with more
/// cars or stops than the other): a value below a child that only one tree has is a difference that the
/// other side lacks. A value and a group under the same name are, likewise, items of one side each.
/// Values of different kinds under the same name differ when their value texts do.
class ConfigDiff
{
public:
    /// Which tree holds the value.
    enum class Side
    {
        Both,
        LeftOnly,
        RightOnly,
    };

    struct Difference
    {
        std::string path;  ///< the value's full name (backslash-separated), in the tree that holds it
        ConfigKind kind;   ///< the value's kind (the left one's when both trees hold it)
        Side side;         ///< which tree holds it
        std::string left;  ///< its value text in the left tree; empty when the left lacks it
        std::string right; ///< its value text in the right tree; empty when the right lacks it
    };

    ConfigDiff(const ConfigItem& left, const ConfigItem& right);

    const std::vector<Difference>& Differences() const { return m_differences; }
    bool IsEmpty() const { return m_differences.empty(); }

private:
    void Compare(const ConfigItem& left, const ConfigItem& right);
    /// Every value at or below `item`, as held by one side only.
    void AddOneSided(const ConfigItem& item, Side side);

    std::vector<Difference> m_differences;
};
