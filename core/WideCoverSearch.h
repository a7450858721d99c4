#pragma once

#include "CoverSearch.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

// Least-cost set cover over any number of rows, for the shared minimizer:
// its rows are (output, 1 cell) pairs, thousands of them where TCoverSearch
// holds 256. The method is TCoverSearch's: the same reductions, parts,
// Lagrangian bounds and deepening on terms then literals; the last step
// finds the first cover of least cost in column order instead of counting
// them. A cover costs its number of columns first, then its literals.
// Columns are numbered in the caller's order, and ties follow it.
namespace core {

// A set of rows 0 .. Rows-1, one bit each.
class TRowSet {
public:
    TRowSet() = default;
    explicit TRowSet(int Rows) : FWords(static_cast<std::size_t>(Rows + 63) / 64, 0) {}

    bool Has(int Row) const { return FWords[static_cast<std::size_t>(Row) >> 6] >> (Row & 63) & 1u; }
    void Add(int Row) { FWords[static_cast<std::size_t>(Row) >> 6] |= std::uint64_t{1} << (Row & 63); }
    void Remove(int Row) { FWords[static_cast<std::size_t>(Row) >> 6] &= ~(std::uint64_t{1} << (Row & 63)); }
    bool Empty() const;
    int Count() const;
    int Lowest() const;  // -1 when empty
    bool Within(const TRowSet &Other) const;  // every row here is in Other

    // Visits the rows in ascending order. A row removed during the visit
    // may still be visited when it shares a word with the current one.
    template <typename Visit>
    void ForEach(Visit visit) const {
        for (std::size_t word = 0; word < FWords.size(); ++word) {
            for (std::uint64_t bits = FWords[word]; bits != 0; bits &= bits - 1)
                visit(static_cast<int>(word * 64) + std::countr_zero(bits));
        }
    }

private:
    std::vector<std::uint64_t> FWords;
};

struct TCoverProblem {
    int Rows = 0;
    std::vector<std::vector<int>> ColumnRows;  // each ascending, within 0 .. Rows-1
    std::vector<int> Literals;                 // one per column, >= 0
};

class TWideCoverSearch {
public:
    TWideCoverSearch(TCoverProblem Problem, TSearchLimits &Limits);

    // Reduces the problem of covering every row without losing the first
    // cover of least cost in column order: takes the columns every cover
    // needs (Fixed), drops rows whose cover follows from another row's and
    // columns no such cover can hold, then splits the rows left into parts
    // that share no column. Each part is a problem of its own, its rows and
    // columns renumbered in their order here; PartColumns maps its columns
    // back. A row no column covers is left out (the caller's problem should
    // have none).
    void Reduce();
    std::vector<int> Fixed;
    std::vector<TCoverProblem> Parts;
    std::vector<std::vector<int>> PartColumns;

    // The least cost of covering every row: Best holds a cover (ascending
    // columns) and BestCost its cost, improved in place; OnBetter runs after
    // each improvement of the cover or of RootBound. False when the limits
    // stopped it (Best is then the best found). RootBound: the terms no
    // cover can do without, as far as proven.
    bool Solve(std::vector<int> &Best, TCoverCost &BestCost, int &RootBound, const std::function<void()> &OnBetter);

    // The first cover, in the order of sorted column lists, of cost Target,
    // which must be the least cost; Witness is a cover of that cost. False
    // when stopped.
    bool First(TCoverCost Target, const std::vector<int> &Witness, std::vector<int> &Cover);

    // A quick cover, no redundant column: the start of Solve. Empty when
    // some row has no column.
    std::vector<int> GreedyCover(TCoverCost &CoverCost) const;
    TCoverCost CostOf(const std::vector<int> &Cover) const;
    // Every row covered by the columns, which are in range.
    bool IsCover(const std::vector<int> &Cover) const;

private:
    // What a search looks for. Every mode keeps to at most FTermLimit
    // columns in all.
    enum class TMode {
        mdAnyCover,       // the first cover found ends the search
        mdFewerLiterals,  // the first cover of fewer literals than FLiteralLimit ends it
    };
    // Which dominated columns a reduction may drop.
    enum class TDrop {
        dpKeepOrder,   // none that the first cover of least cost might hold
        dpLeastCost,   // any that no cover of least cost needs
        dpFewestTerms, // any that no cover of the fewest terms needs
    };
    struct TBound {
        int Literals = 0;  // literals the rows left need at least
        int Terms = 0;     // columns they need at least
    };

    void Include(int Column, TRowSet &Uncovered, int &Literals);
    void RuleOut(int Column);
    void Undo(std::size_t TrailMark, std::size_t ChosenMark);
    bool Propagate(TRowSet &Uncovered, int &Literals);
    bool DropDominated(const TRowSet &Need, TDrop Rule);
    bool DropImpliedRows(TRowSet &Need);
    void ReduceRoot(TRowSet &Need, TDrop Rule);
    TBound Bound(const TRowSet &Uncovered) const;
    int Lagrange(const TRowSet &Uncovered, int Room, int TermsLeft, bool ByLiterals, int Iterations);
    const std::vector<double> &RowPrices() const;
    int FewestColumnsRow(const TRowSet &Uncovered) const;
    bool Tighten(TRowSet &Uncovered, int &Literals);
    bool NeedsBranch(TRowSet &Uncovered, int &Literals);
    void Scan(const TRowSet &Uncovered, int Literals, int TermsLeft);
    bool Take(int First, int Second, int Literals);
    void SolveNode(TRowSet Uncovered, int Literals);
    TRowSet AllRows() const;
    std::vector<int> PricedCover(const TRowSet &Need, const std::vector<double> &Price) const;

    int FRowCount = 0;
    std::vector<std::vector<int>> FColumnRows;  // ascending
    std::vector<TRowSet> FColumnSets;           // the same rows as sets
    std::vector<int> FCost;                     // literals
    std::vector<std::vector<int>> FColumnsOf;   // per row, ascending
    TSearchLimits &FLimits;

    // The search state: 0 open, 1 taken, -1 ruled out; changes go on the
    // trail and are undone on the way back.
    std::vector<signed char> FState;
    std::vector<int> FTrail;
    std::vector<int> FChosen;

    // The Lagrangian multipliers, one per row for each measure (terms,
    // literals), kept from node to node as a warm start; then scratch.
    std::vector<double> FUTerms, FULiterals;
    std::vector<int> FOpen, FStart, FFlat, FForced, FLocal, FRows, FOpenRows;
    std::vector<char> FPicked;
    std::vector<double> FColumnCost, FReduced, FU, FGrad, FBestU, FDirection, FSelect;
    std::vector<std::int64_t> FReducedUnits, FUnits, FSelectUnits;

    TMode FMode = TMode::mdAnyCover;
    int FTermLimit = 0, FLiteralLimit = 0;
    bool FFoundAny = false;
    std::vector<int> *FBest = nullptr;
    TCoverCost *FBestCost = nullptr;
    const std::function<void()> *FOnBetter = nullptr;
};

}  // namespace core
