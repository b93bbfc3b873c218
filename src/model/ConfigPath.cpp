/*
 * Walks down from the root one backslash-separated name at a time and gives up at the first name
 * that matches nothing; the non-const overload casts and reuses the const walk.
 */
#include "model/ConfigPath.h"

#include "model/ConfigGroup.h"

ConfigItem* FindByPath(ConfigGroup& root, std::string_view fullPath)
{
    return const_cast<ConfigItem*>(FindByPath(static_cast<const ConfigGroup&>(root), fullPath));
}

const ConfigItem* FindByPath(const ConfigGroup& root, std::string_view fullPath)
{
    const ConfigItem* item = nullptr;
    size_t start = 0;
    while (true) {
        size_t end = fullPath.find('\\', start);
        // The last name has no backslash after it, so the npos length takes the rest: "A\B" gives
        // "A", then "B".
        std::string_view name = fullPath.substr(start, end == std::string_view::npos ? end : end - start);
        if (!item) {
            if (name != root.Name()) {
                return nullptr;
            }
            item = &root;
        } else {
            auto* group = dynamic_cast<const ConfigGroup*>(item);
            item = group ? group->FindChild(name) : nullptr;
            if (!item) {
                return nullptr;
            }
        }
        if (end == std::string_view::npos) {
            return item;
        }
        start = end + 1;
    }
}
