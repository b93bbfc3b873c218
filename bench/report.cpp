// What building the largest configuration report costs: a BAS car controller of a job with forty stops,
// two cars (the battery stations listed) and every optional relay table present, merged from the
// compiled-in template and parameter list, into plain text and into HTML.
#include "BenchDefinition.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigPath.h"
#include "model/JobConfig.h"
#include "model/ProgramDefinition.h"
#include "report/ConfigReport.h"
#include "report/HtmlReportSink.h"
#include "report/TextReportSink.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const std::string kGeneral = "Configuración de obra\\Configuración general";
const std::string kCar = "Configuración de obra\\Configuración particular de un controlador de cabina\\0";

std::unique_ptr<JobConfig> LargestJob()
{
    auto root = BuildJobTree(Edition::BAS, BenchDefinition());
    dynamic_cast<ConfigInt&>(*FindByPath(*root, kGeneral + "\\Cantidad de paradas")).ChangeValue(40);
    dynamic_cast<ConfigInt&>(*FindByPath(*root, kGeneral + "\\Cantidad de cabinas")).ChangeValue(2);
    dynamic_cast<ConfigBool&>(*FindByPath(*root, kCar + "\\Placa de expansión")).ChangeValue(true);
    dynamic_cast<ConfigBool&>(*FindByPath(*root, kCar + "\\Relés auxiliares en bornera Unidades"))
        .ChangeValue(true);
    root->Link();
    return root;
}

void BM_LargestReportText(benchmark::State& state)
{
    auto root = LargestJob();
    ConfigReport report(*root, BenchDefinition(), Edition::BAS, 1, "miércoles, 06 de marzo de 2024, 14:05");
    size_t bytes = 0;
    for (auto _ : state) {
        TextReportSink sink;
        if (!report.Build(sink).ok) {
            state.SkipWithError("the report failed");
            break;
        }
        bytes = sink.Text().size();
        benchmark::DoNotOptimize(sink.Text().data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LargestReportText);

void BM_LargestReportHtml(benchmark::State& state)
{
    auto root = LargestJob();
    ConfigReport report(*root, BenchDefinition(), Edition::BAS, 1, "miércoles, 06 de marzo de 2024, 14:05");
    for (auto _ : state) {
        HtmlReportSink sink;
        report.Build(sink);
        std::string page = sink.Page("Reporte");
        benchmark::DoNotOptimize(page.data());
    }
}
BENCHMARK(BM_LargestReportHtml);

} // namespace
