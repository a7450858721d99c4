// Times the minimizer and both result paths on the benchmark set, beside the
// plain-loop minimizer, and ends with a table of the speed-ups.
#include "BenchFunctions.h"
#include "ExpressionWriter.h"
#include "Minimizer.h"
#include "PlainMinimizer.h"
#include "TruthTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

void Simplify(benchmark::State &state, const BenchFunction *function) {
    LoadFunction(*function);
    for (auto _ : state) {
        core::Simplify(8);
        benchmark::DoNotOptimize(core::TermCount);
    }
    state.counters["terms"] = core::TermCount;
}

void SumOfProducts(benchmark::State &state, const BenchFunction *function) {
    LoadFunction(*function);
    for (auto _ : state) {
        core::Simplify(8);
        core::WriteSumOfProducts(8);
        benchmark::DoNotOptimize(core::ResultText.data());
    }
}

void ProductOfSums(benchmark::State &state, const BenchFunction *function) {
    LoadFunction(*function);
    for (auto _ : state) {
        core::SimplifyProductOfSums(8);
        core::WriteProductOfSums(8);
        benchmark::DoNotOptimize(core::ResultText.data());
    }
}

void PlainSimplify(benchmark::State &state, const BenchFunction *function) {
    LoadFunction(*function);
    for (auto _ : state) {
        reference::PlainSimplify(8);
        benchmark::DoNotOptimize(reference::PlainTermCount);
    }
}

// Prints as usual and keeps each benchmark's time (the median when the run
// has repetitions) for the closing table.
class SpeedupReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> microseconds;

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Iteration || median) {
                const double us = run.GetAdjustedRealTime() *
                                  (run.time_unit == benchmark::kMillisecond ? 1000.0
                                   : run.time_unit == benchmark::kNanosecond ? 0.001
                                                                            : 1.0);
                if (median || !microseconds.count(run.run_name.function_name))
                    microseconds[run.run_name.function_name] = us;
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char **argv) {
    for (const BenchFunction &function : BenchFunctions()) {
        benchmark::RegisterBenchmark(("Simplify/" + function.name).c_str(), Simplify, &function)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("SumOfProducts/" + function.name).c_str(), SumOfProducts, &function)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("ProductOfSums/" + function.name).c_str(), ProductOfSums, &function)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("PlainSimplify/" + function.name).c_str(), PlainSimplify, &function)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SpeedupReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    auto time = [&](const std::string &name) {
        const auto found = reporter.microseconds.find(name);
        return found == reporter.microseconds.end() ? 0.0 : found->second;
    };
    std::printf("\n%-10s %12s %12s %12s %14s %10s\n", "function", "Simplify us", "SoP path us",
                "PoS path us", "plain loops us", "speed-up");
    std::vector<double> randomSpeedups;
    for (const BenchFunction &function : BenchFunctions()) {
        const double fast = time("Simplify/" + function.name), plain = time("PlainSimplify/" + function.name);
        if (fast == 0.0)
            continue;
        const double speedup = plain / fast;
        if (function.name.rfind("random", 0) == 0 && plain > 0.0)
            randomSpeedups.push_back(speedup);
        std::printf("%-10s %12.2f %12.2f %12.2f %14.1f %9.0fx\n", function.name.c_str(), fast,
                    time("SumOfProducts/" + function.name), time("ProductOfSums/" + function.name), plain,
                    speedup);
    }
    if (!randomSpeedups.empty()) {
        std::sort(randomSpeedups.begin(), randomSpeedups.end());
        std::printf("median speed-up over the plain loops on the random functions: %.0fx\n",
                    randomSpeedups[randomSpeedups.size() / 2]);
    }
    return 0;
}
