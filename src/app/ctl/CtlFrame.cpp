// vtx73ctl frame and parse: the packet framing seen from the command line.
//
//   frame --link coordinator|car --hex PAYLOAD            the frame put on the wire for a request payload
//   parse --link coordinator|car --hex CHUNK [--hex ...]  received chunks in, accepted payloads and errors
//   out
//
// Hex text may hold blanks between the digits. Both use the packet layer itself, over a port that only
// records what it is given.

#include "CtlHex.h"
#include "CtlSubcommands.h"
#include "CtlValidators.h"
#include "TerminalText.h"

#include "comm/CComPaquetes.h"
#include "comm/LinkCodes.h"
#include "comm/Port.h"

#include <CLI/CLI.hpp>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct FrameOptions
{
    std::string link;
    std::vector<std::string> hex;
};

LinkCodes LinkFromOption(const std::string& link)
{
    return link == "coordinator" ? kCoordinatorLink : kCarLink;
}

/// A port that is always open and keeps what is sent through it.
class RecordingPort : public Port
{
public:
    void Open() override {}
    void Close() override {}
    bool IsOpen() const override { return true; }
    void SendData(const uint8_t* bytes, size_t length) override { sent.assign(bytes, bytes + length); }
    std::string Name() const override { return "vtx73ctl"; }

    Bytes sent;
};

/// The packet layer of the parse command: prints each message and each accepted payload as it happens.
class PrintingPaquetes : public CComPaquetes
{
public:
    void OnTimeout() override {}
    void OnPacket(std::vector<uint8_t> payload) override
    {
        PrintNewMessages(); // they came before the frame completed
        std::printf("packet %s\n", ToHex(payload.data(), payload.size()).c_str());
    }
    void PrintNewMessages()
    {
        const std::vector<std::string>& lines = Messages().Lines();
        for (; m_printed < lines.size(); ++m_printed) {
            std::printf("error %s\n", lines[m_printed].c_str());
        }
    }

private:
    size_t m_printed = 0;
};

/// All the --hex values as bytes; on a bad one the message is written and nothing returned.
std::optional<std::vector<Bytes>> ParseAll(const char* command, const std::vector<std::string>& texts)
{
    std::vector<Bytes> all;
    for (const std::string& text : texts) {
        std::string problem;
        std::optional<Bytes> bytes = ParseHex(text, problem);
        if (!bytes) {
            std::fprintf(stderr, "vtx73ctl %s: hexadecimal incorrecto '%s': %s\n", command,
                         EscapeControls(text).c_str(), problem.c_str());
            return std::nullopt;
        }
        all.push_back(std::move(*bytes));
    }
    return all;
}

int RunFrame(const FrameOptions& options)
{
    std::optional<std::vector<Bytes>> payloads = ParseAll("frame", options.hex);
    if (!payloads) {
        return kExitUsage;
    }
    RecordingPort port;
    PrintingPaquetes paquetes;
    paquetes.SetPort(&port);
    paquetes.SetCodes(LinkFromOption(options.link));
    if (!paquetes.SendPacket(payloads->front())) {
        paquetes.PrintNewMessages();
        return kExitNegative;
    }
    std::printf("%s\n", ToHex(port.sent.data(), port.sent.size()).c_str());
    return kExitSuccess;
}

int RunParse(const FrameOptions& options)
{
    std::optional<std::vector<Bytes>> chunks = ParseAll("parse", options.hex);
    if (!chunks) {
        return kExitUsage;
    }
    PrintingPaquetes paquetes;
    paquetes.SetCodes(LinkFromOption(options.link));
    for (const Bytes& chunk : *chunks) {
        paquetes.OnData(chunk.data(), chunk.size());
        paquetes.PrintNewMessages();
    }
    return kExitSuccess;
}

void AddLinkOption(CLI::App& sub, FrameOptions& options)
{
    sub.add_option("--link", options.link,
                   "A qué controlador van las tramas: coordinator (el coordinador) o car (uno de cabina)")
        ->required()
        ->transform(OneOf({"coordinator", "car"}));
}

} // namespace

void SetupFrameCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<FrameOptions>();
    AddLinkOption(sub, *options);
    sub.add_option("--hex", options->hex,
                   "Los datos de la petición en hexadecimal (byte de orden, código de acceso, datos)")
        ->required()
        ->expected(1)
        ->type_name("DATOS");
    sub.callback([options, &context] { context.exitCode = RunFrame(*options); });
}

void SetupParseCommand(CLI::App& sub, CtlContext& context)
{
    auto options = std::make_shared<FrameOptions>();
    AddLinkOption(sub, *options);
    sub.add_option("--hex", options->hex,
                   "Un bloque recibido en hexadecimal; se repite para más bloques, en orden")
        ->required()
        ->type_name("BLOQUE");
    sub.callback([options, &context] { context.exitCode = RunParse(*options); });
}
