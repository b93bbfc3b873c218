// vtx73ctl encode and decode: the configuration image of one controller seen from the command line.
//
//   encode --equipment N --packet P FILE              the 200 bytes "Enviar configuración" sends for the job
//                                                     in FILE, as 400 lowercase hex digits and a newline
//   decode --equipment N --packet P --hex HEX [FILE] -o OUT
//                                                     decodes the packet into FILE's job (or a default job)
//                                                     and stores the result to OUT
//
// Equipment 0 is the coordinator, 1 to 6 the car controllers. A packet number other than 1 or 2, or a
// packet the decoder refuses, is the command's negative outcome (exit 1).

#include "CtlEnvironment.h"
#include "CtlHex.h"
#include "CtlSubcommands.h"

#include "comm/ImageDecoder.h"
#include "comm/ImageEncoder.h"
#include "document/JobDocument.h"
#include "model/JobConfig.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct ImageOptions
{
    int equipment = 1;
    int packet = 1;
    std::string hex;
    std::string file;
    std::string output;
};

void AddCommonOptions(CLI::App& sub, ImageOptions& options)
{
    sub.add_option("--equipment", options.equipment, "0 the coordinator, 1 to 6 a car controller")
        ->required()
        ->check(CLI::Range(0, 6));
    sub.add_option("--packet", options.packet, "The packet number, 1 or 2")->required();
}

void RunEncode(CtlContext& context, const ImageOptions& options)
{
    CtlEnvironment environment(context, "encode", options.file);
    std::unique_ptr<JobDocument> document = environment.OpenDocument(options.file);
    if (!document) {
        return;
    }
    std::optional<ImagePacket> image = EncodeImage(document->Job(), options.equipment, options.packet);
    if (!image) {
        environment.Fail(kExitNegative, "there is no packet " + std::to_string(options.packet) +
                                            " (the configuration has packets 1 and 2)");
        return;
    }
    std::printf("%s\n", ToHex(image->data(), image->size()).c_str());
}

void RunDecode(CtlContext& context, const ImageOptions& options)
{
    CtlEnvironment environment(context, "decode", options.file);
    std::string problem;
    std::optional<std::vector<uint8_t>> bytes = ParseHex(options.hex, problem);
    if (!bytes) {
        environment.Fail(kExitUsage, "bad hex: " + problem);
        return;
    }
    std::unique_ptr<JobDocument> document;
    if (options.file.empty()) {
        document = environment.MakeDocument();
        if (document) {
            document->NewJob(0);
        }
    } else {
        document = environment.OpenDocument(options.file);
    }
    if (!document) {
        return;
    }
    if (!DecodeImage(document->Job(), options.equipment, options.packet, *bytes)) {
        environment.Fail(kExitNegative,
                         "the packet was refused: it must be 200 bytes whose first byte is its "
                         "packet number " +
                             std::to_string(options.packet));
        return;
    }
    document->Job().Link();
    if (!document->SaveTo(options.output)) {
        environment.Fail(kExitUsage, "cannot store " + options.output);
    }
}

} // namespace

void SetupEncodeCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<ImageOptions>();
    AddCommonOptions(sub, *options);
    sub.add_option("FILE", options->file, "The job file")->required();
    sub.callback([options, &context] { RunEncode(context, *options); });
}

void SetupDecodeCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<ImageOptions>();
    AddCommonOptions(sub, *options);
    sub.add_option("--hex", options->hex, "The 200-byte packet in hex")->required();
    sub.add_option("FILE", options->file, "The job file to decode into (default: a new job)");
    sub.add_option("-o,--output", options->output, "The job file to store")->required();
    sub.callback([options, &context] { RunDecode(context, *options); });
}
