#include "ui/sheet/SheetPageFactory.h"

#include "ui/sheet/CPageCntAvanzadas.h"
#include "ui/sheet/CPageCntEstaciones.h"
#include "ui/sheet/CPageCntGeneral.h"
#include "ui/sheet/CPageCntParadas.h"
#include "ui/sheet/CPageCntParamAux.h"
#include "ui/sheet/CPageCntPuerta.h"
#include "ui/sheet/CPageCntSalidas.h"
#include "ui/sheet/CPageCntTiempos.h"
#include "ui/sheet/CPageCooGeneral.h"
#include "ui/sheet/CPageCooParadas.h"
#include "ui/sheet/CPageCooParamAux.h"
#include "ui/sheet/CPageCooSalidas.h"
#include "ui/sheet/CPageGenCabinas.h"
#include "ui/sheet/CPageGenEstaciones.h"
#include "ui/sheet/CPageGenGeneral.h"
#include "ui/sheet/CPageGenParadas.h"
#include "ui/sheet/CPageInformacion.h"

#include <utility>

std::unique_ptr<CSheetPage> CreateSheetPage(SheetPageKind kind, SheetContext context, QWidget* parent)
{
    switch (kind) {
    case SheetPageKind::Informacion:
        return std::make_unique<CPageInformacion>(std::move(context), parent);
    case SheetPageKind::GenGeneral:
        return std::make_unique<CPageGenGeneral>(std::move(context), parent);
    case SheetPageKind::GenParadas:
        return std::make_unique<CPageGenParadas>(std::move(context), parent);
    case SheetPageKind::GenCabinas:
        return std::make_unique<CPageGenCabinas>(std::move(context), parent);
    case SheetPageKind::GenEstaciones:
        return std::make_unique<CPageGenEstaciones>(std::move(context), parent);
    case SheetPageKind::CooGeneral:
        return std::make_unique<CPageCooGeneral>(std::move(context), parent);
    case SheetPageKind::CooParadas:
        return std::make_unique<CPageCooParadas>(std::move(context), parent);
    case SheetPageKind::CooSalidas:
        return std::make_unique<CPageCooSalidas>(std::move(context), parent);
    case SheetPageKind::CooParamAux:
        return std::make_unique<CPageCooParamAux>(std::move(context), parent);
    case SheetPageKind::CntGeneral:
        return std::make_unique<CPageCntGeneral>(std::move(context), parent);
    case SheetPageKind::CntSalidas:
        return std::make_unique<CPageCntSalidas>(std::move(context), parent);
    case SheetPageKind::CntParadas:
        return std::make_unique<CPageCntParadas>(std::move(context), parent);
    case SheetPageKind::CntTiempos:
        return std::make_unique<CPageCntTiempos>(std::move(context), parent);
    case SheetPageKind::CntPuerta:
        return std::make_unique<CPageCntPuerta>(std::move(context), parent);
    case SheetPageKind::CntEstaciones:
        return std::make_unique<CPageCntEstaciones>(std::move(context), parent);
    case SheetPageKind::CntAvanzadas:
        return std::make_unique<CPageCntAvanzadas>(std::move(context), parent);
    case SheetPageKind::CntParamAux:
        return std::make_unique<CPageCntParamAux>(std::move(context), parent);
    }
    // Every kind has its page; a value outside the enumeration is the caller's fault.
    return nullptr;
}
