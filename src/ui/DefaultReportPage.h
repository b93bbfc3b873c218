#pragma once

#include <QPageLayout>

/// The page a report is laid out on when no printer was chosen: the default printer's paper (A4 when
/// there is none), portrait, with the report's margins.
QPageLayout DefaultReportPageLayout();
