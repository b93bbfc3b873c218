// vtx73ctl label: the terminal label of one controller of a job file, at true size.
//
//   label --controller coordinator|external|car1..car6 [--model 1..5] [--format svg|pdf] -o OUT FILE
//
// The model (default 2) chooses between the large car label (models 1 and 2) and the small one (3 to 5);
// it does not matter for the coordinator and the external-call controller. The label is written as SVG or
// as a one-page PDF at true size (the desktop's own PDF writer), one unit a tenth of a millimetre, over
// the whole drawing (the small car label's expansion board stands beside its outline).

#include "CtlEnvironment.h"
#include "CtlSubcommands.h"

#include "PdfModule.h"
#include "document/JobDocument.h"
#include "labels/CEtiqueta.h"
#include "labels/LabelCatalogue.h"
#include "labels/LabelSvg.h"
#include "model/JobConfig.h"
#include "support/Edition.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <memory>
#include <optional>
#include <string>

namespace {

struct LabelOptions
{
    std::string controller;
    int model = kDefaultModel;
    std::string format = "svg";
    std::string output;
    std::string file;
};

bool WriteOutput(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return static_cast<bool>(out);
}

void RunLabel(const LabelOptions& options, CtlContext& context)
{
    CtlEnvironment environment(context, "label", options.file);
    const std::optional<LabelChoice> choice = LabelChoiceFromName(options.controller);
    if (!choice) {
        environment.Fail(kExitUsage, "unknown controller " + options.controller);
        return;
    }
    std::unique_ptr<JobDocument> document = environment.OpenDocument(options.file);
    if (!document) {
        return;
    }

    std::unique_ptr<CEtiqueta> label =
        CreateLabel(*choice, options.model, environment.GetEdition(), document->Definition());
    label->Refresh(document->Job());
    if (options.format == "pdf") {
        const LabelRect area = LabelDrawingArea(*label);
        std::string error;
        const PdfModuleFunctions* pdf = PdfModule::Functions(error);
        if (pdf == nullptr || !pdf->writeLabel(*label, area.Width(), area.Height(), options.output, error)) {
            environment.Fail(kExitUsage, error);
        }
        return;
    }
    if (!WriteOutput(options.output, RenderLabelSvg(*label))) {
        environment.Fail(kExitUsage, options.output + ": cannot write the label");
    }
}

} // namespace

void SetupLabelCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<LabelOptions>();
    sub.add_option("--controller", options->controller, "coordinator, external, or car1 to car6")
        ->required()
        ->check(CLI::IsMember({"coordinator", "external", "car1", "car2", "car3", "car4", "car5", "car6"}));
    sub.add_option("--model", options->model, "Car controller model, 1 to 5 (default 2)")
        ->check(CLI::Range(kFirstModel, kLastModel));
    sub.add_option("--format", options->format, "svg (default) or pdf")
        ->transform(CLI::IsMember({"svg", "pdf"}, CLI::ignore_case));
    sub.add_option("-o,--output", options->output, "The file to write")->required();
    sub.add_option("FILE", options->file, "The job file")->required();
    sub.callback([options, &context] { RunLabel(*options, context); });
}
