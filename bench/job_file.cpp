// What storing and reading the largest job costs: six cars and forty stops, every value in the file
// (about 4,500 of them). Storing is measured into the section store and its bytes, without the file
// system; reading from the bytes of such a file into a job tree; the two whole file operations; and opening
// the file as the job document does (reading, checking, linking).
#include "BenchDefinition.h"

#include "document/JobDocument.h"
#include "document/JobFile.h"
#include "document/JobUi.h"
#include "document/SectionStore.h"
#include "model/ConfigInt.h"
#include "model/ConfigPath.h"
#include "model/ErrorReport.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const std::string kGeneral = "Configuración de obra\\Configuración general";

/// Answers nothing and shows nothing: the benchmark's jobs have no errors.
class SilentUi : public JobUi
{
public:
    bool AskYesNo(const std::string& /*text*/) override { return false; }
    void ShowError(const std::string& /*text*/) override {}
    void ShowErrorReport(const ErrorReport& /*report*/) override {}
};

std::unique_ptr<JobConfig> LargestJob()
{
    auto root = BuildJobTree(Edition::BAS, BenchDefinition());
    dynamic_cast<ConfigInt&>(*FindByPath(*root, kGeneral + "\\Cantidad de paradas")).ChangeValue(40);
    dynamic_cast<ConfigInt&>(*FindByPath(*root, kGeneral + "\\Cantidad de cabinas")).ChangeValue(6);
    root->Link();
    return root;
}

std::string StoredBytes(ConfigGroup& root)
{
    SectionStore store;
    WriteJob(root, store);
    return store.ToBytes();
}

void BM_StoreIntoBytes(benchmark::State& state)
{
    auto root = LargestJob();
    size_t bytes = 0;
    for (auto _ : state) {
        bytes = StoredBytes(*root).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_StoreIntoBytes)->Unit(benchmark::kMillisecond);

void BM_ReadFromBytes(benchmark::State& state)
{
    auto root = LargestJob();
    const std::string bytes = StoredBytes(*root);
    for (auto _ : state) {
        SectionStore store = SectionStore::Parse(bytes);
        benchmark::DoNotOptimize(ReadJob(*root, store).Count());
    }
}
BENCHMARK(BM_ReadFromBytes)->Unit(benchmark::kMillisecond);

std::string BenchFile()
{
    return (std::filesystem::temp_directory_path() / "bench_job_file.e73").string();
}

void BM_StoreJobFile(benchmark::State& state)
{
    auto root = LargestJob();
    SilentUi ui;
    const std::string path = BenchFile();
    for (auto _ : state) {
        benchmark::DoNotOptimize(StoreJob(*root, path, ui));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_StoreJobFile)->Unit(benchmark::kMillisecond);

void BM_LoadJobFile(benchmark::State& state)
{
    auto root = LargestJob();
    SilentUi ui;
    const std::string path = BenchFile();
    StoreJob(*root, path, ui);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LoadJob(*root, path, ui));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadJobFile)->Unit(benchmark::kMillisecond);

void BM_OpenJobDocument(benchmark::State& state)
{
    auto root = LargestJob();
    SilentUi ui;
    const std::string path = BenchFile();
    StoreJob(*root, path, ui);
    JobDocument document(Edition::BAS, BenchDefinition(), ui);
    for (auto _ : state) {
        benchmark::DoNotOptimize(document.Open(path));
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_OpenJobDocument)->Unit(benchmark::kMillisecond);

} // namespace
