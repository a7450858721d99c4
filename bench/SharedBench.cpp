// Times the shared minimizer of several outputs: the seven-segment decoder,
// arithmetic functions of 8 inputs, random PLAs (lists of products, as PLA
// files hold) and random tables of 8 inputs with 4, 8 and 16 outputs. Each
// case runs once (the search is deterministic: its steps never vary); the
// closing table gives each family's median and slowest case in CPU time, and
// its median products beside those of the outputs' own minima added up.
#include "ExactMinimizer.h"
#include "RandomTable.h"
#include "SharedMinimizer.h"
#include "TruthTable.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

struct SharedCase {
    std::string family;  // the closing table's row
    std::string name;
    int n = 8;
    int outputs = 0;
    std::vector<std::uint8_t> cells;  // outputs blocks of 2^n cells
    std::int64_t budget = core::TSharedMinimizer::DefaultBudget;
};

// What each case found, for the closing table.
struct Outcome {
    double cpuMs = 0;
    std::int64_t steps = 0;
    int products = 0, bound = 0;
    int apart = 0;  // the products the outputs' own minima take, added up
    bool proven = false;
};
std::map<std::string, Outcome> outcomes;

void Shared(benchmark::State &state, const SharedCase *c) {
    core::TSharedResult result;
    for (auto _ : state) {
        core::TSharedMinimizer shared(c->budget);
        result = shared.Minimize(c->cells.data(), c->n, c->outputs);
        benchmark::DoNotOptimize(result.Terms.data());
    }
    state.counters["products"] = static_cast<double>(result.Terms.size());
    state.counters["literals"] = result.Literals;
    state.counters["bound"] = result.LowerBound;
    state.counters["proven"] = result.Proven;
    state.counters["steps"] = static_cast<double>(result.Steps);
    Outcome &o = outcomes[c->family + "/" + c->name];
    o.apart = 0;
    for (int k = 0; k < c->outputs; ++k) {
        core::TExactMinimizer exact;
        o.apart += static_cast<int>(
            exact.Minimize(c->cells.data() + (static_cast<std::size_t>(k) << c->n), c->n, core::TResultForm::rfSumOfProducts)
                .Terms.size());
    }
    state.counters["apart"] = o.apart;
    o.steps = result.Steps;
    o.products = static_cast<int>(result.Terms.size());
    o.bound = result.LowerBound;
    o.proven = result.Proven;
}

// The outputs are the bits of F(row), the most significant first.
SharedCase Arithmetic(const std::string &name, int outputs, const std::function<unsigned(unsigned)> &f) {
    SharedCase c{"arithmetic", name, 8, outputs, std::vector<std::uint8_t>(static_cast<std::size_t>(outputs) * 256)};
    for (unsigned row = 0; row < 256; ++row) {
        for (int k = 0; k < outputs; ++k)
            c.cells[k * 256 + row] = static_cast<std::uint8_t>(f(row) >> (outputs - 1 - k) & 1);
    }
    return c;
}

std::vector<SharedCase> Cases() {
    std::vector<SharedCase> cases;
    {
        // Digits 0 to 9, rows 10 to 15 don't-cares; segments a to g.
        const char *segments[10] = {"1111110", "0110000", "1101101", "1111001", "0110011",
                                    "1011011", "1011111", "1110000", "1111111", "1111011"};
        SharedCase c{"seven-segment", "decoder", 4, 7, std::vector<std::uint8_t>(7 * 16)};
        for (int k = 0; k < 7; ++k) {
            for (int row = 0; row < 16; ++row)
                c.cells[k * 16 + row] = row < 10 ? static_cast<std::uint8_t>(segments[row][k] - '0') : core::cvDontCare;
        }
        cases.push_back(c);
    }
    // Inputs a..h as two 4-bit numbers x = abcd and y = efgh, or one byte.
    cases.push_back(Arithmetic("add4", 5, [](unsigned r) { return (r >> 4) + (r & 15); }));
    cases.push_back(Arithmetic("mul4", 8, [](unsigned r) { return (r >> 4) * (r & 15); }));
    cases.push_back(Arithmetic("divmod4", 8, [](unsigned r) {
        const unsigned x = r >> 4, y = r & 15;
        return y == 0 ? 0u : (x / y) << 4 | x % y;
    }));
    cases.push_back(Arithmetic("ones8", 4, [](unsigned r) { return static_cast<unsigned>(__builtin_popcount(r)); }));
    cases.push_back(Arithmetic("sqrt8", 4, [](unsigned r) {
        unsigned root = 0;
        while ((root + 1) * (root + 1) <= r)
            ++root;
        return root;
    }));
    {
        SharedCase c = Arithmetic("square8", 16, [](unsigned r) { return r * r; });
        c.budget = 20'000;  // not proven: the gap to the linear bound is far too wide
        cases.push_back(c);
    }

    std::mt19937 random(24);
    // Random PLAs as a file lists them: 32 product rows, each input of a row
    // '-' with probability 0.4 and else 0 or 1 evenly, each output 1 on a row
    // with probability 0.25 (at least one); the rest of each output is 0.
    for (const int outputs : {4, 8, 16}) {
        for (int table = 0; table < 10; ++table) {
            SharedCase c{"pla32/" + std::to_string(outputs), std::to_string(table), 8, outputs,
                         std::vector<std::uint8_t>(static_cast<std::size_t>(outputs) * 256, core::cvFalse)};
            for (int product = 0; product < 32; ++product) {
                unsigned mask = 0, value = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    if (random() % 10 >= 4) {
                        mask |= 1u << bit;
                        value |= (random() & 1u) << bit;
                    }
                }
                std::vector<int> on;
                for (int k = 0; k < outputs; ++k) {
                    if (random() % 4 == 0)
                        on.push_back(k);
                }
                if (on.empty())
                    on.push_back(static_cast<int>(random() % outputs));
                for (unsigned row = 0; row < 256; ++row) {
                    if ((row & mask) == value) {
                        for (const int k : on)
                            c.cells[k * 256 + row] = core::cvTrue;
                    }
                }
            }
            cases.push_back(c);
        }
    }
    // Random tables: every cell of every output drawn on its own.
    struct Density {
        const char *name;
        unsigned ones, dontCares;  // percent; ones of the cells that are not don't-cares
        int outputs, tables;
        std::int64_t budget;
    };
    const Density densities[] = {
        {"ones25", 25, 0, 4, 10, core::TSharedMinimizer::DefaultBudget},
        {"ones25", 25, 0, 8, 10, core::TSharedMinimizer::DefaultBudget},
        {"ones25", 25, 0, 16, 10, core::TSharedMinimizer::DefaultBudget},
        {"ones50", 50, 0, 4, 10, core::TSharedMinimizer::DefaultBudget},
        {"ones40dc20", 50, 20, 4, 10, core::TSharedMinimizer::DefaultBudget},
        // Beyond a proof in minutes: the best cover and bound after 5,000 steps.
        {"ones50", 50, 0, 8, 5, 5'000},
        {"ones50", 50, 0, 16, 5, 5'000},
    };
    for (const Density &d : densities) {
        for (int table = 0; table < d.tables; ++table) {
            SharedCase c{std::string(d.name) + "/" + std::to_string(d.outputs), std::to_string(table), 8, d.outputs,
                         std::vector<std::uint8_t>(static_cast<std::size_t>(d.outputs) * 256), d.budget};
            reference::FillRandomCells(random, c.cells.data(), static_cast<int>(c.cells.size()), d.ones, d.dontCares);
            cases.push_back(c);
        }
    }
    return cases;
}

// Keeps each case's CPU time for the closing table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Iteration && name.rfind("Shared/", 0) == 0)
                outcomes[name.substr(7)].cpuMs = run.GetAdjustedCPUTime() *
                                                 (run.time_unit == benchmark::kMillisecond ? 1.0 : 0.001);
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char **argv) {
    static const std::vector<SharedCase> cases = Cases();
    for (const SharedCase &c : cases) {
        benchmark::RegisterBenchmark(("Shared/" + c.family + "/" + c.name).c_str(), Shared, &c)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Per family, in the order of the cases.
    std::vector<std::string> families;
    for (const SharedCase &c : cases) {
        if (std::find(families.begin(), families.end(), c.family) == families.end())
            families.push_back(c.family);
    }
    std::printf("\n%-14s %5s %6s %10s %11s %10s %9s %9s %9s\n", "family", "cases", "proven", "median ms",
                "slowest ms", "med. steps", "max steps", "products", "apart");
    for (const std::string &family : families) {
        std::vector<double> times;
        std::vector<std::int64_t> steps;
        std::vector<int> products, apart;
        int proven = 0;
        for (const auto &[name, o] : outcomes) {
            if (name.rfind(family + "/", 0) != 0)
                continue;
            times.push_back(o.cpuMs);
            steps.push_back(o.steps);
            products.push_back(o.products);
            apart.push_back(o.apart);
            proven += o.proven;
            if (!o.proven)
                std::printf("  %s: %d products, at least %d%s\n", name.c_str(), o.products, o.bound,
                            o.bound == o.products ? " (their literals not proven)" : " (not proven)");
        }
        if (times.empty())
            continue;
        // Medians; of an even count, the mean of the middle two.
        auto median = [](auto values) {
            std::sort(values.begin(), values.end());
            const std::size_t count = values.size();
            return (static_cast<double>(values[(count - 1) / 2]) + static_cast<double>(values[count / 2])) / 2;
        };
        std::printf("%-14s %5zu %6d %10.2f %11.2f %10.0f %9lld %9.1f %9.1f\n", family.c_str(), times.size(), proven,
                    median(times), *std::max_element(times.begin(), times.end()), median(steps),
                    static_cast<long long>(*std::max_element(steps.begin(), steps.end())), median(products),
                    median(apart));
    }
    return 0;
}
