#pragma once

#include <memory>
#include <string>

class ConfigArchive;
class ConfigGroup;
class ErrorReport;

/// The kind of a configuration item, as numbered by Kind().
enum class ConfigKind : int
{
    Item = 0,
    Bool = 1,
    Int = 2,
    Text = 3,
    Group = 4,
};

/// One named node of a configuration tree: a group (ConfigGroup) or a value (ConfigBool, ConfigInt,
/// ConfigText). Items live on the heap and are owned by their parent group; the parent pointer is a
/// non-owning back reference. A plain ConfigItem carries only a name and is never valid.
class ConfigItem
{
public:
    explicit ConfigItem(std::string name = {});
    ConfigItem& operator=(const ConfigItem&) = delete;

    /// A new item of the same class with the same name, value, default, limits, unit and links (the links
    /// point at the same items as this one's), without parent and with changed cleared.
    virtual std::unique_ptr<ConfigItem> Clone() const;
    /// CopyValue(other), then this item.
    virtual ConfigItem& Assign(const ConfigItem& other);
    virtual ~ConfigItem();
    /// Groups delete their children; values do nothing.
    virtual void Clear();
    virtual ConfigKind Kind() const;
    /// Same kind; for groups also the same number of children, pairwise of the same shape.
    virtual bool SameShape(const ConfigItem& other) const;
    /// Whether the value lies within its limits (a group: every child is valid).
    virtual bool IsValid() const;
    /// Checks the value, adding "out of range" lines (and the correction line when `correct`) to `report`
    /// when one is given, and resets it to its default when `correct`. Returns IsValid() as it was.
    virtual bool Validate(ErrorReport* report, bool correct);
    virtual const std::string& Name() const;
    virtual void SetName(const std::string& name);
    virtual ConfigGroup* Parent() const;
    virtual void SetParent(ConfigGroup* parent);
    /// A backslash followed by the full name of the parent group; empty without a parent.
    virtual std::string Path() const;
    /// Whether a copy changed the value since it was last stored or read (a group: any descendant).
    virtual bool IsChanged() const;
    /// Sets the flag (a group: on every descendant).
    virtual void SetChanged(bool changed);
    /// Takes the current value of `other`, an item of the same shape; returns the number of values that
    /// differed (and are now marked changed). Defaults, limits and links are not copied.
    virtual int CopyValue(const ConfigItem& other);
    /// Takes the effective default (a group: every descendant). The changed flag is not touched.
    virtual void ResetToDefault();
    /// Writes the value to, or reads it from, the archive under the item's name; clears changed.
    virtual void Serialize(ConfigArchive& archive);

    /// The names from the root down to this item joined with backslashes.
    std::string FullName() const;

protected:
    /// Copies the name only: no parent, changed cleared.
    ConfigItem(const ConfigItem& other);

private:
    std::string m_name;
    ConfigGroup* m_parent = nullptr;
    bool m_changed = false;
};
