// The command-line tool's PDF module: the render layer's PDF writer behind the table the tool looks up.

#include "app/pdf/PdfModuleApi.h"
#include "render/PdfExport.h"
#include "render/ReportPrinting.h"
#include "support/BuildInfo.h"

#include <QPageLayout>

namespace {

bool WriteReport(ConfigReport& report, const std::string& title, const std::string& path,
                 ReportResult& result, std::string& error)
{
    // A4: the command line has no printer to ask for its paper.
    return WriteReportPdf(report, ReportPageLayout(), title, path, result, error);
}

const PdfModuleFunctions kFunctions{kPdfModuleAbi, VTX73_VERSION_TEXT, &WriteLabelPdf, &WriteReport};

} // namespace

extern "C" __attribute__((visibility("default"))) const PdfModuleFunctions* vtx73_pdf_module()
{
    return &kFunctions;
}
