#pragma once

#include "sheet/SheetPageKind.h"
#include "ui/sheet/SheetContext.h"

#include <memory>

class CSheetPage;
class QWidget;

/// Makes the page of `kind` for the sheet (`context.car` names the car of a car page).
std::unique_ptr<CSheetPage> CreateSheetPage(SheetPageKind kind, SheetContext context, QWidget* parent);
