// Writes the seed corpora of the fuzz targets: bytes our own encoders and resources produce (requests and
// the simulator's replies, configuration images of new and of full jobs, saved job files, packed
// definition files, the compiled-in report texts). Usage: fuzz_make_seeds <corpus folder>.

#include "FuzzDefinition.h"
#include "comm/CommandBytes.h"
#include "comm/ControllerSimulator.h"
#include "comm/Frame.h"
#include "comm/ImageEncoder.h"
#include "comm/LinkCodes.h"
#include "comm/SimulatedController.h"
#include "document/JobFile.h"
#include "document/SectionStore.h"
#include "model/ConfigInt.h"
#include "model/DefinitionScramble.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "report/ReportResources.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

constexpr Edition kEditions[] = {Edition::BAS, Edition::HV, Edition::MDX};

/// The selector byte of the targets for an edition and an equipment (see each target).
uint8_t Selector(Edition edition, int equipment)
{
    return static_cast<uint8_t>(static_cast<int>(edition) - 1 + 3 * equipment);
}

void WriteSeed(const fs::path& folder, const std::string& name, uint8_t selector, const std::string& body)
{
    fs::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
    out.put(static_cast<char>(selector));
    out << body;
}

std::string AsText(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

Bytes Request(uint8_t command, const Bytes& data = {})
{
    const uint16_t code = SimulatedController::kFactoryAccessCode;
    Bytes payload{command, static_cast<uint8_t>(code >> 8), static_cast<uint8_t>(code & 0xFF)};
    payload.insert(payload.end(), data.begin(), data.end());
    return payload;
}

std::unique_ptr<JobConfig> FullJob(Edition edition)
{
    std::unique_ptr<JobConfig> job = BuildJobTree(edition, FuzzDefinition(edition));
    job->General().CarCount().ChangeValue(kMaxCars);
    job->General().StopCount().ChangeValue(kMaxStops);
    job->Link();
    return job;
}

/// Requests to one controller and the replies the simulator gives them: the device side's and the host
/// side's seeds.
void FrameSeeds(const fs::path& corpus)
{
    for (Edition edition : kEditions) {
        const std::unique_ptr<JobConfig> job = FullJob(edition);
        for (int equipment : {0, 1, 3}) {
            const LinkCodes link = LinkCodesFor(equipment);
            std::vector<std::pair<std::string, Bytes>> requests = {
                {"version", Request(CommandBytes::kVersion)},
                {"events", Request(CommandBytes::kEvents)},
                {"counters", Request(CommandBytes::kCounters)},
                {"read1", Request(CommandBytes::kSendPacket, {1})},
                {"read2", Request(CommandBytes::kSendPacket, {2})},
                {"code", Request(CommandBytes::kChangeCode, {0x04, 0xD2})},
                {"clear", Request(CommandBytes::kClearTimes)},
            };
            for (int packet : {1, 2}) {
                const auto image = EncodeImage(*job, equipment, packet);
                requests.emplace_back(
                    "store" + std::to_string(packet),
                    Request(CommandBytes::kStorePacket, Bytes(image->begin(), image->end())));
            }
            ControllerSimulator simulator(edition, FuzzDefinition(edition));
            simulator.PlugInto(equipment);
            const std::string suffix = "-" + EditionName(edition) + "-" + std::to_string(equipment);
            Bytes all;
            for (const auto& [name, payload] : requests) {
                const Bytes frame = BuildFrame(link.device, link.host, payload.data(), payload.size());
                all.insert(all.end(), frame.begin(), frame.end());
                Bytes reply;
                simulator.OnHostBytes(frame.data(), frame.size(), [&](Bytes bytes) {
                    reply.insert(reply.end(), bytes.begin(), bytes.end());
                });
                // Device seeds: the request in one piece; host seeds: the reply in chunks of 16 bytes.
                WriteSeed(corpus / "fuzz_frame_device", name + suffix, Selector(edition, equipment),
                          AsText(frame));
                if (!reply.empty()) {
                    const uint8_t host = static_cast<uint8_t>((equipment == 0 ? 0x80 : 0) | (15 << 1) | 1);
                    WriteSeed(corpus / "fuzz_frame_host", name + suffix, host, AsText(reply));
                }
            }
            // A whole session in chunks of 11 bytes.
            WriteSeed(corpus / "fuzz_frame_device", "session" + suffix,
                      static_cast<uint8_t>(Selector(edition, equipment) + 21 * 2), AsText(all));
        }
    }
}

void ImageSeeds(const fs::path& corpus)
{
    for (Edition edition : kEditions) {
        const std::unique_ptr<JobConfig> fresh = BuildJobTree(edition, FuzzDefinition(edition));
        const std::unique_ptr<JobConfig> full = FullJob(edition);
        for (int equipment = 0; equipment < 7; equipment += 2) {
            for (int packet : {1, 2}) {
                const std::string name =
                    EditionName(edition) + "-" + std::to_string(equipment) + "-" + std::to_string(packet);
                const auto a = EncodeImage(*fresh, equipment, packet);
                const auto b = EncodeImage(*full, equipment, packet);
                WriteSeed(corpus / "fuzz_image", "new-" + name, Selector(edition, equipment),
                          AsText(Bytes(a->begin(), a->end())));
                WriteSeed(corpus / "fuzz_image", "full-" + name, Selector(edition, equipment),
                          AsText(Bytes(b->begin(), b->end())));
            }
        }
    }
}

std::string SavedJob(JobConfig& job)
{
    SectionStore store;
    WriteJob(job, store);
    return store.ToBytes();
}

/// A saved job in pieces of about 8 KB cut at section headers, each after the root section with the header
/// values: every section is in some seed, and a seed stays small enough for many runs a second.
void WriteJobPieces(const fs::path& folder, const std::string& name, uint8_t selector,
                    const std::string& saved)
{
    const size_t rootEnd = saved.find("\r\n\r\n") + 4;
    const std::string root = saved.substr(0, rootEnd);
    size_t at = rootEnd;
    for (int piece = 0; at < saved.size(); ++piece) {
        size_t end = saved.find("\r\n[", std::min(saved.size(), at + 8000));
        end = end == std::string::npos ? saved.size() : end + 2;
        WriteSeed(folder, name + "-" + std::to_string(piece), selector, root + saved.substr(at, end - at));
        at = end;
    }
}

void JobSeeds(const fs::path& corpus)
{
    for (Edition edition : kEditions) {
        // The largest installation: every section a new job has, with the most stops and cars in use.
        const std::unique_ptr<JobConfig> full = FullJob(edition);
        WriteJobPieces(corpus / "fuzz_job_file", "full-" + EditionName(edition), Selector(edition, 0),
                       SavedJob(*full));
    }
    // Small ones: a header alone, and values of each kind, malformed ones too, with line ends of both kinds.
    const std::string root = Utf8ToCp1252("[Configuración de obra]\r\nVersión=1.1\r\nProducto=VTX73\r\n");
    WriteSeed(corpus / "fuzz_job_file", "header", 0, root);
    WriteSeed(corpus / "fuzz_job_file", "values", 4,
              root + Utf8ToCp1252("\n[Configuración de obra\\Configuración general]\nCantidad de cabinas=6x\n"
                                  "Cantidad de paradas=-3\nNombre de la obra=Torre\n"));
}

std::string ReadSource(const std::string& relative)
{
    std::ifstream in(std::string(VTX73_SOURCE_DIR) + "/" + relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void DefinitionSeeds(const fs::path& corpus)
{
    for (Edition edition : kEditions) {
        std::string name = EditionDefinitionFileName(edition);
        name = name.substr(0, name.rfind('.'));
        const std::string plain = Utf8ToCp1252(ReadSource("res/definitions/" + name + ".ini"));
        WriteSeed(corpus / "fuzz_definition", name, Selector(edition, 0), ScrambleDefinition(plain));
        // The first sections only: small enough for many mutations a second.
        WriteSeed(corpus / "fuzz_definition", name + "-head", Selector(edition, 0),
                  ScrambleDefinition(plain.substr(0, 1500)));
    }
}

void ReportSeeds(const fs::path& corpus)
{
    for (Edition edition : kEditions) {
        for (int equipment : {0, 1}) {
            const ReportPair pair = *ReportPairFor(equipment, edition);
            const std::string text = std::string(*ReportTemplateText(pair.templateNumber)) + '\0' +
                                     std::string(*ReportParameterText(pair.parameterNumber));
            const auto selector = static_cast<uint8_t>(Selector(edition, equipment) | 0x80);
            WriteSeed(corpus / "fuzz_report", EditionName(edition) + "-" + std::to_string(equipment),
                      selector, text);
        }
    }
    // Each construct of the language alone.
    const std::string g = "Configuración de obra\\Configuración general";
    const std::pair<const char*, std::string> small[] = {
        {"field", "Obra: $$$$$$$$$$\n" + std::string(1, '\0') + g + "\\Nombre de la obra|S\n"},
        {"if", "$$$ $$$\n" + std::string(1, '\0') + "IF " + g +
                   "\\Con Controlador de llamadas externas = TRUE\n" + g +
                   "\\Cantidad de paradas|I\nEND IF\nIF NOT \\Cantidad de cabinas = 3\n$CABINA|I\nEND IF\n"},
        {"for", "Parada $$: $$$$$$$$\n" + std::string(1, '\0') + "FOR $INDEX = 0 TO $SIZEOF(" + g +
                    "\\Nombre de parada) +-1\n$INDEX+1|I|R|1\n" + g +
                    "\\Nombre de parada\\$INDEX|S\nEND FOR\n"},
        {"date", "$$$$$$$$$$$$$$$$\n" + std::string(1, '\0') + "$FECHA|S|C\n"},
    };
    for (const auto& [name, text] : small) {
        WriteSeed(corpus / "fuzz_report", name, 0x80, text);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_make_seeds <corpus folder>\n");
        return 2;
    }
    const fs::path corpus = argv[1];
    FrameSeeds(corpus);
    ImageSeeds(corpus);
    JobSeeds(corpus);
    DefinitionSeeds(corpus);
    ReportSeeds(corpus);
    return 0;
}
