/*
 * Passes this car's stop flags, the list's name, its two nine-entry number lists and the dialog
 * groups to the base page.
 */
#include "ui/sheet/CPageCntParadas.h"

CPageCntParadas::CPageCntParadas(const SheetContext& context, QWidget* parent)
    : CStopTablePage(context, StopFlagTable::Car(context.job, context.car),
                     {QStringLiteral("LV_PARADAS1"),
                      {181, 182, 183, 184, 185, 186, 187, 188, 189},
                      {29, 20, 20, 40, 40, 40, 37, 37, 37},
                      SelectedStopsDialog::CarGroups()},
                     parent)
{
}
