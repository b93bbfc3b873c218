#pragma once

// The drop-down lists the sheet's pages fill from the string table and the job rather than from fixed
// items.

#include "sheet/SheetListItem.h"
#include "support/Edition.h"

#include <vector>

/// `count` texts of the string table from `firstText` on, each shown as "%d - %s" with its index, which is
/// also its data.
std::vector<SheetListItem> NumberedTextItems(int firstText, int count);

/// The coordinator's "Configuración de bornes": its four terminal layouts.
std::vector<SheetListItem> CoordinatorTerminalLayoutItems();
/// A car controller's "Configuración de bornes": its seven terminal layouts, or in edition MDX the two
/// layouts of that edition.
std::vector<SheetListItem> CarTerminalLayoutItems(Edition edition);

/// The advanced page's "Modelo" (of the auxiliary output): the two models, each a number of address bits
/// and of enable bits, which depend on how many stops the outputs must address. The data is the index.
std::vector<SheetListItem> AuxOutputModelItems(int stopCount);
