/*
 * Owns an ordered list of items and carries out validation, copying, reset and storage by passing
 * them on to the children, which recurses through nested groups. Append is the one place where a
 * child enters the list, so ownership and parent pointer are set together. During Serialize the
 * archive's section and the report's indentation follow the nesting, and both are restored before
 * the group writes its summary line.
 */
#include "model/ConfigGroup.h"

#include "model/ConfigArchive.h"
#include "model/ErrorReport.h"
#include "support/TextFormat.h"

#include <algorithm>

namespace {

constexpr int kOneErrorInText = 34530; // "1 error en '%s'"
constexpr int kErrorsInText = 34531;   // "%d errores en '%s'"

} // namespace

ConfigGroup::ConfigGroup(std::string name) : ConfigItem(std::move(name)) {}

ConfigGroup::ConfigGroup(const ConfigItem& element, int count) : ConfigItem(element.Name())
{
    // A negative count would become a huge size_t, so it is raised to 0; the loop then adds
    // nothing.
    m_children.reserve(static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        auto item = element.Clone();
        // Clones arrive with the element's own name, which would give all entries the same key in
        // the archive.
        item->SetName(std::to_string(i));
        Append(std::move(item));
    }
}

ConfigGroup::ConfigGroup(const ConfigGroup& other) : ConfigItem(other)
{
    m_children.reserve(other.m_children.size());
    for (const auto& child : other.m_children) {
        // A ConfigInt link inside the copied tree still points into the source tree, so the source
        // must outlive the copy unless the link is set anew.
        Append(child->Clone());
    }
}

std::unique_ptr<ConfigItem> ConfigGroup::Clone() const
{
    return std::unique_ptr<ConfigItem>(new ConfigGroup(*this));
}

void ConfigGroup::Clear()
{
    m_children.clear();
}

ConfigKind ConfigGroup::Kind() const
{
    return ConfigKind::Group;
}

bool ConfigGroup::SameShape(const ConfigItem& other) const
{
    auto* group = dynamic_cast<const ConfigGroup*>(&other);
    if (!group || group->Kind() != ConfigKind::Group || group->ChildCount() != ChildCount()) {
        return false;
    }
    for (size_t i = 0; i < m_children.size(); ++i) {
        // Children are matched by position and their names are not compared.
        if (!m_children[i]->SameShape(*group->m_children[i])) {
            return false;
        }
    }
    return true;
}

bool ConfigGroup::IsValid() const
{
    return std::all_of(m_children.begin(), m_children.end(),
                       [](const auto& child) { return child->IsValid(); });
}

bool ConfigGroup::Validate(ErrorReport* report, bool correct)
{
    bool valid = true;
    for (auto& child : m_children) {
        // The call must not be skipped once `valid` is false, or later children would be neither
        // reported nor corrected.
        if (!child->Validate(report, correct)) {
            valid = false;
        }
    }
    return valid;
}

bool ConfigGroup::IsChanged() const
{
    return std::any_of(m_children.begin(), m_children.end(),
                       [](const auto& child) { return child->IsChanged(); });
}

void ConfigGroup::SetChanged(bool changed)
{
    // The group's own flag is set too, although IsChanged asks only the children.
    ConfigItem::SetChanged(changed);
    for (auto& child : m_children) {
        child->SetChanged(changed);
    }
}

int ConfigGroup::CopyValue(const ConfigItem& other)
{
    auto* group = dynamic_cast<const ConfigGroup*>(&other);
    if (!group) {
        return 0;
    }
    // Same shape is the caller's promise; copying stops at the shorter list all the same.
    size_t count = std::min(m_children.size(), group->m_children.size());
    int changes = 0;
    for (size_t i = 0; i < count; ++i) {
        changes += m_children[i]->CopyValue(*group->m_children[i]);
    }
    return changes;
}

void ConfigGroup::ResetToDefault()
{
    // Children reset in order, so a default linked to a later sibling takes the value that sibling
    // had before its own reset.
    for (auto& child : m_children) {
        child->ResetToDefault();
    }
}

void ConfigGroup::Serialize(ConfigArchive& archive)
{
    ErrorReport& report = archive.Report();
    // The count runs on across groups, so the difference gives this group's errors, nested ones
    // included: 2 before and 5 after make 3.
    int errorsBefore = report.Count();
    archive.EnterSection(Name());
    report.Indent();
    for (auto& child : m_children) {
        child->Serialize(archive);
    }
    archive.LeaveSection();
    report.Outdent();
    int errors = report.Count() - errorsBefore;
    if (errors == 1) {
        report.AddLine(TextPrintf(kOneErrorInText, Name().c_str()));
    } else if (errors > 1) {
        report.AddLine(TextPrintf(kErrorsInText, errors, Name().c_str()));
    }
}

void ConfigGroup::DeleteChildren()
{
    m_children.clear();
}

ConfigItem* ConfigGroup::AddChild(std::unique_ptr<ConfigItem> item)
{
    // Taken before the move empties `item`; a null item is not added and comes back as null.
    ConfigItem* added = item.get();
    if (item) {
        Append(std::move(item));
    }
    return added;
}

ConfigItem* ConfigGroup::Child(int i) const
{
    if (i < 0 || i >= ChildCount()) {
        return nullptr;
    }
    return m_children[static_cast<size_t>(i)].get();
}

ConfigItem* ConfigGroup::FindChild(std::string_view name) const
{
    for (const auto& child : m_children) {
        if (child->Name() == name) {
            return child.get();
        }
    }
    return nullptr;
}

void ConfigGroup::Append(std::unique_ptr<ConfigItem> item)
{
    // Needs a non-null item, which AddChild checks before calling.
    item->SetParent(this);
    m_children.push_back(std::move(item));
}
