#pragma once

#include <string_view>

class ConfigGroup;
class ConfigItem;
class ReportVariables;

/// Resolves the paths of a parameter list: backslash-separated names starting at the tree root
/// ("Configuración de obra"), at a report variable ("$FECHA", "$CABINA", "$INDEX"), or, after one or more
/// leading backslashes, at the parent (grandparent, ...) of the current node. A component "$CABINA"
/// stands for the car's element (car - 1), "$INDEX" for the loop counter, and "$ELEMENTO(n)" or
/// "$ELEMENTO(path)" for the child at that position. Names compare exactly.
class ReportPathResolver
{
public:
    ReportPathResolver(const ConfigGroup& root, const ReportVariables& variables);

    /// The node `path` names, relative paths starting from `current` (which may be null when the path
    /// is not relative). Throws ReportTemplateError when it names nothing.
    const ConfigItem* ResolvePath(std::string_view path, const ConfigItem* current) const;

private:
    // The node a "$ELEMENTO(...)" component selects below `group`.
    const ConfigItem* Element(const ConfigGroup& group, std::string_view component,
                              const ConfigItem* current) const;

    const ConfigGroup& m_root;
    const ReportVariables& m_variables;
};
