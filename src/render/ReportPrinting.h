#pragma once

#include <QPageLayout>
#include <QPageSize>

class QPagedPaintDevice;
class QTextDocument;

/// The report's page margins on every side: 720 twips, half an inch.
inline constexpr double kReportMarginMillimetres = 12.7;

/// The page a report is laid out on: `paper` (A4 unless told; the desktop passes the default printer's),
/// portrait, with the report's margins.
QPageLayout ReportPageLayout(const QPageSize& paper = QPageSize(QPageSize::A4));

/// Lays the report document out on the pages of `device` (the device's page layout gives the paper and
/// the margins; lines wrap to the page's width and never straddle two pages) and paints every page in
/// the document's own formats, the text black where it has no colour of its own. Returns the number of
/// pages, or 0 when the device cannot be painted on.
int PaintReportPages(const QTextDocument& document, QPagedPaintDevice& device);
