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
#include "CtlTexts.h"
#include "CtlValidators.h"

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
    sub.add_option("--equipment", options.equipment, "0 el coordinador, 1 a 6 un controlador de cabina")
        ->required()
        ->transform(IntegerRange(0, 6));
    sub.add_option("--packet", options.packet, "El número de paquete, 1 o 2")->required();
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
        environment.Fail(kExitNegative, "no existe el paquete " + std::to_string(options.packet) +
                                            " (la configuración tiene los paquetes 1 y 2)");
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
        environment.Fail(kExitUsage, "hexadecimal incorrecto: " + problem);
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
                         "se rechazó el paquete: debe tener 200 bytes y el primero debe ser su número de "
                         "paquete, " +
                             std::to_string(options.packet));
        return;
    }
    document->Job().Link();
    if (!document->SaveTo(options.output)) {
        environment.Fail(kExitUsage, CannotWriteText("el archivo de obra", options.output, 0));
    }
}

} // namespace

void SetupEncodeCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<ImageOptions>();
    AddCommonOptions(sub, *options);
    sub.add_option("FILE", options->file, "El archivo de obra")->required()->type_name("ARCHIVO");
    sub.callback([options, &context] { RunEncode(context, *options); });
}

void SetupDecodeCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<ImageOptions>();
    AddCommonOptions(sub, *options);
    sub.add_option("--hex", options->hex, "El paquete de 200 bytes en hexadecimal")
        ->required()
        ->type_name("HEX");
    sub.add_option("FILE", options->file,
                   "El archivo de obra en que se decodifica (por defecto, una obra nueva)")
        ->type_name("ARCHIVO");
    sub.add_option("-o,--output", options->output, "El archivo de obra que se guarda")
        ->required()
        ->type_name("SALIDA");
    sub.callback([options, &context] { RunDecode(context, *options); });
}
