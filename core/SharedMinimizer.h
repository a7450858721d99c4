#pragma once

// The shared minimizer: sums of products for several outputs of the same
// inputs together, where a product is written once and used by every output
// it fits. It finds the fewest distinct products, then the fewest literals
// (each product's literals counted once, however many outputs use it), with
// a proof, as TExactMinimizer does for one output; with one output the two
// give the same cover.
//
// Method: every product of the inputs is tried, and for each the outputs it
// is an implicant of (it covers none of their 0 cells). The candidates are
// the products no larger product is an implicant of all those outputs of
// (the primes of several outputs); each covers the pairs (output, 1 cell)
// of those outputs it holds. That cover problem, with its thousands of
// rows, is solved by TWideCoverSearch (WideCoverSearch.h): the exact
// minimizer's reductions, parts, Lagrangian bounds and deepening on terms
// then literals, and last the first cover of that cost in the prime order.
#include "ExactMinimizer.h"
#include "Minimizer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace core {

struct TSharedResult {
    // The distinct products, in the first phase's order (literal count, then
    // mask descending, then Value descending). Empty when every output is a
    // constant.
    std::vector<TTerm> Terms;
    // For each output, the positions in Terms of the products its sum
    // takes, ascending: those that fit it and cover a 1 cell of it, less any
    // whose 1 cells of it the others cover (the last first). Empty for a
    // constant output (no 0 cell, or no 1 cell), which the writers decide
    // from its cells as for one output.
    std::vector<std::vector<int>> OutputTerms;
    int Literals = 0;           // the literals of Terms, each product once
    bool Proven = false;        // fewest products, then fewest literals: proven
    int LowerBound = 0;         // no cover has fewer products; == Terms.size() when Proven
    bool Cancelled = false;     // Cancel() stopped the search
    std::int64_t Steps = 0;     // search steps spent
};

// One object runs one search: make it, call Minimize once (on any thread),
// read the result. Progress, BestSoFar and Cancel may be called from any
// other thread while Minimize runs. Cancel is sticky.
//
// Ties: among covers of the fewest products and then literals, the result is
// the one whose sorted list of positions in the prime order is first
// (equivalently: the first product in which two such covers differ belongs
// to the result).
//
// Proven means the whole search finished. A run stopped by Cancel or the
// budget keeps the best cover found, which is never worse than the buttons'
// greedy covers of the outputs taken together, and LowerBound as far as it
// was proven.
class TSharedMinimizer {
public:
    // Search steps (nodes of the search trees), as for TExactMinimizer, but
    // a step here costs up to about a millisecond (8 inputs, 16 outputs), so
    // the budget bounds a run to a few minutes. The benchmark's proven
    // tables took at most 22,000 steps (docs/measurements.md); most of those
    // that take far more are out of reach at any budget.
    static constexpr std::int64_t DefaultBudget = 200'000;

    explicit TSharedMinimizer(std::int64_t Budget = DefaultBudget);
    TSharedMinimizer(const TSharedMinimizer &) = delete;
    TSharedMinimizer &operator=(const TSharedMinimizer &) = delete;

    // Cells: Outputs blocks of 2^N cells, one per output, output k's row r at
    // Cells[k * 2^N + r] (0, 1, 2 or more = don't-care); read at the start
    // and not kept. N is held within 1..8; Outputs below 0 reads as 0.
    // Never touches the core's globals.
    TSharedResult Minimize(const std::uint8_t *Cells, int N, int Outputs);

    void Cancel();
    TMinimalProgress Progress() const;
    TSharedResult BestSoFar() const;

private:
    void Publish(const TSharedResult &Best);

    std::int64_t FBudget;
    std::unique_ptr<TPrimeSearch> FPrimes;  // for the greedy start, 0.5 MB, off the stack
    std::atomic<bool> FCancel{false};
    std::atomic<std::int64_t> FSharedSteps{0};
    mutable std::mutex FLock;  // guards the two below
    TMinimalProgress FProgress;
    TSharedResult FBest;
};

}  // namespace core
