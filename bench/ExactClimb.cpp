// Looks for tables whose proven minimum takes the exact search the longest:
// from a table of a chosen family, changes a cell or two at a time and keeps
// each change that makes the search take at least as many steps. Prints each
// new longest table as a line of bench/adversarial-8.txt ("sop CELLS"),
// after a comment with its steps and time.
//
//   exact_climb [--family random|symmetric|threshold|dense|sparse|dontcare]
//               [--form sop|pos] [--vars N] [--seed S] [--seconds T] [--cap STEPS]
//
// A search that reaches --cap steps (default 200,000) is as hard as the climb
// can tell; the table is printed and the climb goes on from it.
#include "ExactMinimizer.h"
#include "RandomTable.h"
#include "TruthTable.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

struct TSettings {
    std::string Family = "random";
    core::TResultForm Form = core::TResultForm::rfSumOfProducts;
    int NumVars = 8;
    unsigned Seed = 1;
    double Seconds = 60;
    std::int64_t Cap = 200'000;
};

bool Read(int argc, char **argv, TSettings &s) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i], value = argv[i + 1];
        if (name == "--family")
            s.Family = value;
        else if (name == "--form" && (value == "sop" || value == "pos"))
            s.Form = value == "pos" ? core::TResultForm::rfProductOfSums : core::TResultForm::rfSumOfProducts;
        else if (name == "--vars")
            s.NumVars = std::atoi(value.c_str());
        else if (name == "--seed")
            s.Seed = static_cast<unsigned>(std::atoi(value.c_str()));
        else if (name == "--seconds")
            s.Seconds = std::atof(value.c_str());
        else if (name == "--cap")
            s.Cap = std::atoll(value.c_str());
        else
            return false;
    }
    return argc % 2 == 1 && s.NumVars >= 1 && s.NumVars <= 8 && s.Cap > 0;
}

void Start(const TSettings &s, std::mt19937 &random, std::uint8_t *cells) {
    const int rows = 1 << s.NumVars;
    if (s.Family == "symmetric")
        reference::FillFamilyCells(random, cells, s.NumVars, reference::TFamily::fmSymmetric, 0);
    else if (s.Family == "threshold")
        reference::FillFamilyCells(random, cells, s.NumVars, reference::TFamily::fmThreshold, 0);
    else if (s.Family == "dense")
        reference::FillRandomCells(random, cells, rows, 92, 0);
    else if (s.Family == "sparse")
        reference::FillRandomCells(random, cells, rows, 8, 0);
    else if (s.Family == "dontcare")
        reference::FillRandomCells(random, cells, rows, 50, 75);
    else
        reference::FillRandomCells(random, cells, rows, 50, 10);
}

std::string Text(const std::uint8_t *cells, int rows) {
    std::string text;
    for (int row = 0; row < rows; ++row)
        text += cells[row] == core::cvTrue ? '1' : cells[row] == core::cvFalse ? '0' : '?';
    return text;
}

}  // namespace

int main(int argc, char **argv) {
    TSettings s;
    if (!Read(argc, argv, s)) {
        std::fprintf(stderr, "usage: exact_climb [--family NAME] [--form sop|pos] [--vars N] [--seed S] "
                             "[--seconds T] [--cap STEPS]\n");
        return 2;
    }
    std::mt19937 random(s.Seed);
    const int rows = 1 << s.NumVars;
    std::uint8_t cells[core::TableSize] = {}, tried[core::TableSize] = {};
    Start(s, random, cells);
    auto steps = [&](const std::uint8_t *table, double &ms) {
        core::TExactMinimizer exact(s.Cap);
        const auto start = std::chrono::steady_clock::now();
        const core::TMinimalResult result = exact.Minimize(table, s.NumVars, s.Form);
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        return result.Steps;
    };
    double ms = 0;
    std::int64_t current = steps(cells, ms), longest = -1;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(s.Seconds);
    const char *form = s.Form == core::TResultForm::rfProductOfSums ? "pos" : "sop";
    while (std::chrono::steady_clock::now() < end) {
        if (current > longest) {
            longest = current;
            std::printf("# %s %s seed %u: %lld steps%s, %.0f ms\n%s %s\n", s.Family.c_str(), form, s.Seed,
                        static_cast<long long>(current), current >= s.Cap ? " (the cap)" : "", ms, form,
                        Text(cells, rows).c_str());
            std::fflush(stdout);
        }
        std::memcpy(tried, cells, sizeof cells);
        const int changes = 1 + static_cast<int>(random() % 2);
        for (int k = 0; k < changes; ++k)
            tried[random() % static_cast<unsigned>(rows)] = static_cast<std::uint8_t>(random() % 3);
        double triedMs = 0;
        const std::int64_t triedSteps = steps(tried, triedMs);
        if (triedSteps >= current) {
            std::memcpy(cells, tried, sizeof cells);
            current = triedSteps;
            ms = triedMs;
        }
    }
    return 0;
}
