/*
 * Ties the shared auxiliary parameter page to the coordinator, adding no behaviour of its own.
 */
#pragma once

#include "ui/sheet/CPageParamAux.h"

/// The coordinator's auxiliary parameters.
class CPageCooParamAux : public CPageParamAux
{
    Q_OBJECT

public:
    CPageCooParamAux(const SheetContext& context, QWidget* parent = nullptr);
};
