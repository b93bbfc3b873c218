/*
 * Chooses the default printer's paper, or ReportPageLayout's own default when that size is
 * invalid.
 */
#include "ui/DefaultReportPage.h"

#include "render/ReportPrinting.h"

#include <QPageSize>
#include <QPrinterInfo>

QPageLayout DefaultReportPageLayout()
{
    const QPageSize paper = QPrinterInfo::defaultPrinter().defaultPageSize();
    return paper.isValid() ? ReportPageLayout(paper) : ReportPageLayout();
}
