#pragma once

// The exact minimizer: the cover by prime implicants with the fewest terms,
// then the fewest literals, with a proof. The greedy Simplify stays what the
// buttons run; this one runs beside it, off the window's thread. Its names,
// types and meanings are shared with the window, the map window, the command
// line and the tests.
//
// Method (CoverSearch.h): the primes come from the same prime search as
// Simplify; essential primes, row dominance and strictly worse columns are
// removed, the rest splits into independent parts, and each part is solved by
// branch and bound with Lagrangian bounds: first the fewest terms, deepening
// on their number, then the fewest literals in that many terms. Last, the
// part's covers of that cost are enumerated in the prime order to count them
// and pick the first.
#include "Minimizer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace core {

// One step of the reductions made before any search, for a person to
// follow the proof. Rows are table rows; primes are indices in the prime
// order (TPrimeSearch::Terms for the cells searched: the inverted cells for
// a product of sums).
struct TReduction {
    enum class TKind {
        rkEssential,       // Prime is the only prime left that covers Row: every cover takes it
        rkRowImplied,      // Row is dropped: every prime left that covers row By covers Row too
        rkPrimeDominated,  // Prime is dropped: prime By covers every row left that Prime covers, with fewer literals
        rkPrimeUnneeded,   // Prime is dropped: it covers no row left
    };
    TKind Kind = TKind::rkEssential;
    int Row = -1;    // rkEssential, rkRowImplied
    int Prime = -1;  // rkEssential, rkPrimeDominated, rkPrimeUnneeded
    int By = -1;     // rkRowImplied: a row; rkPrimeDominated: a prime
};

// The search's working, kept when asked for (TExactMinimizer::KeepWorking).
struct TMinimalWorking {
    std::vector<TReduction> Reductions;  // in the order made
    std::vector<int> CoreRows;     // rows left to cover after them (the cyclic core), ascending
    std::vector<int> CorePrimes;   // primes still open there, ascending
    std::vector<int> TakenPrimes;  // primes the reductions took, ascending
    int CoreBound = 0;             // terms the core needs at least, as bounded before any branching
    // Every minimal cover, in the tie-break order, each in the prime order;
    // Covers[0] is the result's Terms. At most MaxSolutions of them (the
    // result's MoreSolutions says there are more); empty unless proven.
    std::vector<std::vector<TTerm>> Covers;
    // False when listing the covers in order was cut short for its length:
    // Covers then holds only the first of them.
    bool AllListed = true;
};

struct TMinimalResult {
    // The cover, in the first phase's order (literal count, then mask
    // descending, then Value descending). For a product of sums these are the
    // terms of the inverted table, as Simplify leaves them for
    // WriteProductOfSums. Empty for a constant function.
    std::vector<TTerm> Terms;
    int Literals = 0;             // total literal count of Terms
    bool Proven = false;          // fewest terms, then fewest literals: proven
    int LowerBound = 0;           // no cover has fewer terms; == Terms.size() when Proven
    // Distinct covers of this same cost; exact when Proven && !MoreSolutions,
    // 1 for a constant. With MoreSolutions it is MaxSolutions: "more than".
    std::int64_t Solutions = 0;
    bool MoreSolutions = false;   // there are more than MaxSolutions of them
    bool Cancelled = false;       // Cancel() stopped the search
    std::int64_t Steps = 0;       // search steps spent
    std::shared_ptr<const TMinimalWorking> Working;  // null unless KeepWorking(true)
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
//
// Ties: among covers of the fewest terms and then literals, the result is the
// one whose sorted list of positions in the prime order is lexicographically
// first (equivalently: the first prime in which two such covers differ
// belongs to the result).
//
// Proven means the whole search finished: the cost is the minimum, the cover
// is the first one as above, and Solutions is counted (up to the cap). A run
// stopped by Cancel or the budget keeps the best cover found, which is never
// worse than Simplify's, and LowerBound as far as it was proven.
class TExactMinimizer {
public:
    // Search steps (nodes of the search trees). A step costs up to about a
    // tenth of a millisecond on an 8-variable table; every table tried
    // needed far fewer (see the README), so the budget only guards against
    // the unforeseen.
    static constexpr std::int64_t DefaultBudget = 20'000'000;
    // Counting stops past this many minimal covers: enough to tell "a few"
    // from "many" in the window. Enumerating them is most of the work on
    // ordinary tables (about one step each), so the cap stays small.
    static constexpr std::int64_t MaxSolutions = 100;

    explicit TExactMinimizer(std::int64_t Budget = DefaultBudget);
    TExactMinimizer(const TExactMinimizer &) = delete;
    TExactMinimizer &operator=(const TExactMinimizer &) = delete;

    // Cells: the first 2^N cells of a table (0, 1, 2 or more = don't-care),
    // copied at the start; N is held within 1..8. For rfProductOfSums the
    // search runs on the inverted cells. Never touches the core's globals.
    TMinimalResult Minimize(const std::uint8_t *Cells, int N, TResultForm Form);

    // Before Minimize: keep the working (the reductions, the core and every
    // minimal cover up to MaxSolutions) in the result. Listing the covers
    // costs more steps than counting them.
    void KeepWorking(bool Keep) { FKeepWorking = Keep; }

    void Cancel();
    TMinimalProgress Progress() const;
    TMinimalResult BestSoFar() const;

private:
    void Publish(const TMinimalResult &Best);  // a better cover or bound

    std::int64_t FBudget;
    bool FKeepWorking = false;
    std::unique_ptr<TPrimeSearch> FPrimes;  // 0.5 MB, off the stack
    std::atomic<bool> FCancel{false};
    std::atomic<std::int64_t> FSharedSteps{0};  // Progress reads it between snapshots
    mutable std::mutex FLock;  // guards the two below
    TMinimalProgress FProgress;
    TMinimalResult FBest;
};

// Puts Result.Terms into Terms/TermCount so that WriteSumOfProducts or
// WriteProductOfSums prints it. Call it on the thread that owns the globals
// (the window's). Cover is left alone.
void LoadTerms(const TMinimalResult &Result);

}  // namespace core
