/*
 * Holds the sheet's pages as a flat list whose tree shape lies only in each record's nesting mark.
 * The constructor lays out every page once, UpdateStates then flags the ones the job does not use,
 * and VisibleTree turns the list into tree items. VisibleTree and ParentPage both walk from the
 * start with a stack of open levels, so a page's parent depends on all the marks before it. Page
 * indexes stay fixed whatever the job holds, while tree item indexes shift as pages are hidden.
 */
#include "sheet/SheetPageList.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

namespace {

using Nesting = SheetPageRecord::Nesting;

SheetPageRecord Record(SheetPageKind kind, int car, std::string title, Nesting nesting)
{
    SheetPageRecord record;
    record.kind = kind;
    record.car = car;
    record.title = std::move(title);
    record.nesting = nesting;
    return record;
}

} // namespace

SheetPageList::SheetPageList(int jobNumber)
{
    // The order and number of pages added here must match the constants of the class, since
    // CarPage computes indexes from them: car 2 starts at 9 + 8 = 17, and the total is 57.
    m_pages.reserve(kPageCount);
    // This level is never closed, so every later page is a descendant of the information page.
    m_pages.push_back(Record(SheetPageKind::Informacion, 0, TextPrintf(153, jobNumber), Nesting::Opens));
    m_pages.back().expanded = true;
    m_pages.push_back(Record(SheetPageKind::GenGeneral, 0, LoadText(131), Nesting::Opens));
    m_pages.push_back(Record(SheetPageKind::GenParadas, 0, LoadText(133), Nesting::Plain));
    m_pages.push_back(Record(SheetPageKind::GenCabinas, 0, LoadText(132), Nesting::Plain));
    m_pages.push_back(Record(SheetPageKind::GenEstaciones, 0, LoadText(130), Nesting::Closes));
    m_pages.push_back(Record(SheetPageKind::CooGeneral, 0, LoadText(134), Nesting::Opens));
    m_pages.push_back(Record(SheetPageKind::CooParadas, 0, LoadText(136), Nesting::Plain));
    m_pages.push_back(Record(SheetPageKind::CooSalidas, 0, LoadText(135), Nesting::Plain));
    m_pages.push_back(Record(SheetPageKind::CooParamAux, 0, LoadText(155), Nesting::Closes));
    // Pages for all six cars are created whatever the job's car count; UpdateStates disables the
    // surplus.
    for (int car = 1; car <= kCars; ++car) {
        m_pages.push_back(Record(SheetPageKind::CntGeneral, car, TextPrintf(137, car), Nesting::Opens));
        m_pages.push_back(Record(SheetPageKind::CntSalidas, car, LoadText(139), Nesting::Plain));
        m_pages.push_back(Record(SheetPageKind::CntParadas, car, LoadText(138), Nesting::Plain));
        m_pages.push_back(Record(SheetPageKind::CntTiempos, car, LoadText(140), Nesting::Plain));
        m_pages.push_back(Record(SheetPageKind::CntPuerta, car, LoadText(141), Nesting::Plain));
        m_pages.push_back(Record(SheetPageKind::CntEstaciones, car, LoadText(143), Nesting::Plain));
        m_pages.push_back(Record(SheetPageKind::CntAvanzadas, car, LoadText(142), Nesting::Plain));
        m_pages.push_back(Record(SheetPageKind::CntParamAux, car, LoadText(154), Nesting::Closes));
    }
}

void SheetPageList::SetExpanded(int index, bool expanded)
{
    // VisibleTree does not look at this flag, so the children of a collapsed page are still
    // listed.
    m_pages.at(static_cast<size_t>(index)).expanded = expanded;
}

void SheetPageList::UpdateStates(const JobConfig& job)
{
    const GeneralConfig& general = job.General();
    const int cars = general.CarCount().Value();
    const bool coordinator = general.WithCoordinator().Value();
    const bool externalCalls = general.WithExternalCallController().Value();
    for (SheetPageRecord& page : m_pages) {
        switch (page.kind) {
        case SheetPageKind::GenEstaciones:
            page.disabled = cars <= 1;
            break;
        case SheetPageKind::CooGeneral:
        case SheetPageKind::CooParamAux:
            page.disabled = !coordinator;
            break;
        case SheetPageKind::CooParadas:
        case SheetPageKind::CooSalidas:
            page.disabled = !(coordinator && externalCalls);
            break;
        default:
            // Pages that belong to no car have car 0 and stay enabled here. With two cars, the
            // pages of cars 3 to 6 are disabled.
            page.disabled = page.car > cars;
            break;
        }
    }
}

std::vector<SheetPageList::TreeItem> SheetPageList::VisibleTree() const
{
    std::vector<TreeItem> items;
    // The open levels: the visible item of each level's page, or -1 for a level whose page is hidden
    // (everything below it is hidden too).
    struct Level
    {
        int item;
        bool hidden;
    };
    std::vector<Level> levels;
    for (int index = 0; index < static_cast<int>(m_pages.size()); ++index) {
        const SheetPageRecord& page = m_pages[static_cast<size_t>(index)];
        const bool insideHidden = !levels.empty() && levels.back().hidden;
        const bool hidden = insideHidden || page.disabled;
        int item = -1;
        if (!hidden) {
            item = static_cast<int>(items.size());
            // The parent is a position in items, not a page index. With one car and no
            // coordinator, pages 4 to 8 are left out, so page 9 becomes item 4 under item 0.
            items.push_back({index, levels.empty() ? -1 : levels.back().item});
        }
        if (page.nesting == Nesting::Opens) {
            // A hidden page opens its level too. Otherwise its closing page would pop the level
            // above, and the pages that follow would hang from the wrong parent.
            levels.push_back({item, hidden});
        } else if (page.nesting == Nesting::Closes && !levels.empty()) {
            // Runs for disabled pages as well: a disabled general stations page must still end the
            // general level.
            levels.pop_back();
        }
    }
    return items;
}

int SheetPageList::ParentPage(int page) const
{
    std::vector<int> levels;
    for (int index = 0; index < static_cast<int>(m_pages.size()); ++index) {
        const SheetPageRecord& record = m_pages[static_cast<size_t>(index)];
        if (index == page) {
            // Answered before the page's own mark is applied, so an opening page does not become
            // its own parent and a closing page still belongs to the level it ends. Page 9 gives
            // 0, and page 10 gives 9.
            return levels.empty() ? -1 : levels.back();
        }
        if (record.nesting == Nesting::Opens) {
            levels.push_back(index);
        } else if (record.nesting == Nesting::Closes && !levels.empty()) {
            levels.pop_back();
        }
    }
    return -1;
}

std::string SheetPageList::Caption(int page) const
{
    std::vector<int> chain;
    // A parent always has a lower index than its child, so the climb ends at -1. Inserting at the
    // front puts the root first: page 10 gives the chain 0, 9, 10. A negative page leaves the
    // chain empty and the caption a single blank.
    for (int index = page; index >= 0; index = ParentPage(index)) {
        chain.insert(chain.begin(), index);
    }
    std::string caption = " ";
    for (size_t i = 0; i < chain.size(); ++i) {
        if (i > 0) {
            caption += " - ";
        }
        caption += Page(chain[i]).title;
    }
    return caption;
}
