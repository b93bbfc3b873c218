// vtx73ctl report: the configuration report of one controller of a job file, as the report view shows it.
//
//   report --equipment N [--format text|html|pdf] [-o OUT] FILE
//
// N is 0 for the coordinator and 1 to 6 for a car controller. The report goes to OUT, or to standard
// output; the text is UTF-8. HTML marks the values in bold and the changed ones in red. PDF (to OUT only)
// is the report paginated as the desktop prints it, through the same code. A fault of the report's
// template is written on standard error (with the text written up to it) and exits with 1.

#include "CtlEnvironment.h"
#include "CtlSubcommands.h"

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
#include <fstream>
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

bool WriteOutput(const std::string& path, const std::string& text)
{
    if (path.empty()) {
        return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return static_cast<bool>(out);
}

void RunReport(const ReportOptions& options, CtlContext& context)
{
    CtlEnvironment environment(context, "report", options.file);
    if (options.format == "pdf" && options.output.empty()) {
        environment.Fail(kExitUsage, "PDF output needs -o OUT");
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
    if (options.format == "pdf") {
        std::string error;
        const PdfModuleFunctions* pdf = PdfModule::Functions(error);
        if (pdf == nullptr || !pdf->writeReport(report, title, options.output, result, error)) {
            environment.Fail(kExitUsage, error);
            return;
        }
    } else if (options.format == "html") {
        HtmlReportSink sink;
        result = report.Build(sink);
        text = sink.Page(title);
    } else {
        TextReportSink sink;
        result = report.Build(sink);
        text = sink.Text();
    }

    if (options.format != "pdf" && !WriteOutput(options.output, text)) {
        environment.Fail(kExitUsage,
                         (options.output.empty() ? std::string("standard output") : options.output) +
                             ": cannot write the report");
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
    sub.add_option("--equipment", options->equipment, "0 the coordinator, 1 to 6 a car controller")
        ->required()
        ->check(CLI::Range(0, 6));
    sub.add_option("--format", options->format, "text (default), html or pdf")
        ->transform(CLI::IsMember({"text", "html", "pdf"}, CLI::ignore_case));
    sub.add_option("-o,--output", options->output, "The file to write (default: standard output)");
    sub.add_option("FILE", options->file, "The job file")->required();
    sub.callback([options, &context] { RunReport(*options, context); });
}
