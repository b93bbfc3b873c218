#pragma once

#include "ui/sheet/CStopTablePage.h"

/// "Pulsadores anulados": the coordinator's cancelled up and down hall calls of every stop.
class CPageCooParadas : public CStopTablePage
{
    Q_OBJECT

public:
    CPageCooParadas(const SheetContext& context, QWidget* parent = nullptr);
};
