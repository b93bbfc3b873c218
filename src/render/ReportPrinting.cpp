/*
 * Prints a report by laying out a clone of its document at the device's resolution and drawing it
 * as one tall strip, one page-high slice per page.
 */
#include "render/ReportPrinting.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

#include <algorithm>
#include <memory>

QPageLayout ReportPageLayout(const QPageSize& paper)
{
    const QMarginsF margins(kReportMarginMillimetres, kReportMarginMillimetres, kReportMarginMillimetres,
                            kReportMarginMillimetres);
    return QPageLayout(paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

int PaintReportPages(const QTextDocument& document, QPagedPaintDevice& device)
{
    // A copy laid out for the device, so that the view's own layout stays as it is.
    std::unique_ptr<QTextDocument> copy(document.clone());
    // The page layout already supplies the margins; the document's own would be added to them.
    copy->setDocumentMargin(0);
    copy->documentLayout()->setPaintDevice(&device);

    QPainter painter;
    if (!painter.begin(&device)) {
        return 0;
    }
    // The painter's origin is the corner of the area inside the margins.
    const QRect body = device.pageLayout().paintRectPixels(device.logicalDpiX());
    copy->setPageSize(QSizeF(body.width(), body.height()));

    // An empty document still yields one page.
    const int pages = std::max(1, copy->pageCount());
    const double pageHeight = body.height();
    for (int page = 0; page < pages; ++page) {
        // A successful begin already provides the first page, so only later ones are requested.
        if (page > 0) {
            device.newPage();
        }
        painter.save();
        const QRectF clip(0, page * pageHeight, body.width(), pageHeight);
        painter.setClipRect(QRectF(0, 0, body.width(), pageHeight));
        // Set after the clip, which stays fixed on the page while the strip moves: with height
        // 1000, page index 2 shows 2000 to 3000.
        painter.translate(0, -page * pageHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        context.palette.setColor(QPalette::Text, Qt::black);
        copy->documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.end();
    return pages;
}
