#pragma once

// The working behind a result, as data a window or a report lays out: the
// cells to cover, the prime implicants and the combination table they come
// from, the prime chart and its essential primes, then either the greedy
// pass term by term (what the buttons show) or the exact search's
// reductions, its cyclic core and every minimal solution. The numbers come
// from the same code the results come from (FindPrimeImplicants, Simplify's
// rule, TExactMinimizer), so the working always ends at the result shown.
#include "ExactMinimizer.h"
#include "Minimizer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {

enum class TWorkingKind {
    wkGreedy,   // the buttons' result: every prime, then the greedy drop
    wkMinimal,  // the proven minimum
};

// Rows are table row numbers; a "prime" is an index in TWorking::Primes,
// which is the first phase's order (TPrimeSearch::Terms for the cells
// searched: the inverted cells for a product of sums).
struct TWorkingPrime {
    TTerm Term{};
    std::string Text;            // as the result box writes it: "a/b", or for a product of sums "/a+b"
    int Literals = 0;
    std::vector<int> Rows;       // the rows to cover among its cells, ascending
    std::vector<int> DontCares;  // the don't-cares among its cells, ascending
};

// One entry of the combination table.
struct TImplicant {
    TTerm Term{};
    int Ones = 0;           // the 1s among its fixed variables: its group
    bool Combined = false;  // it combined into the next column, so it is not prime
    int Prime = -1;         // not combined: its index in the prime list
};

// Two implicants of a column that differ in one variable, and what they
// combine into in the next column (indices within those columns).
struct TCombination {
    int First = -1, Second = -1;
    int Into = -1;
};

// Column k holds the implicants with k free variables, grouped by Ones
// ascending and, within a group, by their rows (the smallest first).
struct TCombinationColumn {
    std::vector<TImplicant> Implicants;
    std::vector<TCombination> Combinations;  // into column k + 1, in the order they are made
};

struct TEssentialPrime {
    int Prime = -1;
    int Row = -1;  // the lowest row that no other prime covers
};

// One step of the greedy pass: the primes from the last found to the first.
struct TGreedyTrial {
    int Prime = -1;
    bool Kept = false;
    // Kept: the lowest row that no other term still in the list covers.
    int OnlyRow = -1;
    // Dropped: each of its rows to cover, with a term still in the list
    // (an earlier prime, else a later one kept) that covers it.
    struct TCoveredRow {
        int Row = -1;
        int By = -1;
    };
    std::vector<TCoveredRow> CoveredBy;
};

struct TMinimalSteps {
    std::vector<TReduction> Reductions;  // in the order the search made them
    std::vector<int> CoreRows;           // the cyclic core: rows left to cover, ascending
    std::vector<int> CorePrimes;         // primes still open there, ascending
    std::vector<int> TakenPrimes;        // primes the reductions took, ascending
    int CoreBound = 0;                   // terms the core needs at least, bounded before any branching
    std::int64_t Steps = 0;              // search steps spent
    bool Proven = false;
    bool Cancelled = false;
    int LowerBound = 0;                  // no cover has fewer terms
    // Every minimal cover found, as ascending prime lists, in the tie-break
    // order; Solutions[0] is the result. At most TExactMinimizer::MaxSolutions.
    std::vector<std::vector<int>> Solutions;
    std::int64_t SolutionCount = 0;      // as TMinimalResult::Solutions
    bool MoreSolutions = false;          // more than SolutionCount
    // False when listing them in order would have taken too long: Solutions
    // then holds the first ones only, fewer than counted.
    bool AllListed = true;
};

struct TWorking {
    int NumVars = 1;
    TResultForm Form = TResultForm::rfSumOfProducts;
    TWorkingKind Kind = TWorkingKind::wkGreedy;
    std::vector<std::uint8_t> Cells;  // the 2^N cells as given: 0, 1, or 2 for a don't-care

    // The rows to cover (the 1 cells; the 0 cells for a product of sums)
    // and the don't-cares, ascending.
    std::vector<int> Rows;
    std::vector<int> DontCares;
    // With no row to cover or no row to leave out, the function is a
    // constant and no term is written: 1 when ConstantOne, else 0.
    bool Constant = false;
    bool ConstantOne = false;  // some cell is 1 (the writers' rule for an empty list)

    std::vector<TWorkingPrime> Primes;

    // Up to MaxCombinationVars variables, the table a textbook builds; then
    // column k holds the implicants with k free variables. Beyond it the
    // table is left out (at 8 variables it can hold 6,561 implicants) and
    // HasCombinationTable is false.
    static constexpr int MaxCombinationVars = 6;
    bool HasCombinationTable = false;
    std::vector<TCombinationColumn> Columns;

    // The prime chart: rows are Rows, columns the primes that cover a row.
    std::vector<int> ChartPrimes;
    std::vector<TEssentialPrime> Essentials;  // ascending prime

    std::vector<TGreedyTrial> Trials;  // wkGreedy: in the order tried
    TMinimalSteps Minimal;             // wkMinimal

    // The terms shown, as ascending prime indices, and their cost.
    std::vector<int> Result;
    int ResultLiterals = 0;
    std::string ResultText;  // as the result box writes it
};

// Builds a working; one object for one Build, as TExactMinimizer. Build may
// run on any thread; Cancel and Progress may be called from another one
// while it runs. A cancelled or budget-stopped minimal working ends with the
// best cover found (Minimal.Proven false).
class TWorkingBuilder {
public:
    explicit TWorkingBuilder(std::int64_t Budget = TExactMinimizer::DefaultBudget);
    TWorkingBuilder(const TWorkingBuilder &) = delete;
    TWorkingBuilder &operator=(const TWorkingBuilder &) = delete;

    // Cells: the first 2^N cells of a table (0, 1, 2 or more = don't-care);
    // N is held within 1..8. Touches no global.
    TWorking Build(const std::uint8_t *Cells, int N, TResultForm Form, TWorkingKind Kind);

    void Cancel();
    TMinimalProgress Progress() const;

private:
    std::unique_ptr<TPrimeSearch> FPrimes;  // 0.5 MB, off the stack
    TExactMinimizer FMinimizer;
};

// The literals of a term as a row pattern over N variables, "a" first:
// "1-0" is a/c at 3 variables.
std::string PatternText(const TTerm &Term, int N);

// The rows a term covers among the 2^N, ascending.
std::vector<int> RowsOf(const TTerm &Term, int N);

}  // namespace core
