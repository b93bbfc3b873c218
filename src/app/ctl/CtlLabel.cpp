// vtx73ctl label: the terminal label of one controller of a job file, at true size.
//
//   label --controller coordinator|external|car1..car6 [--model 1..5] [--format svg|pdf] -o OUT FILE
//
// The model (default 2) chooses between the large car label (models 1 and 2) and the small one (3 to 5);
// it does not matter for the coordinator and the external-call controller. The label is written as SVG or
// as a one-page PDF at true size (the desktop's own PDF writer), one unit a tenth of a millimetre, over
// the whole drawing (the small car label's expansion board stands beside its outline).

#include "CtlEnvironment.h"
#include "CtlOutput.h"
#include "CtlPdfOutput.h"
#include "CtlSubcommands.h"
#include "CtlTexts.h"
#include "CtlValidators.h"

#include "PdfModule.h"
#include "document/JobDocument.h"
#include "labels/CEtiqueta.h"
#include "labels/LabelCatalogue.h"
#include "labels/LabelSvg.h"
#include "model/JobConfig.h"
#include "support/Edition.h"

#include <CLI/CLI.hpp>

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

void RunLabel(const LabelOptions& options, CtlContext& context)
{
    CtlEnvironment environment(context, "label", options.file);
    const std::optional<LabelChoice> choice = LabelChoiceFromName(options.controller);
    if (!choice) {
        environment.Fail(kExitUsage, "no existe el controlador " + options.controller);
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
        WriteModulePdf(environment, "la etiqueta", options.output,
                       [&](const PdfModuleFunctions& pdf, const std::string& path, std::string& error) {
                           return pdf.writeLabel(*label, area.Width(), area.Height(), path, error);
                       });
        return;
    }
    if (const int error = WriteOutputFile(options.output, RenderLabelSvg(*label)); error != 0) {
        environment.Fail(kExitUsage, CannotWriteText("la etiqueta", options.output, error));
    }
}

} // namespace

void SetupLabelCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<LabelOptions>();
    sub.add_option("--controller", options->controller,
                   "coordinator (el coordinador), external (el de llamadas externas) o car1 a car6 (el de "
                   "esa cabina)")
        ->required()
        ->transform(OneOf({"coordinator", "external", "car1", "car2", "car3", "car4", "car5", "car6"}));
    sub.add_option("--model", options->model, "Modelo del controlador de cabina, de 1 a 5 (por defecto 2)")
        ->transform(IntegerRange(kFirstModel, kLastModel));
    sub.add_option("--format", options->format, "svg (por defecto) o pdf")
        ->transform(OneOf({"svg", "pdf"}, true));
    sub.add_option("-o,--output", options->output, "El archivo que se escribe")
        ->required()
        ->type_name("SALIDA");
    sub.add_option("FILE", options->file, "El archivo de obra")->required()->type_name("ARCHIVO");
    sub.callback([options, &context] { RunLabel(*options, context); });
}
