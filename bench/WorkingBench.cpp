// The working behind a result, as the Steps report builds it: the greedy
// and the minimal kind on the benchmark set (8 variables), and the report
// written from it.
#include "BenchFunctions.h"
#include "Working.h"
#include "WorkingReport.h"

#include <benchmark/benchmark.h>

namespace {

void Build(benchmark::State &state, const BenchFunction *function, core::TWorkingKind kind) {
    for (auto _ : state) {
        core::TWorkingBuilder builder;
        core::TWorking working = builder.Build(function->cells, 8, core::TResultForm::rfSumOfProducts, kind);
        benchmark::DoNotOptimize(working);
    }
}

void Report(benchmark::State &state, const BenchFunction *function, core::TReportFormat format) {
    core::TWorkingBuilder builder;
    const core::TWorking working =
        builder.Build(function->cells, 8, core::TResultForm::rfSumOfProducts, core::TWorkingKind::wkMinimal);
    for (auto _ : state) {
        std::string report = core::WriteWorkingReport(working, format);
        benchmark::DoNotOptimize(report);
    }
}

}  // namespace

int main(int argc, char **argv) {
    for (const BenchFunction &function : BenchFunctions()) {
        benchmark::RegisterBenchmark(("WorkingMinimal/" + function.name).c_str(), Build, &function,
                                     core::TWorkingKind::wkMinimal)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("WorkingGreedy/" + function.name).c_str(), Build, &function,
                                     core::TWorkingKind::wkGreedy)
            ->Unit(benchmark::kMillisecond);
        if (function.name == "sym345" || function.name == "random00") {
            for (const core::TReportFormat format : {core::TReportFormat::rpText, core::TReportFormat::rpLatex,
                                                     core::TReportFormat::rpHtml}) {
                benchmark::RegisterBenchmark(
                    ("Report/" + std::string(core::ReportFormatName(format)) + "/" + function.name).c_str(), Report,
                    &function, format)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
