#pragma once

/// The kinds of page of the configuration sheet, in the order of its page list. The car pages (CntGeneral
/// to CntParamAux) stand once for each car.
enum class SheetPageKind
{
    Informacion,
    GenGeneral,
    GenParadas,
    GenCabinas,
    GenEstaciones,
    CooGeneral,
    CooParadas,
    CooSalidas,
    CooParamAux,
    CntGeneral,
    CntSalidas,
    CntParadas,
    CntTiempos,
    CntPuerta,
    CntEstaciones,
    CntAvanzadas,
    CntParamAux,
};
