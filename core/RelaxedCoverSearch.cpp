#include "RelaxedCoverSearch.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace core {

namespace {

// The bound is summed in whole units of 1/BoundScale, each dual rounded
// down to one (any multipliers >= 0 bound a cover from below) and held
// within MaxMultiplier, so that its sums stay exact and far inside 64 bits.
constexpr std::int64_t BoundScale = std::int64_t{1} << 20;
constexpr double MaxMultiplier = 1 << 16;
// The pivots the root's relaxation may take per row, and each node's: a
// node adds one row to its parent's solved relaxation, which most nodes
// settle in a few pivots. A relaxation stopped short still has feasible
// duals, so its bound holds; it is only weaker.
constexpr int RootPivotsPerRow = 20;
constexpr int NodePivotsPerRow = 2;
constexpr int NodePivotsMore = 16;
// The pivots solved between two looks at the limits: on the largest
// relaxation solved, a few milliseconds.
constexpr int PivotsPerRun = 16;
// The columns tried both ways before branching, the most nearly half
// taken first. On the tables tried every node had fewer half-taken
// columns than this; ten were too few for some.
constexpr int MostTried = 32;
// Below this much of a column the relaxation counts as leaving it out, and
// above one less as taking it.
constexpr double Whole = 1e-6;

std::vector<std::vector<int>> RowLists(const std::vector<CellSet> &ColumnRows) {
    std::vector<std::vector<int>> lists;
    for (const CellSet &rows : ColumnRows) {
        lists.emplace_back();
        ForEachRow(rows, [&](int row) { lists.back().push_back(row); });
    }
    return lists;
}

}  // namespace

TRelaxedCoverSearch::TRelaxedCoverSearch(int Rows, std::vector<CellSet> ColumnRows, TSearchLimits &Limits,
                                         std::vector<int> Cost)
    : FRowCount(Rows), FColumnRows(std::move(ColumnRows)), FRowsOf(RowLists(FColumnRows)),
      FCost(Cost.empty() ? std::vector<int>(FColumnRows.size(), 1) : std::move(Cost)), FLimits(Limits),
      FRoot(Rows, FRowsOf, std::vector<double>(FCost.begin(), FCost.end())), FState(FColumnRows.size(), 0) {
    for (int row = 0; row < Rows; ++row)
        FAllRows.Add(row);
    for (const int cost : FCost)
        FTotalCost += cost;
}

// Lp copied into the scratch relaxation Index, whose storage is kept
// from one use to the next: a relaxation of a large core is a block of
// hundreds of kilobytes, and allocating one for every branch tried cost
// more than its pivots.
TCoverLp &TRelaxedCoverSearch::ScratchLp(std::size_t Index, const TCoverLp &Lp) {
    while (FScratch.size() <= Index)
        FScratch.push_back(Lp);
    FScratch[Index] = Lp;
    return FScratch[Index];
}

bool TRelaxedCoverSearch::StepFor(std::int64_t Steps) {
    for (std::int64_t i = 0; i < Steps; ++i) {
        if (!FLimits.Step())
            return false;
    }
    return !FLimits.Stopped && FLimits.Steps <= FGiveUpAt;
}

TRelaxedCoverSearch::TAnswer TRelaxedCoverSearch::Halted() const {
    return FLimits.Stopped ? TAnswer::anStopped : TAnswer::anGaveUp;
}

// Solves Lp within MostPivots, a step for each pivot, in short runs so
// that a cancel is seen between them; false when halted.
bool TRelaxedCoverSearch::SolveCounted(TCoverLp &Lp, int MostPivots) {
    for (int left = MostPivots; left > 0; left -= PivotsPerRun) {
        const int run = std::min(left, PivotsPerRun);
        const std::int64_t before = Lp.PivotsTaken();
        const bool solved = Lp.Solve(run);
        const std::int64_t pivots = Lp.PivotsTaken() - before;
        if (!StepFor(pivots))
            return false;
        if (solved || pivots < run)
            return true;  // solved, or no column can come in
    }
    return true;
}

void TRelaxedCoverSearch::AddCut(std::vector<std::pair<int, int>> Terms, int Needs) {
    FRoot.AddRow(Terms, Needs);
    FCuts.push_back({std::move(Terms), Needs});
}

bool TRelaxedCoverSearch::SolveRoot() {
    if (!FRootSolved) {
        FRootSolved = true;
        FGiveUpAt = INT64_MAX;  // the root is solved whole, whatever steps a level was given
        if (!SolveCounted(FRoot, RootPivotsPerRow * FRowCount))
            return false;
    }
    return !FLimits.Stopped;
}

TRelaxedCoverSearch::TAnswer TRelaxedCoverSearch::CoverWithin(int Limit, std::vector<int> &Cover,
                                                               std::int64_t GiveUpAt) {
    if (!SolveRoot())
        return TAnswer::anStopped;
    FGiveUpAt = GiveUpAt;
    FLimit = Limit;
    FCover = &Cover;
    FCovers = nullptr;
    TCoverLp lp = FRoot;
    return Node(lp, 0, 0);
}

TRelaxedCoverSearch::TAnswer TRelaxedCoverSearch::CoversWithin(int Limit, std::int64_t Cap,
                                                                std::vector<std::vector<int>> &Covers,
                                                                std::int64_t GiveUpAt) {
    if (!SolveRoot())
        return TAnswer::anStopped;
    FGiveUpAt = GiveUpAt;
    FLimit = Limit;
    FCap = Cap;
    std::set<std::vector<int>> found;
    FCovers = &found;
    TCoverLp lp = FRoot;
    const TAnswer answer = Node(lp, 0, 0);
    FCovers = nullptr;
    Covers.assign(found.begin(), found.end());
    return answer == TAnswer::anNone && !found.empty() ? TAnswer::anFound : answer;
}

// The bound by the relaxation's duals. The rows the taken columns leave
// uncovered fall apart into parts that no open column spans, and each part
// needs at least its rows' prices, less what each open column of it costs
// under them where that is negative, and at least one column: the columns
// taken, and each part's bound rounded up, bound the cover. A cut still
// needing something of the open columns adds its price times that need,
// and joins the parts into one.
void TRelaxedCoverSearch::Bound(const TCoverLp &Lp, TNodeBound &Out) const {
    const std::vector<double> duals = Lp.Duals();
    CellSet covered;
    int taken = 0;
    for (std::size_t c = 0; c < FColumnRows.size(); ++c) {
        if (FState[c] == 1) {
            covered |= FColumnRows[c];
            taken += FCost[c];
        }
    }
    const CellSet left = FAllRows & ~covered;
    std::int64_t price[256] = {};
    int part[256];
    for (int row = 0; row < FRowCount; ++row)
        part[row] = row;
    auto partOf = [&](int row) {
        while (part[row] != row)
            row = part[row] = part[part[row]];
        return row;
    };
    auto unitsOf = [](double dual) {
        return static_cast<std::int64_t>(std::floor(std::min(dual, MaxMultiplier) * BoundScale));
    };
    ForEachRow(left, [&](int row) { price[row] = unitsOf(duals[row]); });
    // A cut is priced only where it still needs something of the open
    // columns; the columns it prices then tie the rows into one part.
    std::vector<std::int64_t> &cutShare = Out.CutShare;
    cutShare.assign(FColumnRows.size(), 0);
    std::int64_t cutUnits = 0;
    for (std::size_t k = 0; k < FCuts.size() && !left.Empty(); ++k) {
        int needs = FCuts[k].Needs;
        for (const auto &[c, times] : FCuts[k].Terms)
            needs -= FState[c] == 1 ? times : 0;
        const std::int64_t units = unitsOf(duals[FRowCount + k]);
        if (needs <= 0 || units <= 0)
            continue;
        cutUnits += units * needs;
        for (const auto &[c, times] : FCuts[k].Terms)
            cutShare[c] += units * times;
    }
    std::vector<std::int64_t> &reduced = Out.Reduced;
    reduced.assign(FColumnRows.size(), 0);
    for (std::size_t c = 0; c < FColumnRows.size(); ++c) {
        if (FState[c] != 0)
            continue;
        std::int64_t cost = FCost[c] * BoundScale - cutShare[c];
        int first = -1;
        for (const int row : FRowsOf[c]) {
            if (!left.Has(row))
                continue;
            cost -= price[row];
            if (first < 0)
                first = partOf(row);
            else
                part[partOf(row)] = first = partOf(first);
        }
        reduced[c] = first < 0 && cutShare[c] == 0 ? 0 : cost;
    }
    const int anyRow = LowestRow(left);
    if (cutUnits > 0)
        ForEachRow(left, [&](int row) { part[partOf(row)] = partOf(anyRow); });
    std::int64_t units[256] = {};
    ForEachRow(left, [&](int row) { units[partOf(row)] += price[row]; });
    if (cutUnits > 0)
        units[partOf(anyRow)] += cutUnits;
    std::vector<int> &partOfColumn = Out.PartOfColumn;
    partOfColumn.assign(FColumnRows.size(), -1);
    for (std::size_t c = 0; c < FColumnRows.size(); ++c) {
        const CellSet rows = FColumnRows[c] & left;
        if (FState[c] != 0 || (rows.Empty() && cutShare[c] == 0))
            continue;
        partOfColumn[c] = partOf(rows.Empty() ? anyRow : LowestRow(rows));
        units[partOfColumn[c]] += std::min<std::int64_t>(0, reduced[c]);
    }
    // Rounded up, at least one, and held within the rows so that it fits
    // an int (fewer is still a bound).
    auto whole = [&](std::int64_t partUnits) {
        return static_cast<int>(std::clamp<std::int64_t>((partUnits + BoundScale - 1) / BoundScale, 1, FTotalCost));
    };
    Out.Whole = taken;
    Out.Units = static_cast<std::int64_t>(taken) * BoundScale;
    ForEachRow(left, [&](int row) {
        if (partOf(row) == row) {
            Out.Whole += whole(units[row]);
            Out.Units += units[row];
        }
    });
    // Were an open column of positive cost taken, its part would need that
    // much more.
    Out.Lifted.assign(FColumnRows.size(), Out.Whole);
    for (std::size_t c = 0; c < FColumnRows.size(); ++c) {
        const int p = partOfColumn[c];
        if (p >= 0 && reduced[c] > 0)
            Out.Lifted[c] += whole(units[p] + reduced[c]) - whole(units[p]);
    }
}

// Solves the relaxation as it stands, within a node's pivots, and bounds
// it; each pivot is a step.
bool TRelaxedCoverSearch::SolveAndBound(TCoverLp &Lp, TNodeBound &Out) {
    if (!SolveCounted(Lp, NodePivotsPerRow * FRowCount + NodePivotsMore))
        return false;
    Bound(Lp, Out);
    return true;
}

// The column to branch on: of the open columns the relaxation takes a
// part of, the one whose sides, taken and ruled out, lift the node's bound
// (Base, in units) the most by the product of their gains (strong
// branching; the relaxation's own choice, the column most nearly half
// taken, makes trees hundreds of times larger on the tables this search is
// for). The product weighs both sides: ranked by the worse side's bound
// alone, the relaxation settled nothing in 60,000 steps on two symmetric
// tables that it now settles in about 2,000, and took 56,000 steps for a
// level of a threshold table that now takes 5,000. A side bounded past
// the limit ends the choice: only the other is searched. -1 when the
// relaxation takes no part of a column.
int TRelaxedCoverSearch::StrongBranch(const TCoverLp &Lp, const std::vector<double> &X, std::int64_t Base,
                                      bool &Stopped) {
    std::vector<std::pair<double, int>> halves;
    for (std::size_t c = 0; c < FColumnRows.size(); ++c) {
        const double share = std::min(X[c], 1 - X[c]);
        if (FState[c] == 0 && share > Whole)
            halves.emplace_back(-share, static_cast<int>(c));
    }
    std::sort(halves.begin(), halves.end());
    if (halves.size() > MostTried)
        halves.resize(MostTried);
    // A side that lifts nothing still counts a unit, so that the other
    // side's gain tells such columns apart; the product is taken in
    // floating point, as a side that leaves a row no column can cost far
    // more than any cover.
    auto gain = [Base](const TNodeBound &Side) {
        return static_cast<double>(std::max<std::int64_t>(Side.Units - Base, 1));
    };
    int branch = -1;
    double best = 0;
    TNodeBound taken, left;
    for (const auto &[share, c] : halves) {
        TCoverLp &taking = ScratchLp(TakingTrial, Lp);
        taking.AddRow({{c, 1}}, 1);
        FState[c] = 1;
        const bool solved = SolveAndBound(taking, taken);
        TCoverLp &leaving = ScratchLp(LeavingTrial, Lp);
        leaving.RuleOut(c);
        FState[c] = -1;
        const bool solvedToo = solved && SolveAndBound(leaving, left);
        FState[c] = 0;
        if (!solvedToo) {
            Stopped = true;
            return -1;
        }
        if (taken.Whole > FLimit || left.Whole > FLimit)
            return c;
        const double score = gain(taken) * gain(left);
        if (branch < 0 || score > best) {
            branch = c;
            best = score;
        }
    }
    return branch;
}

TRelaxedCoverSearch::TAnswer TRelaxedCoverSearch::Node(TCoverLp &Lp, int Taken, std::size_t Depth) {
    // Taken: what the columns taken cost; Depth: the columns taken.
    if (!StepFor(1))
        return Halted();
    if (Taken > FLimit)
        return TAnswer::anNone;
    // Every row needs a column not ruled out.
    CellSet reachable;
    for (std::size_t c = 0; c < FColumnRows.size(); ++c) {
        if (FState[c] >= 0)
            reachable |= FColumnRows[c];
    }
    if (reachable != FAllRows)
        return TAnswer::anNone;
    TNodeBound bound;
    if (!SolveAndBound(Lp, bound))
        return Halted();
    if (bound.Whole > FLimit)
        return TAnswer::anNone;

    // An open column whose taking would lift the bound past the limit is
    // ruled out below; where the relaxation leaves it out already, its
    // solution stays as it is.
    const std::size_t mark = FTrail.size();
    auto putBack = [&] {
        for (std::size_t i = mark; i < FTrail.size(); ++i)
            FState[FTrail[i]] = 0;
        FTrail.resize(mark);
    };
    for (std::size_t c = 0; c < FColumnRows.size(); ++c) {
        const int column = static_cast<int>(c);
        if (FState[c] == 0 && bound.Lifted[c] > FLimit && !Lp.IsBasic(column)) {
            FState[c] = -1;
            FTrail.push_back(column);
            Lp.RuleOut(column);
        }
    }

    const std::vector<double> x = Lp.Primal();
    bool stopped = false;
    int branch = StrongBranch(Lp, x, bound.Units, stopped);
    if (stopped) {
        putBack();
        return Halted();
    }
    if (branch < 0) {
        // The relaxation takes whole columns: a cover, unless it stopped
        // short or takes too many. Then a row it leaves uncovered, or else
        // a column it takes, is branched on.
        CellSet covered;
        std::vector<int> cover;
        int cost = 0;
        for (std::size_t c = 0; c < FColumnRows.size(); ++c) {
            if (FState[c] == 1 || (FState[c] == 0 && x[c] >= 1 - Whole)) {
                covered |= FColumnRows[c];
                cover.push_back(static_cast<int>(c));
                cost += FCost[c];
            }
        }
        if (covered == FAllRows && cost <= FLimit) {
            if (FCovers == nullptr) {
                *FCover = std::move(cover);
                putBack();
                return TAnswer::anFound;
            }
            // Listing them all: past the cap that is enough. Every other
            // cover below within the limit, the least cost, leaves out one
            // of this one's open columns (with all of them it would cost
            // more), so branching on one of those meets the rest.
            FCovers->insert(std::move(cover));
            if (static_cast<std::int64_t>(FCovers->size()) > FCap) {
                putBack();
                return TAnswer::anFound;
            }
        }
        const int row = LowestRow(FAllRows & ~covered);
        for (std::size_t c = 0; c < FColumnRows.size() && branch < 0; ++c) {
            const bool helps = row >= 0 ? FColumnRows[c].Has(row) : x[c] >= 1 - Whole;
            if (FState[c] == 0 && helps)
                branch = static_cast<int>(c);
        }
        if (branch < 0) {
            putBack();
            return TAnswer::anNone;  // no open column is left to take
        }
    }

    TAnswer answer;
    {
        TCoverLp &taking = ScratchLp(FirstChild + Depth, Lp);
        taking.AddRow({{branch, 1}}, 1);
        FState[branch] = 1;
        answer = Node(taking, Taken + FCost[branch], Depth + 1);
        FState[branch] = 0;
    }
    if (answer == TAnswer::anNone) {
        FState[branch] = -1;
        Lp.RuleOut(branch);
        answer = Node(Lp, Taken, Depth);
        FState[branch] = 0;
    }
    putBack();
    return answer;
}

}  // namespace core
