// Times the minimizer and both result paths on the benchmark set, beside the
// plain-loop minimizer, and ends with a table of the speed-ups.
#include "BenchFunctions.h"
#include "ExactMinimizer.h"
#include "ExpressionWriter.h"
#include "Minimizer.h"
#include "PlainMinimizer.h"
#include "TableText.h"
#include "TruthTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>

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

// The exact minimizer on one table, on one side; counters say what it found.
struct ExactCase {
    std::string name;
    std::vector<std::uint8_t> cells;
    core::TResultForm form = core::TResultForm::rfSumOfProducts;
};

void Exact(benchmark::State &state, const ExactCase *c) {
    core::TMinimalResult result;
    for (auto _ : state) {
        core::TExactMinimizer exact;
        result = exact.Minimize(c->cells.data(), 8, c->form);
        benchmark::DoNotOptimize(result.Terms.data());
    }
    state.counters["terms"] = static_cast<double>(result.Terms.size());
    state.counters["literals"] = result.Literals;
    state.counters["proven"] = result.Proven;
    state.counters["steps"] = static_cast<double>(result.Steps);
    state.counters["covers"] = static_cast<double>(result.Solutions) + (result.MoreSolutions ? 0.5 : 0.0);
}

// Twenty seeded tables at each density, both sides each, then the hard
// tables of bench/hard-exact-8.txt on their slow side and those of
// bench/adversarial-8.txt and bench/adversarial-slow-8.txt in the form each
// names.
std::vector<ExactCase> ExactCases() {
    std::vector<ExactCase> cases;
    for (const BenchFunction &function : BenchFunctions())
        cases.push_back({"ExactSet/" + function.name, {function.cells, function.cells + 256}});
    const struct {
        const char *name;
        int ones, zeros;  // percent; the rest are don't-cares
    } densities[] = {{"ones10", 10, 90}, {"ones50", 50, 50}, {"ones90", 90, 10}, {"ones40dc20", 40, 40}};
    // Twenty tables per density from seed 8; BOOLEAN_EXACT_SEED and
    // BOOLEAN_EXACT_TABLES draw a wider or another sample the same way.
    auto setting = [](const char *name, int otherwise) {
        const char *text = std::getenv(name);
        return text != nullptr ? std::atoi(text) : otherwise;
    };
    std::mt19937 random(static_cast<std::mt19937::result_type>(setting("BOOLEAN_EXACT_SEED", 8)));
    const int tables = std::clamp(setting("BOOLEAN_EXACT_TABLES", 20), 1, 1000);
    for (const auto &density : densities) {
        for (int table = 0; table < tables; ++table) {
            std::vector<std::uint8_t> cells(256);
            for (auto &cell : cells) {
                const int roll = static_cast<int>(random() % 100);
                cell = roll < density.ones ? core::cvTrue : roll < density.ones + density.zeros ? core::cvFalse : core::cvDontCare;
            }
            const std::string name = std::string(density.name) + "/" + std::to_string(table);
            cases.push_back({"ExactRandomSop/" + name, cells, core::TResultForm::rfSumOfProducts});
            cases.push_back({"ExactRandomPos/" + name, cells, core::TResultForm::rfProductOfSums});
        }
    }
    std::ifstream hard(BENCH_SOURCE_DIR "/hard-exact-8.txt");
    std::string line;
    for (int index = 0; std::getline(hard, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int n = 0;
        std::string text, side;
        fields >> n >> text >> side;
        if (n != 8 || text.size() != 256)
            continue;
        ExactCase c{"ExactHard/" + std::to_string(index++) + "/" + side, {}, core::TResultForm::rfSumOfProducts};
        for (const char ch : text)
            c.cells.push_back(ch == '1' ? core::cvTrue : ch == '0' ? core::cvFalse : core::cvDontCare);
        if (side == "POS")
            c.form = core::TResultForm::rfProductOfSums;
        cases.push_back(c);
    }
    // The tables a climb toward longer searches found (FORM CELLS): those
    // proven within a second, and those not yet.
    for (const auto &[file, name] : {std::pair{"/adversarial-8.txt", "ExactAdversarial/"},
                                     std::pair{"/adversarial-slow-8.txt", "ExactAdversarialSlow/"}}) {
        bool opened = false;
        int index = 0;
        for (const reference::TFormTable &table : reference::ReadFormTables(std::string(BENCH_SOURCE_DIR) + file, opened)) {
            if (table.Cells.size() != 256)
                continue;
            cases.push_back({name + std::to_string(index++) + "/" + table.Form, table.Cells,
                             table.ProductOfSums() ? core::TResultForm::rfProductOfSums
                                                   : core::TResultForm::rfSumOfProducts});
        }
    }
    return cases;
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
    static const std::vector<ExactCase> exactCases = ExactCases();
    for (const ExactCase &c : exactCases) {
        auto *bench = benchmark::RegisterBenchmark(c.name.c_str(), Exact, &c)->Unit(benchmark::kMicrosecond);
        if (c.name.rfind("ExactHard/", 0) == 0 || c.name.rfind("ExactAdversarial", 0) == 0)
            bench->Iterations(1)->Unit(benchmark::kMillisecond);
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
