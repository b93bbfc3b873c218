#include "render/ReportPagination.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cstddef>

std::vector<ReportLine> ReportPagination::LinesOf(const QTextDocument& document)
{
    std::vector<ReportLine> lines;
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* text = block.layout();
        if (text == nullptr || !block.isVisible()) {
            continue;
        }
        // The block's rectangle is in the document's coordinates (frames and table cells included); the
        // lines are relative to the block's own layout.
        const double origin = layout->blockBoundingRect(block).top() - text->boundingRect().top();
        for (int i = 0; i < text->lineCount(); ++i) {
            const QTextLine line = text->lineAt(i);
            lines.push_back({origin + line.y(), origin + line.y() + line.height()});
        }
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ReportLine& a, const ReportLine& b) { return a.top < b.top; });
    return lines;
}

std::vector<ReportPage> ReportPagination::Paginate(const std::vector<ReportLine>& lines, double pageHeight)
{
    std::vector<ReportPage> pages;
    const std::size_t count = lines.size();
    std::size_t first = 0;
    while (first < count) {
        const double top = lines[first].top;
        std::size_t next = first;
        while (next < count && lines[next].bottom - top <= pageHeight) {
            ++next;
        }
        // A line that does not fit takes the lines beside it (the same top) to the next page.
        if (next < count) {
            while (next > first && lines[next - 1].top == lines[next].top) {
                --next;
            }
        }
        if (next == first) {
            // Taller than a page: alone, cut at the page's foot.
            next = first + 1;
            while (next < count && lines[next].top == top) {
                ++next;
            }
        }
        double end = 0;
        if (next < count) {
            end = lines[next].top;
        } else {
            end = top;
            for (std::size_t i = first; i < next; ++i) {
                end = std::max(end, lines[i].bottom);
            }
        }
        pages.push_back({static_cast<int>(first), static_cast<int>(next - first), top, end});
        first = next;
    }
    if (pages.empty()) {
        pages.push_back({});
    }
    return pages;
}
