#include "render/ReportPrinting.h"

#include "render/ReportPagination.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <memory>

namespace {

// A margin, in layout units, that keeps a line lying exactly on a page's edge out of the neighbouring
// page's drawing (Qt draws every line that touches the clip).
constexpr double kEdge = 0.5;

} // namespace

QPageLayout ReportPageLayout(const QPageSize& paper)
{
    const QMarginsF margins(kReportMarginMillimetres, kReportMarginMillimetres, kReportMarginMillimetres,
                            kReportMarginMillimetres);
    return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

ReportPageBreaks::ReportPageBreaks(const QTextDocument& document, const QPageLayout& page)
    : m_copy(document.clone())
{
    // The layout is made at a resolution where the report's point sizes are whole device units, so the
    // text comes out at exactly its size (at 1200 dpi, 10 points would round to 10.02), whatever the
    // resolution of the device it is painted on.
    m_buffer = std::make_unique<QBuffer>();
    m_reference = std::make_unique<QPdfWriter>(m_buffer.get());
    m_reference->setResolution(kReportLayoutResolution);
    m_reference->setPageLayout(page);
    m_copy->setDocumentMargin(0);
    // Glyphs advance by the face's own widths, not each rounded up to a whole device unit (which would
    // make the report's longest lines, of 87 columns, a little too wide for A4 inside the margins).
    m_copy->setUseDesignMetrics(true);
    m_copy->documentLayout()->setPaintDevice(m_reference.get());
    m_body = page.paintRectPixels(kReportLayoutResolution).size();
    // Laid out as one long page: the breaks are made here, by whole lines.
    m_copy->setTextWidth(m_body.width());
    m_lines = ReportPagination::LinesOf(*m_copy);
    m_pages = ReportPagination::Paginate(m_lines, m_body.height());
}

ReportPageBreaks::~ReportPageBreaks() = default;

int ReportPageBreaks::Paint(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    // The painter's origin is the corner of the area inside the margins.
    const double scale = double(device.logicalDpiX()) / kReportLayoutResolution;
    const int count = static_cast<int>(m_pages.size());
    for (int index = 0; index < count; ++index) {
        const ReportPage& page = m_pages[static_cast<std::size_t>(index)];
        if (index > 0) {
            device.newPage();
        }
        if (page.end - page.top <= 2 * kEdge) {
            continue;
        }
        painter.save();
        painter.scale(scale, scale);
        painter.setClipRect(QRectF(0, 0, m_body.width(), m_body.height()));
        painter.translate(0, -page.top);
        QAbstractTextDocumentLayout::PaintContext context;
        // Only the lines of this page: the one starting where the page ends belongs to the next.
        context.clip = QRectF(0, page.top + kEdge, m_body.width(), page.end - page.top - 2 * kEdge);
        context.palette.setColor(QPalette::Text, Qt::black);
        m_copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    return count;
}

int PaintReportPages(const QTextDocument& document, QPagedPaintDevice& device)
{
    return ReportPageBreaks(document, device.pageLayout()).Paint(device);
}
