#pragma once

#include "render/ReportPagination.h"

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

#include <memory>
#include <vector>

class QBuffer;
class QPagedPaintDevice;
class QPdfWriter;
class QTextDocument;

/// The report's page margins on every side: 720 twips, half an inch.
inline constexpr double kReportMarginMillimetres = 12.7;

/// The resolution reports are laid out at (and PDFs of reports written at): a multiple of 72, so that a
/// size in points is a whole number of device units.
inline constexpr int kReportLayoutResolution = 1440;

/// The page a report is laid out on: `paper` (A4 unless told; the desktop passes the default printer's),
/// portrait, with the report's margins.
QPageLayout ReportPageLayout(const QPageSize& paper = QPageSize(QPageSize::A4));

/// A report document laid out for the pages of `page` (paper and margins): lines wrap to the width
/// inside the margins, and the pages hold whole lines only. Units are those of kReportLayoutResolution.
class ReportPageBreaks
{
public:
    ReportPageBreaks(const QTextDocument& document, const QPageLayout& page);
    ~ReportPageBreaks();
    ReportPageBreaks(const ReportPageBreaks&) = delete;
    ReportPageBreaks& operator=(const ReportPageBreaks&) = delete;

    /// The width and height inside the margins.
    QSizeF Body() const { return m_body; }
    /// Every line of the laid-out report, sorted by its top.
    const std::vector<ReportLine>& Lines() const { return m_lines; }
    const std::vector<ReportPage>& Pages() const { return m_pages; }
    /// The laid-out copy of the report.
    const QTextDocument& Document() const { return *m_copy; }

    /// Paints every page on `device` (its page layout should be the one given) in the document's own
    /// formats, the text black where it has no colour of its own. Returns the number of pages, or 0 when
    /// the device cannot be painted on.
    int Paint(QPagedPaintDevice& device) const;

private:
    std::unique_ptr<QTextDocument> m_copy;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QPdfWriter> m_reference;
    QSizeF m_body;
    std::vector<ReportLine> m_lines;
    std::vector<ReportPage> m_pages;
};

/// Lays the report document out on the pages of `device` (the device's page layout gives the paper and
/// the margins; see ReportPageBreaks) and paints every page. Returns the number of pages, or 0 when the
/// device cannot be painted on.
int PaintReportPages(const QTextDocument& document, QPagedPaintDevice& device);
