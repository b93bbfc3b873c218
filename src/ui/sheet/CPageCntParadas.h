#pragma once

#include "ui/sheet/CStopTablePage.h"

/// A car's "Paradas": the doors enabled at every stop and the calls cancelled there in group service and
/// when the car runs alone.
class CPageCntParadas : public CStopTablePage
{
    Q_OBJECT

public:
    CPageCntParadas(const SheetContext& context, QWidget* parent = nullptr);
};
