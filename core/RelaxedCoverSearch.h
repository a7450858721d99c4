#pragma once

#include "CellSet.h"
#include "CoverLp.h"
#include "CoverSearch.h"

#include <cstdint>
#include <deque>
#include <set>
#include <utility>
#include <vector>

// Whether a set cover of at most 256 rows has a cover of a given number of
// columns, by branch and bound on its linear relaxation: each node solves
// the relaxation from its parent's (one row more, by the dual simplex
// method), and is cut where the relaxation's duals, taken as Lagrangian
// multipliers, bound the columns above the limit. Then it takes, or rules
// out, the column the relaxation takes most nearly half of.
//
// Where the cover search's own bound stops a term short of the least cover
// on a large core, the level below it can only be emptied by branching, and
// there the relaxation's bound, solved again at every node, cuts a tree of
// millions of nodes down to hundreds. Before branching, each column the
// relaxation takes a part of is tried both ways (see StrongBranch).
//
// The bound each cut rests on is summed in whole units, as the cover
// search's own: the floating-point relaxation only chooses the multipliers
// and the branches, and any multipliers give a true bound.
namespace core {

class TRelaxedCoverSearch {
public:
    enum class TAnswer {
        anFound,    // a cover within the limit
        anNone,     // proven: no cover within the limit
        anStopped,  // the limits stopped it
        anGaveUp,   // it ran past the steps it was given
    };

    // ColumnRows[c]: the rows 0..Rows-1 column c covers; each row in one at
    // least. Cost[c] >= 1, whole (none: each column costs 1). Each node and
    // each pivot is a step of Limits.
    TRelaxedCoverSearch(int Rows, std::vector<CellSet> ColumnRows, TSearchLimits &Limits,
                        std::vector<int> Cost = {});

    // Looks for a cover costing at most Limit: Cover holds one (ascending)
    // when found. It gives up once the limits' steps pass GiveUpAt.
    TAnswer CoverWithin(int Limit, std::vector<int> &Cover, std::int64_t GiveUpAt = INT64_MAX);

    // Lists the covers costing at most Limit, the least cost, which no
    // column can be left out of (ascending, in the order of their column
    // lists), stopping past Cap of them. anFound when there are any, anNone
    // when there are none; Covers is complete unless it holds more than
    // Cap or the search was halted.
    TAnswer CoversWithin(int Limit, std::int64_t Cap, std::vector<std::vector<int>> &Covers,
                         std::int64_t GiveUpAt = INT64_MAX);

    // A cut every cover meets: the sum of Times * x[column] over Terms is at
    // least Needs, Times > 0. Before the root is solved; the relaxation
    // holds it, and the bound prices it at its dual.
    void AddCut(std::vector<std::pair<int, int>> Terms, int Needs);

    // Solves the relaxation at the root, once; false when the limits
    // stopped it. Then RootValue is its least cost (floating point: a
    // guide, not a bound).
    bool SolveRoot();
    double RootValue() const { return FRoot.Value(); }

private:
    struct TNodeBound {
        int Whole = 0;           // what a cover below costs at least
        std::int64_t Units = 0;  // the same before rounding, in units
        std::vector<int> Lifted;  // per column: Whole were it taken
        std::vector<std::int64_t> Reduced;  // scratch: per column, its cost under the prices
        std::vector<int> PartOfColumn;      // and the part it lies in, or -1
        std::vector<std::int64_t> CutShare;  // and what the cuts price of it
    };
    TAnswer Node(TCoverLp &Lp, int Taken, std::size_t Depth);
    void Bound(const TCoverLp &Lp, TNodeBound &Out) const;
    bool SolveCounted(TCoverLp &Lp, int MostPivots);
    bool SolveAndBound(TCoverLp &Lp, TNodeBound &Out);
    int StrongBranch(const TCoverLp &Lp, const std::vector<double> &X, std::int64_t Base, bool &Stopped);
    TCoverLp &ScratchLp(std::size_t Index, const TCoverLp &Lp);
    bool StepFor(std::int64_t Steps);
    TAnswer Halted() const;

    int FRowCount;
    std::vector<CellSet> FColumnRows;
    std::vector<std::vector<int>> FRowsOf;  // per column, its rows
    std::vector<int> FCost;
    std::int64_t FTotalCost = 0;
    struct TCut {
        std::vector<std::pair<int, int>> Terms;
        int Needs = 0;
    };
    std::vector<TCut> FCuts;  // their rows follow the rows to cover in the relaxation
    CellSet FAllRows;
    TSearchLimits &FLimits;
    TCoverLp FRoot;
    bool FRootSolved = false;

    std::vector<signed char> FState;  // 1 taken, -1 ruled out, 0 open
    int FLimit = 0;
    std::int64_t FGiveUpAt = INT64_MAX;
    // Scratch relaxations: the two sides of a branch tried, then the
    // taken side of each level (Depth) of the search (a deque, so that
    // those in use stay where they are as it grows).
    static constexpr std::size_t TakingTrial = 0, LeavingTrial = 1, FirstChild = 2;
    std::deque<TCoverLp> FScratch;
    std::vector<int> FTrail;          // the columns ruled out by their cost, to put back
    std::vector<int> *FCover = nullptr;
    std::set<std::vector<int>> *FCovers = nullptr;  // while listing them all
    std::int64_t FCap = 0;
};

}  // namespace core
