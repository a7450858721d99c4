#pragma once

// The agreed interface of the exact minimizer (core/ExactMinimizer.h).
// Implementers may add members and comments; these names, types and
// meanings stay, because the window, the map window, the command line and
// the tests are written against them.
#include "Minimizer.h"

#include <cstdint>
#include <vector>

namespace core {

enum class TResultForm { rfSumOfProducts, rfProductOfSums };

struct TMinimalResult {
    // The cover, in the first phase's order (literal count, then mask
    // descending, then Value descending). For a product of sums these are the
    // terms of the inverted table, as Simplify leaves them for
    // WriteProductOfSums. Empty for a constant function.
    std::vector<TTerm> Terms;
    int Literals = 0;             // total literal count of Terms
    bool Proven = false;          // fewest terms, then fewest literals: proven
    int LowerBound = 0;           // no cover has fewer terms; == Terms.size() when Proven
    std::int64_t Solutions = 0;   // distinct covers of this same cost; exact when Proven && !MoreSolutions
    bool MoreSolutions = false;   // there are more than MaxSolutions of them
    bool Cancelled = false;       // Cancel() stopped the search
    std::int64_t Steps = 0;       // search steps spent
};

struct TMinimalProgress {
    bool Done = false;            // Minimize has returned
    int BestTerms = -1;           // terms of the best cover so far; -1 before the first
    int BestLiterals = -1;
    int LowerBound = 0;
    std::int64_t Steps = 0;
};

// One object runs one search: make it, call Minimize once (on any thread),
// read the result. Progress, BestSoFar and Cancel may be called from any
// other thread at any moment while Minimize runs. Cancel is sticky.
class TExactMinimizer {
public:
    static constexpr std::int64_t DefaultBudget = 0;   // value chosen by the implementer
    static constexpr std::int64_t MaxSolutions = 0;    // value chosen by the implementer

    explicit TExactMinimizer(std::int64_t Budget = DefaultBudget);
    TExactMinimizer(const TExactMinimizer &) = delete;
    TExactMinimizer &operator=(const TExactMinimizer &) = delete;

    // Cells: the first 2^N cells of a table (0, 1, 2 or more = don't-care),
    // copied at the start; N is held within 1..8. For rfProductOfSums the
    // search runs on the inverted cells. Never touches the core's globals.
    TMinimalResult Minimize(const std::uint8_t *Cells, int N, TResultForm Form);

    void Cancel();
    TMinimalProgress Progress() const;
    TMinimalResult BestSoFar() const;
};

// Puts Result.Terms into Terms/TermCount so that WriteSumOfProducts or
// WriteProductOfSums prints it.
void LoadTerms(const TMinimalResult &Result);

}  // namespace core

// Also in core/Minimizer.h, each form's whole path with the greedy minimizer:
//   void SimplifySumOfProducts(int N);  // Simplify(N)
//   void SimplifyProductOfSums(int N);  // InvertTable, Simplify(N), InvertTable
