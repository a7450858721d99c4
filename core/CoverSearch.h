#pragma once

#include "CellSet.h"
#include "CoverMemo.h"
#include "CoverSymmetry.h"

#include <atomic>
#include <compare>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

// Least-cost set cover over at most 256 rows, for the exact minimizer: the
// rows are the 1 cells, the columns the prime implicants. A cover costs its
// number of columns first, then its literals. Columns are numbered in the
// prime order; the search and its ties follow that order.
namespace core {

class TRelaxedCoverSearch;

struct TCoverCost {
    int Terms = 0;
    int Literals = 0;
    auto operator<=>(const TCoverCost &) const = default;
};

// Steps counted against a budget; Cancel may be set from another thread.
struct TSearchLimits {
    // Called on the search's thread before each step, with the steps taken
    // so far: how the owner of a search follows it (its progress, or a test
    // holding it at a step). Limits take the watch of the thread that makes
    // them, so whoever starts a search on a thread of its own can watch it
    // without the search passing the watch through.
    using TStepWatch = std::function<void(std::int64_t Steps)>;
    static inline thread_local const TStepWatch *ThreadStepWatch = nullptr;

    const std::atomic<bool> *Cancel = nullptr;
    std::atomic<std::int64_t> *SharedSteps = nullptr;  // published every 1024 steps
    const TStepWatch *OnStep = ThreadStepWatch;
    std::int64_t Budget = 0;
    std::int64_t Steps = 0;
    bool Stopped = false;

    bool Step() {
        if (Stopped)
            return false;
        if (OnStep != nullptr)
            (*OnStep)(Steps);
        if ((++Steps & 1023) == 0 && SharedSteps != nullptr)
            SharedSteps->store(Steps, std::memory_order_relaxed);
        if (Steps > Budget || (Cancel != nullptr && Cancel->load(std::memory_order_relaxed))) {
            Stopped = true;
            --Steps;  // the step not taken
        }
        return !Stopped;
    }
};

// One step of Reduce, for a person to follow: the rows and columns it took
// out before any search.
struct TCoverReduction {
    enum class TKind {
        ckTake,            // Column is the only open one left for Row: taken
        ckRowImplied,      // Row goes: every open column of row By covers it too
        ckColumnWorse,     // Column goes: column By covers all its rows left, for fewer literals
        ckColumnUnneeded,  // Column goes: it covers no row left
    };
    TKind Kind = TKind::ckTake;
    int Row = -1;
    int Column = -1;
    int By = -1;
};

class TCoverSearch {
public:
    // ColumnRows[c]: the rows column c covers; Literals[c] >= 0.
    TCoverSearch(std::vector<CellSet> ColumnRows, std::vector<int> Literals, TSearchLimits &Limits);

    // Reduces the problem of covering Need without losing any cover of least
    // cost: takes the columns every cover needs (Fixed), drops rows whose
    // cover follows from another row's and columns that are strictly worse
    // than another one, then splits the rows left into Parts that share no
    // column. Solve and Count then work on one part at a time.
    void Reduce(const CellSet &Need);
    std::vector<int> Fixed;
    std::vector<CellSet> Parts;
    // When set before Reduce, its steps are appended here in the order made.
    std::vector<TCoverReduction> *ReductionLog = nullptr;
    // The columns still open after Reduce that cover a row of Rows, ascending.
    std::vector<int> OpenColumns(const CellSet &Rows) const;

    // The least cost of a part: Best holds a cover of the part (ascending
    // columns) and BestCost its cost, improved in place; OnBetter runs after
    // each improvement of the cover or of RootBound. False when the limits
    // stopped it (Best is then the best found). RootBound: the terms no
    // cover of the part can do without, as far as proven.
    bool Solve(const CellSet &Part, std::vector<int> &Best, TCoverCost &BestCost, int &RootBound,
               const std::function<void()> &OnBetter);
    // The terms the last part solved needs at least, as bounded at its root
    // before any branching.
    int RootTermsBound() const { return FRootTermsBound; }

    // Counts the covers of a part that cost exactly Target, the least cost,
    // stopping past Cap of them (Found is then Cap + 1 at most), and gives
    // the earliest in the order of their sorted column lists as First. False
    // when stopped. With Covers, the covers are enumerated in that order and
    // listed there, at most Cap of them; where listing them in order takes
    // too long, Covers holds the first ones only (fewer than Found and Cap).
    // Witness, when given, is a cover of the part at cost Target.
    bool Count(const CellSet &Part, TCoverCost Target, std::int64_t Cap, std::vector<int> &First,
               std::int64_t &Found, std::vector<std::vector<int>> *Covers = nullptr,
               const std::vector<int> *Witness = nullptr);

    // How to find the table's symmetries (identity first), and each
    // column's term. Where a symmetry keeps a node, it maps the covers below
    // one column onto those below another, and the searches that need one
    // cover (the fewest terms, then literals, and the earliest cover's
    // questions) search only one of them (see BranchBySymmetry). They are
    // found the first time a part's search branches, as most tables never
    // need them.
    void SetSymmetries(std::function<std::vector<TCellMap>()> FindMaps, std::vector<TTerm> ColumnTerms);

    // A quick cover of a part, no redundant column: the start of Solve.
    std::vector<int> GreedyCover(const CellSet &Part, TCoverCost &CoverCost);
    TCoverCost CostOf(const std::vector<int> &Cover) const;

private:
    // What a search below the root looks for. Every mode keeps to at most
    // FTermLimit columns in all.
    enum class TMode {
        mdAnyCover,  // the first cover found ends the search
        mdFewerLiterals,  // the first cover of fewer literals than FLiteralLimit ends it
        mdCount,  // every cover of at most FLiteralLimit literals, in order
    };
    struct TBound {
        int Literals = 0;   // literals the rows left need at least
        int Terms = 0;      // columns they need at least
    };

    bool Propagate(CellSet &Uncovered, int &Literals);
    int Lagrange(const CellSet &Uncovered, int Room, int TermsLeft, bool ByLiterals, int Iterations);
    bool Tighten(CellSet &Uncovered, int &Literals, int Iterations);
    bool CutByParts(const CellSet &Uncovered, int TermsLeft, int LiteralRoom);
    bool SmallColumnsOnly(const CellSet &Rows) const;
    bool CutBySmallColumns(const CellSet &Uncovered, int TermsLeft);
    void PartsOf(const CellSet &Rows, std::vector<CellSet> &Parts) const;
    TBound Bound(const CellSet &Uncovered) const;
    const std::vector<double> &RowPrices() const;
    int FewestColumnsRow(const CellSet &Uncovered) const;
    void Include(int Column, CellSet &Uncovered, int &Literals);
    void Undo(std::size_t TrailMark, std::size_t ChosenMark);
    void ReduceRoot(CellSet &Need, bool DropEqualColumns);
    bool DropDominated(const CellSet &Need, bool DropEqualColumns, bool IgnoreLiterals, const CellSet *Gone);
    bool NeedsBranch(CellSet &Uncovered, int &Literals);
    void Descend(int Column, CellSet Uncovered, int Literals, void (TCoverSearch::*Node)(CellSet, int));
    void SolveTerms(const CellSet &Need, int FixedTerms, int FixedLiterals, std::vector<int> &Best,
                    TCoverCost &BestCost, int &RootBound, const std::function<void()> &OnBetter);
    bool RelaxationFits(const CellSet &Need) const;
    std::unique_ptr<TRelaxedCoverSearch> Relaxation(const CellSet &Need, std::vector<int> &Columns,
                                                    int TermCost = 0, int Terms = 0);
    std::vector<int> PartCover(const std::vector<int> &Columns, const std::vector<int> &Cover) const;
    bool SolveTermsByRelaxation(TRelaxedCoverSearch &Relaxed, const std::vector<int> &Columns, int FixedTerms,
                                std::vector<int> &Best, TCoverCost &BestCost, int &RootBound,
                                const std::function<void()> &OnBetter, std::int64_t GiveUpAt);
    void SolveLiterals(const CellSet &Need, int FixedTerms, int FixedLiterals, std::vector<int> &Best,
                       TCoverCost &BestCost, int &Literals);
    void SolveNode(CellSet Uncovered, int Literals);
    int LiteralRoom(int Literals) const;
    bool KnownEmpty(const CellSet &Uncovered, int Literals) const;
    void LearnEmpty(const CellSet &Uncovered, int Literals, std::int64_t StepsBefore);
    void CountNode(CellSet Uncovered, int Literals);
    void CountRowsNode(CellSet Uncovered, int Literals);
    std::int64_t LeaveOutTwins(int Column, const CellSet &Uncovered);
    void MeetBySwaps(std::vector<int> Cover);
    void MeetByLeavingOut(TCoverCost Target);
    // What FirstCover's and MeetByLeavingOut's questions change, kept by
    // EnterQuestions for LeaveQuestions.
    struct TBeforeQuestions {
        TMode Mode = TMode::mdAnyCover;
        std::int64_t Cap = 0, Found = 0, GiveWayAt = 0;
        int TermLimit = 0, LiteralLimit = 0;
        bool Thorough = false, Abandoned = false, GaveWay = false;
    };
    TBeforeQuestions EnterQuestions(TCoverCost Target);
    void LeaveQuestions(const TBeforeQuestions &Before);
    bool AskForCover(const CellSet &Uncovered, int Literals, std::vector<int> &Cover);
    void ImproveBest(const CellSet &Need, std::vector<int> &Best, TCoverCost &BestCost,
                     const std::function<void()> &OnBetter);
    bool AskByLiterals(const CellSet &Uncovered, int Literals, std::vector<int> &Cover);
    void CountBelow(int Column, std::int64_t Twins, const CellSet &Uncovered, int Literals,
                    void (TCoverSearch::*Node)(CellSet, int));
    std::vector<int> FirstCover(const CellSet &Part, TCoverCost Target, std::vector<int> Witness);
    bool CountByRelaxation(const CellSet &Part, TCoverCost Target, std::vector<int> &First);
    bool QuestionCut(const CellSet &Uncovered, int Literals);
    std::vector<int> BranchColumns(const CellSet &Uncovered, int BranchRow) const;
    bool TableSymmetric();
    int ImageColumn(const TCellMap &Map, int Column) const;
    bool PartSymmetries(const CellSet &Need);
    int PartImage(std::size_t Symmetry, std::size_t Place) const;
    std::vector<int> NodeSymmetries(const CellSet &Uncovered, const std::vector<int> &Candidates);
    void BranchBySymmetry(const CellSet &Uncovered, int Literals);
    void Scan(const CellSet &Uncovered, int Literals, int TermsLeft);
    bool Take(int First, int Second, int Literals);

    std::vector<CellSet> FRows;
    std::vector<int> FCost;  // literals
    std::vector<std::vector<int>> FColumnsOf;  // per row, ascending
    TSearchLimits &FLimits;

    // The search state: 0 open, 1 taken, -1 ruled out; changes go on the
    // trail and are undone on the way back.
    std::vector<signed char> FState;
    std::vector<int> FTrail;
    std::vector<int> FChosen;
    // The rows left when the dominance check last ran on the way to the
    // node searched, and the mode it ran in. A whole pass leaves no column
    // worse than another open one; below it, where columns only close and
    // rows only go, only a column that covered one of the rows gone since
    // can have become worse. Each node puts back the one it met.
    struct TSettled {
        CellSet Rows;
        TMode Mode = TMode::mdAnyCover;
        bool Valid = false;
    };
    TSettled FSettled;
    // What the searches of the part being solved have shown to have no
    // cover within their room; see SolveNode.
    TCoverMemo FMemo;

    // The Lagrangian bounds' multipliers, one per row for each of the two
    // measures (terms, literals), kept from node to node as a warm start,
    // and their scratch.
    std::vector<double> FUTerms, FULiterals;
    // The multipliers as a search of one level started, to start it again
    // from (see SolveTerms): the rows' for each measure, and the pool's cuts'.
    struct TMultipliers {
        std::vector<double> Terms, Literals, Cuts;
    };
    TMultipliers Multipliers() const;
    void Restore(const TMultipliers &Saved);
    std::vector<int> FOpen, FStart, FForced;
    std::vector<char> FPicked;
    std::vector<std::uint8_t> FFlat;  // local row numbers
    std::vector<double> FColumnCost, FReduced, FSelected;  // per open column
    std::vector<std::int64_t> FSelectedUnits;
    std::vector<std::int64_t> FReducedUnits;  // per open column, in the bound's exact units
    // Cuts the bound by terms also prices (see HalfCuts.h): sets of rows, each
    // with the columns it flips, and the multipliers for each measure; per
    // open column, the cuts it has a share in.
    struct TPoolCut {
        CellSet Rows;
        std::vector<int> Flipped;  // ascending
        double UTerms = 0;  // its multiplier, kept from node to node
    };
    struct TSetEntry {
        int Set;    // among the cuts that bound at the node
        int Times;  // the column's coefficient in it
    };
    std::vector<TPoolCut> FCuts;
    std::vector<int> FSetStart;  // per open column, where its entries start
    std::vector<TSetEntry> FSetEntry;
    // Scratch for gathering them: CutHere's terms, the entries by open
    // column in the order found, and each column's next place.
    std::vector<std::pair<int, int>> FCutTerms;
    std::vector<std::pair<int, TSetEntry>> FCutFound;
    std::vector<int> FCutNext;
    bool CutHere(const TPoolCut &Cut, const CellSet &Uncovered, const std::vector<int> &Open,
                 std::vector<std::pair<int, int>> &Terms, int &Needs) const;
    // Relaxed: the relaxation's value at the root with the pool's cuts, as
    // they are kept, when solved.
    void AddCuts(const CellSet &Need, int TermsLeft, int &RootBound, int FixedTerms, double &Relaxed);

    TMode FMode = TMode::mdAnyCover;
    int FTermLimit = 0, FLiteralLimit = 0;
    bool FFoundAny = false;
    std::vector<int> *FBest = nullptr;
    TCoverCost *FBestCost = nullptr;
    const std::function<void()> *FOnBetter = nullptr;
    std::int64_t FCap = 0, FFound = 0;
    std::int64_t FTwins = 1;  // the covers each one found below stands for
    std::vector<int> *FFirst = nullptr;
    std::vector<std::vector<int>> *FCovers = nullptr;  // Count's list, when asked for
    std::vector<TCoverReduction> *FLog = nullptr;      // Reduce's steps, while it runs
    int FRootTermsBound = 0;
    // How the part being solved is searched: the quick way, or, once that
    // has run past its steps (FAbandoned, and the search unwinds), the
    // thorough way. Its Count then goes the thorough way too. Only Solve's
    // own quick search gives up (FEscalating); FirstCover's never does.
    bool FThorough = false, FAbandoned = false, FEscalating = false;
    // The count by rows, once it has run long, bounds its nodes as the
    // thorough way does, giving up early far from a cut.
    bool FCountExitsEarly = false;
    // The distinct covers of the part being counted met so far, past the
    // cap at most, and what they are made of: the part and its open
    // columns. Where the covers are met far apart (see Count), each one met
    // comes with those that single swaps reach from it (FMeetingBySwaps).
    // The columns the count has proven to be in every cover at the target.
    std::set<std::vector<int>> FMet;
    CellSet FCountPart;
    std::vector<int> FCountOpen;
    // Whether the covers met bring their images under the table's
    // symmetries (see MeetBySwaps), and which columns are open at the
    // count's own state, by number.
    bool FCountImages = false;
    std::vector<char> FCountIsOpen;
    bool FMeetingBySwaps = false;
    std::vector<int> FInEveryCover;
    bool FBoundingPart = false;  // CutByParts' bounds run, which give up early
    // Whether the nodes bound the terms by small columns too: in the search
    // for the fewest terms only, where a term short is what keeps it long.
    bool FSmallColumnsBound = false;
    std::vector<CellSet> FAdjacentRows, FTriples;  // CutBySmallColumns' scratch
    std::vector<CellSet> FNodeParts;  // CutByParts' scratch: a node's parts
    std::vector<TBound> FPartBounds;  // and their bounds
    std::vector<int> FGreedyRowsLeft, FGreedyColumns;  // GreedyCover's scratch
    std::vector<CellSet> FGreedyBefore;
    // The table's symmetries, once found, and the columns' terms
    // (SetSymmetries); the column of each term, as Mask * 256 + Value.
    std::function<std::vector<TCellMap>()> FFindSymmetries;
    std::vector<TCellMap> FSymmetries;
    std::vector<TTerm> FColumnTerms;
    std::vector<int> FColumnOfTerm;
    // While a part is solved or its earliest cover sought: the symmetries
    // that keep the part, each with its map of the part's columns
    // (FPartColumns, flat, by their place there), and for each branching
    // node on the path the ones that keep that node. The symmetries that
    // keep anything make a group, so each node's form one too.
    bool FSymmetricBranching = false;
    std::vector<const TCellMap *> FPartSymmetries;
    std::vector<int> FPartColumns, FPlaceInPart;
    std::vector<std::uint16_t> FPartColumnMaps;  // empty where they take too much room
    std::vector<int> FNodeColumns;  // NodeSymmetries' scratch
    std::vector<int> FColumnSlot;   // BranchBySymmetry's
    std::vector<std::vector<int>> FNodeGroups;
    std::int64_t FPartStart = 0;  // the steps when the part's search began
    std::int64_t FCountUntil = 0;  // the steps where the count in order, or by rows, gives way
    std::vector<CellSet> FThoroughParts;  // the parts solved the thorough way
    // Searching by literals downwards: each cover found lowers the limit,
    // and one at the root's bound ends the search.
    bool FDescending = false;
    int FRootLiteralBound = 0;
    // The thorough way's literals branch on rows once taking or leaving
    // columns in turn has run past FTakeOrLeaveUntil.
    bool FLiteralsByRows = false;
    // The thorough way's terms and literals give way to the search by the
    // relaxation once the steps pass this (0: they do not), and say so.
    std::int64_t FGiveWayAt = 0;
    bool FGaveWay = false;
    std::int64_t FTakeOrLeaveUntil = 0;
    void Log(TCoverReduction::TKind Kind, int Row, int Column, int By);
};

}  // namespace core
