/*
 * Hands the job's coordinator parameter group to the shared auxiliary parameter page, which does
 * the rest.
 */
#include "ui/sheet/CPageCooParamAux.h"

#include "model/AuxParamGroup.h"
#include "model/CoordinatorConfig.h"
#include "model/JobConfig.h"

CPageCooParamAux::CPageCooParamAux(const SheetContext& context, QWidget* parent)
    : CPageParamAux(context, context.job.Coordinator().AuxParams(), parent)
{
}
