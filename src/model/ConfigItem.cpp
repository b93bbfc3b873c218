/*
 * Supplies the name, parent link and changed flag of a tree node, with plain behaviour for derived
 * classes to override. Validate rests on the virtual IsValid and ResetToDefault, so a value class
 * gets reporting and correction by overriding those two. Full names are built by climbing the
 * parent pointers through Path.
 */
#include "model/ConfigItem.h"

#include "model/ConfigGroup.h"
#include "model/ErrorReport.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

namespace {

constexpr int kOutOfRangeText = 34520;      // "%s: Fuera de rango."
constexpr int kDefaultAssignedText = 34521; // "Se asigna el valor por defecto"

} // namespace

ConfigItem::ConfigItem(std::string name) : m_name(std::move(name)) {}

ConfigItem::ConfigItem(const ConfigItem& other) : m_name(other.m_name) {}

std::unique_ptr<ConfigItem> ConfigItem::Clone() const
{
    return std::unique_ptr<ConfigItem>(new ConfigItem(*this));
}

ConfigItem& ConfigItem::Assign(const ConfigItem& other)
{
    // The number of changed values is dropped here; a caller that needs it must use CopyValue
    // itself.
    CopyValue(other);
    return *this;
}

ConfigItem::~ConfigItem() = default;

void ConfigItem::Clear() {}

ConfigKind ConfigItem::Kind() const
{
    return ConfigKind::Item;
}

bool ConfigItem::SameShape(const ConfigItem& other) const
{
    return Kind() == other.Kind();
}

bool ConfigItem::IsValid() const
{
    return false;
}

bool ConfigItem::Validate(ErrorReport* report, bool correct)
{
    if (IsValid()) {
        return true;
    }
    if (report) {
        report->AddLine(TextPrintf(kOutOfRangeText, m_name.c_str()));
        // A wrong value adds 1 to the count, or 2 when it is also corrected, since the correction
        // line is counted as well.
        report->AddToCount(1);
        if (correct) {
            report->Indent();
            report->AddLine(LoadText(kDefaultAssignedText));
            report->AddToCount(1);
            report->Outdent();
        }
    }
    // Correction does not depend on a report: with a null one the value is still reset, silently.
    if (correct) {
        ResetToDefault();
    }
    return false;
}

const std::string& ConfigItem::Name() const
{
    return m_name;
}

void ConfigItem::SetName(const std::string& name)
{
    m_name = name;
}

ConfigGroup* ConfigItem::Parent() const
{
    return m_parent;
}

void ConfigItem::SetParent(ConfigGroup* parent)
{
    m_parent = parent;
}

std::string ConfigItem::Path() const
{
    if (!m_parent) {
        return {};
    }
    // For V in group G under root R, G's path is "\R", so V's path becomes "\R\G".
    return m_parent->Path() + "\\" + m_parent->Name();
}

bool ConfigItem::IsChanged() const
{
    return m_changed;
}

void ConfigItem::SetChanged(bool changed)
{
    m_changed = changed;
}

int ConfigItem::CopyValue(const ConfigItem&)
{
    return 0;
}

void ConfigItem::ResetToDefault() {}

void ConfigItem::Serialize(ConfigArchive&)
{
    m_changed = false;
}

std::string ConfigItem::FullName() const
{
    std::string path = Path();
    if (path.empty()) {
        return m_name;
    }
    // A non-empty path starts with a backslash, which is dropped: "\R\G" and V give "R\G\V".
    return path.substr(1) + "\\" + m_name;
}
