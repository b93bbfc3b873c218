// What building and reading a controller's configuration image costs: both packets of a car controller
// and of the coordinator, encoded from a job tree and decoded into another one, as the send and receive
// commands do once per command.
#include "comm/ImageDecoder.h"
#include "comm/ImageEncoder.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "support/Cp1252.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

/// The shipped BAS definition beside the program, or a small stand-in with as many times when it is not
/// there.
const ProgramDefinition& Definition()
{
    static const std::unique_ptr<ProgramDefinition> definition = [] {
        auto loaded = std::make_unique<ProgramDefinition>(Edition::BAS);
        if (!loaded->LoadFromFile(ProgramDefinitionPath(Edition::BAS))) {
            std::string profile = "[Tiempo - Por defecto]\r\n";
            for (int i = 0; i < 21; ++i) {
                char line[32];
                std::snprintf(line, sizeof line, "%03d=%d\r\n", i, i + 1);
                profile += line;
            }
            profile += "[SPantalla - Descripcion]\r\n000=Pantalla\r\n"
                       "[ParamAux - NombreBase]\r\n000=Uno\r\n[ParamAux - Nombre]\r\n000=2:083\r\n";
            loaded->LoadFromPlainText(Utf8ToCp1252(profile));
        }
        return loaded;
    }();
    return *definition;
}

std::unique_ptr<JobConfig> SampleJob()
{
    auto job = BuildJobTree(Edition::BAS, Definition());
    job->General().SerialNumber().SetValue(1234);
    job->General().JobName().SetValue("Edificio Torre Norte, Avenida Principal");
    for (int i = 0; i < 40; ++i) {
        job->General().StopName(i).SetValue(i == 0 ? "PB" : std::to_string(i));
    }
    return job;
}

void EncodeBoth(const JobConfig& job, int equipment, ImagePacket& packet1, ImagePacket& packet2)
{
    packet1 = *EncodeImage(job, equipment, 1);
    packet2 = *EncodeImage(job, equipment, 2);
}

void BM_Encode(benchmark::State& state)
{
    const int equipment = static_cast<int>(state.range(0));
    const auto job = SampleJob();
    ImagePacket packet1, packet2;
    for (auto _ : state) {
        EncodeBoth(*job, equipment, packet1, packet2);
        benchmark::DoNotOptimize(packet1.data());
        benchmark::DoNotOptimize(packet2.data());
    }
}

void BM_Decode(benchmark::State& state)
{
    const int equipment = static_cast<int>(state.range(0));
    const auto source = SampleJob();
    ImagePacket packet1, packet2;
    EncodeBoth(*source, equipment, packet1, packet2);
    auto target = BuildJobTree(Edition::BAS, Definition());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeImage(*target, equipment, 1, packet1));
        benchmark::DoNotOptimize(DecodeImage(*target, equipment, 2, packet2));
    }
}

/// Encode and decode of both packets, into a tree that holds the values after the first round (as when a
/// received image matches the job).
void BM_EncodeDecode(benchmark::State& state)
{
    const int equipment = static_cast<int>(state.range(0));
    const auto source = SampleJob();
    auto target = BuildJobTree(Edition::BAS, Definition());
    ImagePacket packet1, packet2;
    for (auto _ : state) {
        EncodeBoth(*source, equipment, packet1, packet2);
        benchmark::DoNotOptimize(DecodeImage(*target, equipment, 1, packet1));
        benchmark::DoNotOptimize(DecodeImage(*target, equipment, 2, packet2));
    }
}

void EquipmentArgs(benchmark::internal::Benchmark* b)
{
    b->ArgName("equipment")->Arg(0)->Arg(3);
}

} // namespace

BENCHMARK(BM_Encode)->Apply(EquipmentArgs);
BENCHMARK(BM_Decode)->Apply(EquipmentArgs);
BENCHMARK(BM_EncodeDecode)->Apply(EquipmentArgs);
