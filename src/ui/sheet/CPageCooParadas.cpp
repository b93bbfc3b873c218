/*
 * Sets up the shared stop table for the coordinator: its flag table, list name, three columns and
 * the selection dialog's groups.
 */
#include "ui/sheet/CPageCooParadas.h"

CPageCooParadas::CPageCooParadas(const SheetContext& context, QWidget* parent)
    : CStopTablePage(context, StopFlagTable::Coordinator(context.job),
                     {QStringLiteral("LV_PARADAS2"),
                      {172, 173, 174},
                      {100, 100, 100},
                      SelectedStopsDialog::CoordinatorGroups()},
                     parent)
{
}
