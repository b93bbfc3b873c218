// vtx73ctl report: the configuration report of one controller of a job file, as the report view shows it.
//
//   report --equipment N [--format text|html|pdf] [-o OUT] FILE
//
// N is 0 for the coordinator and 1 to 6 for a car controller. The report goes to OUT, or to standard
// output; the text is UTF-8. HTML marks the values in bold and the changed ones in red. PDF (to OUT only)
// is the report paginated as the desktop prints it, through the same code. A fault of the report's
// template is written on standard error (with the text written up to it) and exits with 1.

#include "CtlEnvironment.h"
#include "CtlOutput.h"
#include "CtlPdfOutput.h"
#include "CtlSubcommands.h"
#include "CtlTexts.h"
#include "CtlValidators.h"
#include "EscapingReportSink.h"
#include "TerminalText.h"

#include "PdfModule.h"
#include "document/JobDocument.h"
#include "model/JobConfig.h"
#include "report/ConfigReport.h"
#include "report/HtmlReportSink.h"
#include "report/ReportDate.h"
#include "report/TextReportSink.h"
#include "support/StringTable.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace {

// String-table number of the name of equipment 0 ("Coordinador"); cars follow it.
constexpr int kEquipmentNameText = 500;

struct ReportOptions
{
    int equipment = 0;
    std::string format = "text";
    std::string output;
    std::string file;
};

void RunReport(const ReportOptions& options, CtlContext& context)
{
    CtlEnvironment environment(context, "report", options.file);
    if (options.format == "pdf" && options.output.empty()) {
        environment.Fail(kExitUsage, "la salida en PDF necesita -o SALIDA");
        return;
    }
    std::unique_ptr<JobDocument> document = environment.OpenDocument(options.file);
    if (!document) {
        return;
    }

    ConfigReport report(document->Job(), document->Definition(), environment.GetEdition(), options.equipment,
                        ReportDateText(std::time(nullptr)));
    const std::string title = document->Title() + " - " + LoadText(kEquipmentNameText + options.equipment);
    std::string text;
    ReportResult result;
    int error = 0;
    if (options.format == "pdf") {
        if (!WriteModulePdf(
                environment, "el reporte", options.output,
                [&](const PdfModuleFunctions& pdf, const std::string& path, std::string& problem) {
                    return pdf.writeReport(report, title, path, result, problem);
                })) {
            return;
        }
    } else {
        // The values come from the job file, and the title from its name: what could steer a terminal
        // is shown, not sent (see TerminalText.h).
        if (options.format == "html") {
            HtmlReportSink sink;
            EscapingReportSink escaping(sink);
            result = report.Build(escaping);
            text = sink.Page(EscapeControls(title));
        } else {
            TextReportSink sink;
            EscapingReportSink escaping(sink);
            result = report.Build(escaping);
            text = sink.Text();
        }
        error = WriteOutput(options.output, text);
    }
    if (error != 0) {
        context.outputFailureShown = options.output.empty();
        environment.Fail(kExitUsage, CannotWriteText("el reporte", options.output, error));
        return;
    }
    if (!result.ok) {
        std::string message = result.message;
        while (!message.empty() && message.back() == '\n') {
            message.pop_back();
        }
        environment.Fail(kExitNegative, message + " (" + result.detail + ")");
    }
}

} // namespace

void SetupReportCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<ReportOptions>();
    sub.add_option("--equipment", options->equipment, "0 el coordinador, 1 a 6 un controlador de cabina")
        ->required()
        ->transform(IntegerRange(0, 6));
    sub.add_option("--format", options->format, "text (por defecto), html o pdf")
        ->transform(OneOf({"text", "html", "pdf"}, true));
    sub.add_option("-o,--output", options->output,
                   "El archivo que se escribe (por defecto, la salida estándar)")
        ->type_name("SALIDA");
    sub.add_option("FILE", options->file, "El archivo de obra")->required()->type_name("ARCHIVO");
    sub.callback([options, &context] { RunReport(*options, context); });
}
