#pragma once

#include <QPageLayout>

class QPagedPaintDevice;
class QTextDocument;

/// The report's page margins on every side: 720 twips, half an inch.
inline constexpr double kReportMarginMillimetres = 12.7;

/// The page a report is laid out on when no printer says otherwise: the default printer's paper (A4
/// when there is none), portrait, with the report's margins.
QPageLayout DefaultReportPageLayout();

/// Lays the report document out on the pages of `device` (the device's page layout gives the paper and
/// the margins; lines wrap to the page's width and never straddle two pages) and paints every page in
/// the document's own formats, the text black where it has no colour of its own. Returns the number of
/// pages, or 0 when the device cannot be painted on.
int PaintReportPages(const QTextDocument& document, QPagedPaintDevice& device);
