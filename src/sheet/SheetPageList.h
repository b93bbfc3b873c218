#pragma once

#include "sheet/SheetPageRecord.h"

#include <string>
#include <vector>

class JobConfig;

/// The ordered page list of the configuration sheet: the information page, the general pages, the
/// coordinator's pages and eight pages for each of the six cars, with their titles, nesting and the
/// expanded and disabled flags. The states follow the job (UpdateStates); VisibleTree gives the tree the
/// dialog shows.
class SheetPageList
{
public:
    static constexpr int kCoordinatorPage = 5;
    static constexpr int kFirstCarPage = 9;
    static constexpr int kPagesPerCar = 8;
    static constexpr int kCars = 6;
    static constexpr int kPageCount = kFirstCarPage + kPagesPerCar * kCars;

    /// One item of the tree: the index of its page and the index (in the visible list) of its parent item,
    /// -1 at the root.
    struct TreeItem
    {
        int page = 0;
        int parent = -1;
    };

    /// The list for job number `jobNumber` (the information page's title).
    explicit SheetPageList(int jobNumber);

    const std::vector<SheetPageRecord>& Pages() const { return m_pages; }
    const SheetPageRecord& Page(int index) const { return m_pages.at(static_cast<size_t>(index)); }
    void SetExpanded(int index, bool expanded);
    /// The first page of car `car` (1 to 6).
    static int CarPage(int car) { return kFirstCarPage + kPagesPerCar * (car - 1); }

    /// The page states from the working copy: the general "Estaciones" only with more than one car, the
    /// coordinator's page with a coordinator and its "Pulsadores anulados" and "Relés" only with the
    /// external-call controller too, the pages of car N while N is within "Cantidad de cabinas".
    void UpdateStates(const JobConfig& job);

    /// The enabled pages in order, each under the innermost open level; a disabled page is left out with
    /// its descendants.
    std::vector<TreeItem> VisibleTree() const;
    /// The caption bar's text for `page`: a blank, then the titles of the page's ancestors (root first)
    /// and its own, joined by " - ".
    std::string Caption(int page) const;
    /// The page whose level holds `page` directly, -1 at the root (from the nesting, whatever the states).
    int ParentPage(int page) const;

private:
    std::vector<SheetPageRecord> m_pages;
};
