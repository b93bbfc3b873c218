// vtx73ctl diff: the values in which two configurations differ, one line each.
//
//   diff A B [--format text|json]            two job files, each read in the edition of its extension
//   diff --sim|--port DEV|--modem DEV --number N [--equipment N] FILE [--format text|json]
//                                            a job file against what the controller holds: its
//                                            configuration is received into a copy of the job, so only
//                                            the values the configuration packets carry can differ
//
// Only what the installations use is compared: cars beyond "Cantidad de cabinas", stops beyond "Cantidad
// de paradas" and a coordinator the job does not have are left out, so that an item one side uses and
// the other does not is listed with "--" on the side without it.
// Text lines: the full name, the left (first file's) value and the right value, tab-separated, texts in
// quotes. JSON: see DiffListing::Json.
//
// Exit 0 when the two are equal, 1 when they differ, 2 for bad usage or a file that cannot be read, 3 when
// the controller's configuration could not be received.

#include "CtlDeviceSession.h"
#include "CtlEnvironment.h"
#include "CtlOutput.h"
#include "CtlSubcommands.h"
#include "CtlTexts.h"
#include "CtlValidators.h"
#include "TerminalText.h"

#include "comm/ConfigReadBack.h"
#include "document/JobDocument.h"
#include "model/ConfigDiff.h"
#include "model/ConfigInt.h"
#include "model/DiffListing.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobInUse.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

/// The controller's configuration could not be had: neither equal nor different.
constexpr int kExitNoController = 3;

struct DiffOptions
{
    std::shared_ptr<DeviceOptions> device;
    std::vector<std::string> files;
    std::string format = "text";
};

/// Prints the listing and sets the exit code from it.
void Report(CtlContext& context, const DiffOptions& options, const ConfigItem& left, const ConfigItem& right,
            const std::string& leftName, const std::string& rightName)
{
    const DiffListing listing{ConfigDiff(left, right)};
    // The values come from the files and the controller; what could steer a terminal is shown instead
    // (see TerminalText.h). JSON escapes the C0 controls itself; the C1 ones it leaves, and they become
    // JSON escapes of their own here.
    std::string text;
    if (options.format == "json") {
        text = EscapeC1ForJson(listing.Json(leftName, rightName));
    } else {
        for (const DiffListing::Row& row : listing.Rows()) {
            text += EscapeControls(row.path) + '\t' + EscapeControls(row.left) + '\t' +
                    EscapeControls(row.right) + '\n';
        }
    }
    if (const int error = WriteStandardOutput(text)) {
        context.outputFailureShown = true;
        std::fprintf(stderr, "vtx73ctl diff: %s\n", CannotWriteText("las diferencias", "", error).c_str());
        context.exitCode = kExitUsage;
        return;
    }
    context.exitCode = listing.IsEmpty() ? kExitSuccess : kExitNegative;
}

void DiffFiles(CtlContext& context, const DiffOptions& options)
{
    // Each file in the edition its extension names (or --edition), as the desktop of that edition opens it.
    CtlEnvironment leftEnvironment(context, "diff", options.files[0]);
    std::unique_ptr<JobDocument> left = leftEnvironment.OpenDocument(options.files[0]);
    if (!left) {
        return;
    }
    CtlEnvironment rightEnvironment(context, "diff", options.files[1]);
    std::unique_ptr<JobDocument> right = rightEnvironment.OpenDocument(options.files[1]);
    if (!right) {
        return;
    }
    Report(context, options, *InUseCopy(left->Job()), *InUseCopy(right->Job()), options.files[0],
           options.files[1]);
}

void DiffController(CtlContext& context, const DiffOptions& options)
{
    const DeviceOptions& device = *options.device;
    CtlEnvironment environment(context, "diff", options.files[0]);
    std::unique_ptr<JobDocument> document = environment.OpenDocument(options.files[0]);
    if (!document) {
        return;
    }
    const int number = document->Job().General().SerialNumber().Value();
    DeviceSession session(environment, device);
    if (!session.Connect(number)) {
        if (context.exitCode != kExitUsage) {
            context.exitCode = kExitNoController;
        }
        return;
    }
    // The controller is expected to hold this job: another one is asked about as for a receive.
    session.Com().SetExpectedSerial(number);
    session.Com().SetJobOpen(true);
    std::unique_ptr<JobConfig> held;
    if (!session.Run([&] {
            held = ReceiveIntoCopy(session.Com(), document->Job());
            return held != nullptr;
        })) {
        context.exitCode = kExitNoController;
        return;
    }
    Report(context, options, *InUseCopy(document->Job()), *InUseCopy(*held), options.files[0],
           "equipo " + std::to_string(device.equipment));
}

void RunDiff(CtlContext& context, const DiffOptions& options)
{
    const bool controller = options.device->sim || options.device->transport.Given();
    const size_t wanted = controller ? 1 : 2;
    if (options.files.size() != wanted) {
        CtlEnvironment environment(context, "diff");
        environment.Fail(kExitUsage,
                         controller ? "indique un archivo de obra para comparar con el controlador"
                                    : "indique dos archivos de obra, o uno y una línea a un controlador");
        return;
    }
    if (controller) {
        DiffController(context, options);
    } else {
        DiffFiles(context, options);
    }
}

} // namespace

void SetupDiffCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<DiffOptions>();
    options->device = AddDeviceOptions(sub, context);
    sub.add_option("files", options->files, "Dos archivos de obra, o uno con una línea a un controlador")
        ->type_name("ARCHIVO")
        ->expected(1, 2);
    sub.add_option("--format", options->format, "text (una línea por diferencia) o json")
        ->transform(OneOf({"text", "json"}));
    sub.callback([options, &context] {
        context.exitCode = kExitUsage;
        RunDiff(context, *options);
    });
}
