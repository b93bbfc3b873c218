/*
 * Turns a page kind into the widget that edits it. Kinds with a page class of their own are built
 * directly from the context, and the others get a CPageNote carrying the title from TitleOf. The
 * context is moved into the page, but its job and definition are references, so both must outlive
 * the page.
 */
#include "ui/sheet/SheetPageFactory.h"

#include "support/StringTable.h"
#include "support/TextFormat.h"
#include "ui/UiText.h"
#include "ui/sheet/CPageCntAvanzadas.h"
#include "ui/sheet/CPageCntEstaciones.h"
#include "ui/sheet/CPageCntGeneral.h"
#include "ui/sheet/CPageCntParamAux.h"
#include "ui/sheet/CPageCntPuerta.h"
#include "ui/sheet/CPageCntTiempos.h"
#include "ui/sheet/CPageCooGeneral.h"
#include "ui/sheet/CPageCooParamAux.h"
#include "ui/sheet/CPageGenCabinas.h"
#include "ui/sheet/CPageGenEstaciones.h"
#include "ui/sheet/CPageGenGeneral.h"
#include "ui/sheet/CPageInformacion.h"
#include "ui/sheet/CPageNote.h"

namespace {

// The page's title as the tree shows it, for the note of a page that is not built yet.
QString TitleOf(SheetPageKind kind, int car)
{
    // Covers every kind handled by CreateSheetPage, including those that never need a note, so a
    // kind can lose or gain its page without a change here. There is no default case, which allows
    // a compiler to warn when a new kind is added without a title.
    switch (kind) {
    case SheetPageKind::Informacion:
        // The text holds a place marker, which is filled with 0 here.
        return TableText(153).arg(0);
    case SheetPageKind::GenGeneral:
        return TableText(131);
    case SheetPageKind::GenParadas:
        return TableText(133);
    case SheetPageKind::GenCabinas:
        return TableText(132);
    case SheetPageKind::GenEstaciones:
        return TableText(130);
    case SheetPageKind::CooGeneral:
        return TableText(134);
    case SheetPageKind::CooParadas:
        return TableText(136);
    case SheetPageKind::CooSalidas:
        return TableText(135);
    case SheetPageKind::CooParamAux:
        return TableText(155);
    case SheetPageKind::CntGeneral:
        // The one title that depends on the car: its number goes through printf-style formatting.
        // The other Cnt titles are the same for each car.
        return ToQString(TextPrintf(137, car));
    case SheetPageKind::CntSalidas:
        return TableText(139);
    case SheetPageKind::CntParadas:
        return TableText(138);
    case SheetPageKind::CntTiempos:
        return TableText(140);
    case SheetPageKind::CntPuerta:
        return TableText(141);
    case SheetPageKind::CntEstaciones:
        return TableText(143);
    case SheetPageKind::CntAvanzadas:
        return TableText(142);
    case SheetPageKind::CntParamAux:
        return TableText(154);
    }
    // Reached only by a value outside the listed kinds, which gives an empty title.
    return {};
}

} // namespace

// The result is never null: a kind that matches no case still ends in the note page at the bottom.
// The page is returned in a unique_ptr and is also given a parent widget, so the caller has to
// settle which of the two deletes it.
std::unique_ptr<CSheetPage> CreateSheetPage(SheetPageKind kind, SheetContext context, QWidget* parent)
{
    // Each case returns at once, so the context is moved at most once and is still intact for the
    // note page after the switch.
    switch (kind) {
    case SheetPageKind::Informacion:
        return std::make_unique<CPageInformacion>(std::move(context), parent);
    case SheetPageKind::GenGeneral:
        return std::make_unique<CPageGenGeneral>(std::move(context), parent);
    case SheetPageKind::GenCabinas:
        return std::make_unique<CPageGenCabinas>(std::move(context), parent);
    case SheetPageKind::GenEstaciones:
        return std::make_unique<CPageGenEstaciones>(std::move(context), parent);
    case SheetPageKind::CooGeneral:
        return std::make_unique<CPageCooGeneral>(std::move(context), parent);
    case SheetPageKind::CntGeneral:
        return std::make_unique<CPageCntGeneral>(std::move(context), parent);
    case SheetPageKind::CntPuerta:
        return std::make_unique<CPageCntPuerta>(std::move(context), parent);
    case SheetPageKind::CntAvanzadas:
        return std::make_unique<CPageCntAvanzadas>(std::move(context), parent);
    case SheetPageKind::CntEstaciones:
        return std::make_unique<CPageCntEstaciones>(std::move(context), parent);
    case SheetPageKind::CntTiempos:
        return std::make_unique<CPageCntTiempos>(std::move(context), parent);
    case SheetPageKind::CooParamAux:
        return std::make_unique<CPageCooParamAux>(std::move(context), parent);
    case SheetPageKind::CntParamAux:
        return std::make_unique<CPageCntParamAux>(std::move(context), parent);
    // The pages made of lists come with the next version.
    case SheetPageKind::GenParadas:
    // These five kinds leave the switch and fall to the note page. Giving one of them a page means
    // moving its label up to a case that returns.
    case SheetPageKind::CooParadas:
    case SheetPageKind::CooSalidas:
    case SheetPageKind::CntSalidas:
    case SheetPageKind::CntParadas:
        break;
    }
    // The car number is copied out first, so the title does not read the context in the same call
    // that hands it over.
    const int car = context.car;
    return std::make_unique<CPageNote>(std::move(context), TitleOf(kind, car), parent);
}
