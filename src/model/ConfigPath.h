#pragma once

#include <string_view>

class ConfigGroup;
class ConfigItem;

/// The item whose full name (the names from the root down, joined with backslashes, the root's own name
/// first) is `fullPath`, or null when there is none. Names are compared byte for byte.
ConfigItem* FindByPath(ConfigGroup& root, std::string_view fullPath);
const ConfigItem* FindByPath(const ConfigGroup& root, std::string_view fullPath);
