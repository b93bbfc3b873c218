#pragma once

#include <string>

/// One entry of a drop-down list a page fills from data: the text shown and the value stored (the item
/// data of a list-data binding, or the index of a list-index binding).
struct SheetListItem
{
    std::string text;
    int data = 0;

    bool operator==(const SheetListItem&) const = default;
};
