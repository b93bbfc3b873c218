#pragma once

#include "sheet/SheetPageKind.h"

#include <string>

/// One entry of the sheet's page list.
struct SheetPageRecord
{
    /// How the page nests in the tree.
    enum class Nesting
    {
        Plain = 0, ///< a page inside the current level
        Opens = 1, ///< the pages after it are its children
        Closes = 2 ///< the last child of a level: the level closes after it
    };

    SheetPageKind kind = SheetPageKind::Informacion;
    /// 1 to 6 for a car's pages, 0 otherwise.
    int car = 0;
    std::string title;
    Nesting nesting = Nesting::Plain;
    bool expanded = false;
    bool disabled = false;
};
