#pragma once

#include "model/ConfigItem.h"

#include <stdexcept>
#include <string_view>
#include <vector>

/// An ordered list of owned items. The order is that of construction and is significant: children are
/// addressed by position as well as by name. Each section of the job schema derives from this class and
/// builds its children in its constructor.
class ConfigGroup : public ConfigItem
{
public:
    explicit ConfigGroup(std::string name);
    /// An array group: named after `element`, holding `count` clones of it named "0", "1", ... count-1.
    ConfigGroup(const ConfigItem& element, int count);

    /// A group of the same class holding clones of every child, in order.
    std::unique_ptr<ConfigItem> Clone() const override;
    /// Deletes every child.
    void Clear() override;
    ConfigKind Kind() const override;
    bool SameShape(const ConfigItem& other) const override;
    /// True when every child is valid (stops at the first invalid one).
    bool IsValid() const override;
    /// Validates every child, all of them even after a failure; adds no line of its own.
    bool Validate(ErrorReport* report, bool correct) override;
    /// Whether any child is changed (stops at the first).
    bool IsChanged() const override;
    void SetChanged(bool changed) override;
    /// Copies child by child in order; returns the sum.
    int CopyValue(const ConfigItem& other) override;
    void ResetToDefault() override;
    /// Serializes the children in the section of this group, then adds a summary line for the errors
    /// they reported, one level less indented than those errors.
    void Serialize(ConfigArchive& archive) override;
    /// Deletes every child and empties the list.
    virtual void DeleteChildren();
    /// Appends `item` and makes this group its parent; returns the item.
    virtual ConfigItem* AddChild(std::unique_ptr<ConfigItem> item);

    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// The i-th child, or null when i is outside the list.
    ConfigItem* Child(int i) const;
    /// The first child whose name equals `name` byte for byte, or null.
    ConfigItem* FindChild(std::string_view name) const;

    /// The i-th child as a T, or null when it is missing or of another class.
    template <class T> T* ChildAs(int i) const { return dynamic_cast<T*>(Child(i)); }
    /// The i-th child as a T; throws std::logic_error when the group does not hold one there.
    template <class T> T& ChildRef(int i) const
    {
        T* item = ChildAs<T>(i);
        if (!item) {
            throw std::logic_error("configuration group \"" + Name() + "\" has no such child at " +
                                   std::to_string(i));
        }
        return *item;
    }

    /// Adds a child of class T built from `args` and returns it.
    template <class T, class... Args> T& Add(Args&&... args)
    {
        auto item = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *item;
        AddChild(std::move(item));
        return ref;
    }

    /// Adds an array group of `count` clones of `element` and returns it.
    ConfigGroup& AddArray(const ConfigItem& element, int count) { return Add<ConfigGroup>(element, count); }

protected:
    /// Group copy: the other's name, no parent, changed cleared, a clone of each of its children.
    ConfigGroup(const ConfigGroup& other);

private:
    void Append(std::unique_ptr<ConfigItem> item);

    std::vector<std::unique_ptr<ConfigItem>> m_children;
};
