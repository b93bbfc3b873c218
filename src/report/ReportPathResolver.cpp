/*
 * Finds the node of the job tree that a textual path names. The start is a variable, the root or,
 * for a path with leading backslashes, an ancestor of the current node; from there the path goes
 * down one child per component. Components may be computed from the car and index variables or
 * from a "$ELEMENTO(...)", whose inner path is resolved by the same code, so ResolvePath and
 * Element call each other. A step that fails throws ReportTemplateError, so callers get a node and
 * not null.
 */
#include "report/ReportPathResolver.h"

#include "model/ConfigGroup.h"
#include "model/ConfigInt.h"
#include "report/ReportTemplateError.h"
#include "report/ReportText.h"
#include "report/ReportVariables.h"
#include "support/TextRules.h"

#include <string>
#include <vector>

namespace {

constexpr std::string_view kElement = "$ELEMENTO";

// The components of a path. A backslash inside the parentheses of a "$ELEMENTO(...)" belongs to the
// inner path and does not split.
std::vector<std::string_view> SplitComponents(std::string_view path)
{
    // "A\$ELEMENTO(B\C)\D" gives "A", "$ELEMENTO(B\C)" and "D". An empty path gives one empty
    // component, so the result has a front element in every case.
    std::vector<std::string_view> components;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '(') {
            ++depth;
        } else if (c == ')' && depth > 0) {
            // A ")" without its "(" is not counted. A negative depth would keep later backslashes
            // from splitting.
            --depth;
        } else if (c == '\\' && depth == 0) {
            components.push_back(path.substr(start, i - start));
            start = i + 1;
        }
    }
    components.push_back(path.substr(start));
    return components;
}

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

ReportPathResolver::ReportPathResolver(const ConfigGroup& root, const ReportVariables& variables)
    : m_root(root), m_variables(variables)
{
}

const ConfigItem* ReportPathResolver::ResolvePath(std::string_view path, const ConfigItem* current) const
{
    const ConfigItem* node = nullptr;
    std::vector<std::string_view> components;
    if (!path.empty() && path.front() == '\\') {
        if (current == nullptr) {
            throw ReportTemplateError("relative path " + Quoted(path) + " without a current node");
        }
        node = current;
        const std::string_view original = path;
        while (!path.empty() && path.front() == '\\') {
            // The first backslash already leaves the current node: "\X" is its sibling X, and
            // "\\X" a child X of its grandparent.
            node = node->Parent();
            if (node == nullptr) {
                throw ReportTemplateError("relative path " + Quoted(original) + " goes above the root");
            }
            path.remove_prefix(1);
        }
        // A path of backslashes alone names the ancestor itself; splitting the empty rest would
        // yield an empty name to look up as a child.
        if (!path.empty()) {
            components = SplitComponents(path);
        }
    } else {
        components = SplitComponents(path);
        const std::string_view first = components.front();
        // Variables are looked up before the root, so a variable with the root's name would win.
        node = m_variables.Find(first);
        if (node == nullptr && first == m_root.Name()) {
            node = &m_root;
        }
        if (node == nullptr) {
            throw ReportTemplateError("path " + Quoted(path) + " starts at an unknown node");
        }
        components.erase(components.begin());
    }

    for (std::string_view component : components) {
        // The node reached so far must be a group for the path to go on; the last node is not
        // tested and may be of any kind.
        auto* group = dynamic_cast<const ConfigGroup*>(node);
        if (group == nullptr) {
            throw ReportTemplateError(Quoted(node->Name()) + " in path " + Quoted(path) + " is not a group");
        }
        std::string name(component);
        if (component == ReportVariables::kCarName) {
            // Car numbers run one ahead of the child names: car 1 is the child named "0". The
            // index below is used as it is.
            name = std::to_string(m_variables.Car().Value() - 1);
        } else if (component == ReportVariables::kIndexName) {
            name = std::to_string(m_variables.Index().Value());
        } else if (component.starts_with(kElement)) {
            name = Element(*group, component, current)->Name();
        }
        node = group->FindChild(name);
        if (node == nullptr) {
            throw ReportTemplateError(Quoted(group->Name()) + " has no child " + Quoted(name));
        }
    }
    return node;
}

const ConfigItem* ReportPathResolver::Element(const ConfigGroup& group, std::string_view component,
                                              const ConfigItem* current) const
{
    const size_t open = component.find('(');
    // The last ")" closes the outer parenthesis, so the inner text may hold another
    // "$ELEMENTO(...)".
    const size_t close = component.rfind(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) {
        throw ReportTemplateError("malformed " + Quoted(component));
    }
    // In "$ELEMENTO(2)" open is 9 and close is 11, which leaves the one character "2" and position
    // 2.
    const std::string_view inner = TrimBlanks(component.substr(open + 1, close - open - 1));
    int position = 0;
    if (StartsWithDigit(inner)) {
        position = ParseDecimal(inner);
    } else {
        // A relative inner path starts from the caller's current node, not from the group the
        // outer path has reached.
        auto* number = dynamic_cast<const ConfigInt*>(ResolvePath(inner, current));
        if (number == nullptr) {
            throw ReportTemplateError("position " + Quoted(inner) + " of " + Quoted(component) +
                                      " is not an integer");
        }
        position = number->Value();
    }
    // Negative positions are refused before Child is asked. A null from either side ends in the
    // error below, so the caller can use the returned child unchecked.
    const ConfigItem* child = position >= 0 ? group.Child(position) : nullptr;
    if (child == nullptr) {
        throw ReportTemplateError(Quoted(group.Name()) + " has no element at position " +
                                  std::to_string(position));
    }
    return child;
}
