#pragma once

#include "ui/sheet/CPageParamAux.h"

/// The auxiliary parameters of the page's car controller.
class CPageCntParamAux : public CPageParamAux
{
    Q_OBJECT

public:
    CPageCntParamAux(const SheetContext& context, QWidget* parent = nullptr);
};
