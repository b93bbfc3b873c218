/*
 * Passes the auxiliary parameters of the context's car to the base page, adding no behaviour.
 */
#include "ui/sheet/CPageCntParamAux.h"

#include "model/AuxParamGroup.h"
#include "model/CarControllerConfig.h"
#include "model/JobConfig.h"

CPageCntParamAux::CPageCntParamAux(const SheetContext& context, QWidget* parent)
    : CPageParamAux(context, context.job.CarController(context.car).AuxParams(), parent)
{
}
