#include "CoverSearch.h"

#include "CoverImprovement.h"
#include "CoverLp.h"
#include "HalfCuts.h"
#include "RelaxedCoverSearch.h"
#include "SmallSetCover.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <set>

namespace core {

namespace {

constexpr int LagrangeSteps = 12;  // subgradient steps per search node
// And per node of a count: there every node that no cover of the least cost
// lies below must be cut for itself, and on tables with few covers and a
// small core twelve steps left the bound short at most of them (counts of
// 55,000 to 117,000 steps, where sixteen take 300 to 1,400).
constexpr int CountLagrangeSteps = 16;
constexpr int RootLagrangeSteps = 400;
// A part whose search runs past EscalateSteps is searched again from its
// root the thorough way (see Solve), keeping the cover and the bound it
// has. Every random table and the hard ones tried need fewer steps.
constexpr std::int64_t EscalateSteps = 3000;
// The thorough way's root bound: subgradient steps until the bound settles
// for good, not only for a while. On the tables that need it the quick root
// run stops half a term short.
constexpr int ThoroughRootSteps = 3000;
// The count in order gives way after this many steps (see Count). Every
// count of the random and hard tables tried takes fewer, and so do those
// of the long tables with few minimal covers (up to 5,500).
constexpr std::int64_t OrderedCountSteps = 6000;
// Listing the covers in order can walk far longer between two of them than
// the least cost took to prove; past these steps the list keeps what it has
// (the first covers in order) and the count goes on the quick way.
constexpr std::int64_t ListedCountSteps = 200000;
// Counting as the search branches, past these steps, starts again with the
// nodes' bounds giving up early (see Count).
constexpr std::int64_t RowsCountSteps = 10000;
// The thorough way's terms and the search by the relaxation take turns,
// the first this long (see SolveTerms). On every table tried but the
// slowest few, the terms are settled within it.
constexpr std::int64_t RelaxedTurnSteps = 20000;
// After this many turns of the relaxation that settle no level, it takes
// no more. On near-symmetric tables whose relaxation never settles a
// level, its turns took as many steps as the Lagrangian search's, which
// started its level again at each turn: one table's 3.5 million steps
// were 1 million of the last turn that proved it. Four such tables are
// proven 2.2 to 3.7 times as fast so. No table of the adversarial file
// has an idle turn since the relaxation branches on both sides' gains
// (before that, one settled its terms in its third turn). The literals'
// turns stop so too: three tables of the families whose literals' six
// turns settled nothing took 2.6 to 3.4 times as many steps as now.
constexpr int MostIdleRelaxedTurns = 2;
// A question of the earliest cover's, by literals, takes turns with the
// relaxation's search, the first this long (see AskByLiterals).
constexpr std::int64_t QuestionTurnSteps = 3000;
// The rounds of local search that improve the best cover of a part the
// turns did not settle at once, each a step: on a near-symmetric table,
// 1,000 rounds took its core's greedy cover of 21 terms to 18, and 5,000
// to 16, in 60 ms.
constexpr int ImproveRounds = 5000;
// The count by the relaxation gives up after this many steps, for the
// count as the search branches (see Count).
constexpr std::int64_t RelaxedCountSteps = 15000;
// The thorough way's literals take or leave each column in turn, and where
// that runs past these steps, branch on rows instead (see SolveLiterals).
constexpr std::int64_t TakeOrLeaveSteps = 10000;
constexpr int ThoroughPatience = 20;
constexpr double ThoroughLeastStep = 1.0 / 1024;
// And at its nodes: a bound that after EarlyExitSteps steps is still more
// than EarlyExitGap below cutting the node will not cut it in the steps left.
constexpr int EarlyExitSteps = 3;
constexpr double EarlyExitGap = 3.0;
constexpr int CountRootLagrangeSteps = 30;
// The subgradient steps of each part's bound where a node's rows fall
// apart (see CutByParts); like the thorough way's node bounds, these give
// up early far from a cut.
constexpr int PartLagrangeSteps = 31;
// The most memory a part's symmetries' maps of its columns may take; a part
// whose take more maps each column as it needs to (see PartImage).
constexpr std::size_t MostSymmetryBytes = std::size_t{64} << 20;
// The most matchings a node's bound by small columns may take: its first
// bound proves most of what it proves, and more cost more than the nodes
// they cut (with 16 the adversarial table 0 took 0.3 s where it takes 0.2).
constexpr int SmallCoverWork = 4;
// The cuts (see HalfCuts.h) the pool holds at most; the rounds that look
// for them at a stalled root, and the cuts each round adds at most; the
// pivots the relaxation may take per row, to start with and in each round;
// how far a cut must be broken to be taken; and what the relaxation must
// gain, short of a whole term, for the cuts to stay (see AddCuts).
constexpr int MaxCuts = 96;
constexpr int CutRounds = 20;
constexpr int CutsPerRound = 24;
constexpr int CutFirstPivots = 3;
constexpr int CutRoundPivots = 1;
constexpr int CutFlatRounds = 3;
constexpr double CutLeastShortfall = 0.01;
constexpr double CutsLeastGain = 0.25;
// The largest relaxation solved, in tableau entries (rows times columns and
// rows): twice that of the largest core tried, where the pivots allowed
// (three a row) take about a tenth of a second at most.
constexpr std::int64_t CutLargestRelaxation = 250000;
constexpr int Infeasible = 1 << 29;  // a bound above every cover's cost
constexpr int MaxTightenRounds = 3;  // bounds per node while they take or rule out columns
constexpr int ScanTerms = 2;  // this few terms left: try the columns, no bound
// The bound the search acts on is summed in whole units of 1/BoundScale:
// each multiplier rounded down to such a unit is still a multiplier (any
// u >= 0 gives a lower bound), and sums of whole numbers are exact, so no
// rounding can lift a bound past a cover that exists. Multipliers stay
// within MaxMultiplier, which keeps those sums far inside 64 bits. A node
// that no cover of its limits lies below has an unbounded bound, and its
// multipliers grow step by step; the cap keeps them from reaching the nodes
// after it as a warm start that would make their bounds useless.
constexpr std::int64_t BoundScale = std::int64_t{1} << 20;
constexpr double MaxMultiplier = 1 << 16;

// The least whole number not below a bound computed in floating point,
// held within +-Infeasible: a bound can be unbounded (a column no other can
// stand in for when every open one must be taken), and a double that large
// has no int.
int WholeAbove(double bound) {
    return static_cast<int>(std::clamp(std::ceil(bound - 1e-6), double{-Infeasible}, double{Infeasible}));
}

// The least whole number not below Units / BoundScale, held as above.
int WholeAbove(std::int64_t units) {
    const std::int64_t whole = units >= 0 ? (units + BoundScale - 1) / BoundScale : -(-units / BoundScale);
    return static_cast<int>(std::clamp<std::int64_t>(whole, -Infeasible, Infeasible));
}

// Moves the values of [First, Last) for which Goes holds to its front, in
// no particular order, and returns the end of them. Without a branch on
// the values: each value is swapped with the first one not moved, which
// keeps the values not moved behind those moved. The comparisons of
// reduced costs are as good as random, and a branch on each would be
// mispredicted half the time.
template <typename T, typename Goes>
T *MoveToFront(T *First, T *Last, Goes goes) {
    T *kept = First;
    for (T *at = First; at < Last; ++at) {
        const T value = *at;
        *at = *kept;
        *kept = value;
        kept += goes(value) ? 1 : 0;
    }
    return kept;
}

// The K-th least (from 0) of the Count values, which it reorders so that
// it stands at K, those before it no greater and those after it no less.
template <typename T>
T KthLeast(T *Values, int Count, int K) {
    T *first = Values, *last = Values + Count, *kth = Values + K;
    for (;;) {
        if (last - first <= 2) {
            if (last - first == 2 && first[1] < first[0])
                std::swap(first[0], first[1]);
            return *kth;  // and those after it are no less
        }
        const T a = *first, b = first[(last - first) / 2], c = last[-1];
        const T pivot = std::max(std::min(a, b), std::min(std::max(a, b), c));  // the median of three
        T *less = MoveToFront(first, last, [pivot](T v) { return v < pivot; });
        if (kth < less) {
            last = less;
            continue;
        }
        T *equal = MoveToFront(less, last, [pivot](T v) { return v == pivot; });
        if (kth < equal)
            return pivot;
        first = equal;
    }
}


}  // namespace

TCoverSearch::TCoverSearch(std::vector<CellSet> ColumnRows, std::vector<int> Literals, TSearchLimits &Limits)
    : FRows(std::move(ColumnRows)), FCost(std::move(Literals)), FColumnsOf(256), FLimits(Limits),
      FState(FRows.size(), 0), FUTerms(256, -1.0), FULiterals(256, -1.0) {
    for (int c = 0; c < static_cast<int>(FRows.size()); ++c)
        ForEachRow(FRows[c], [&](int row) { FColumnsOf[row].push_back(c); });
    FMemo.Reset(static_cast<int>(FRows.size()));
}

void TCoverSearch::Include(int Column, CellSet &Uncovered, int &Literals) {
    FState[Column] = 1;
    FTrail.push_back(Column);
    FChosen.push_back(Column);
    Uncovered &= ~FRows[Column];
    Literals += FCost[Column];
}

void TCoverSearch::Undo(std::size_t TrailMark, std::size_t ChosenMark) {
    while (FTrail.size() > TrailMark) {
        FState[FTrail.back()] = 0;
        FTrail.pop_back();
    }
    FChosen.resize(ChosenMark);
}

// Takes every column that is the last one open for some row. False when a
// row has none left: no cover below this point.
bool TCoverSearch::Propagate(CellSet &Uncovered, int &Literals) {
    for (bool changed = true; changed;) {
        changed = false;
        bool dead = false;
        ForEachRow(Uncovered, [&](int row) {
            if (dead || !Uncovered.Has(row))
                return;
            int open = 0, last = -1;
            for (const int c : FColumnsOf[row]) {
                if (FState[c] == 0) {
                    ++open;
                    last = c;
                    if (open > 1)
                        break;
                }
            }
            if (open == 0) {
                dead = true;
            } else if (open == 1) {
                Log(TCoverReduction::TKind::ckTake, row, last, -1);
                Include(last, Uncovered, Literals);
                changed = true;
            }
        });
        if (dead)
            return false;
    }
    return true;
}

// Rows no open column covers two of each need a column of their own: their
// cheapest columns add up to a lower bound on literals. Rows with the fewest columns go
// first, as they block the fewest others.
TCoverSearch::TBound TCoverSearch::Bound(const CellSet &Uncovered) const {
    int rows[256], open[256], cheapest[256], count = 0;
    ForEachRow(Uncovered, [&](int row) {
        int n = 0, low = 1 << 30;
        for (const int c : FColumnsOf[row]) {
            if (FState[c] == 0) {
                ++n;
                low = std::min(low, FCost[c]);
            }
        }
        rows[count] = row;
        open[row] = n;
        cheapest[row] = low;
        ++count;
    });
    // Counting sort by open columns, rows ascending within a count.
    int sorted[256], start[258] = {};
    for (int i = 0; i < count; ++i)
        ++start[std::min(open[rows[i]], 256) + 1];
    for (int k = 1; k < 258; ++k)
        start[k] += start[k - 1];
    for (int i = 0; i < count; ++i)
        sorted[start[std::min(open[rows[i]], 256)]++] = rows[i];
    std::copy(sorted, sorted + count, rows);
    TBound bound;
    CellSet blocked;
    for (int i = 0; i < count; ++i) {
        const int row = rows[i];
        if (blocked.Has(row))
            continue;
        bound.Literals += cheapest[row];
        ++bound.Terms;
        for (const int c : FColumnsOf[row]) {
            if (FState[c] == 0)
                blocked |= FRows[c];
        }
    }
    return bound;
}

// The multipliers of the measure the search bounds by in its mode, as the
// last bound left them.
const std::vector<double> &TCoverSearch::RowPrices() const {
    return FMode == TMode::mdAnyCover ? FUTerms : FULiterals;
}

// The row to branch on: of the rows with the fewest open columns, the one
// the Lagrangian bound prices lowest (on the tables tried its subtrees are
// the smallest), the first of them on a tie.
int TCoverSearch::FewestColumnsRow(const CellSet &Uncovered) const {
    const std::vector<double> &price = RowPrices();
    int best = -1, bestOpen = 0;
    ForEachRow(Uncovered, [&](int row) {
        int open = 0;
        for (const int c : FColumnsOf[row])
            open += FState[c] == 0;
        if (best < 0 || open < bestOpen || (open == bestOpen && price[row] < price[best])) {
            best = row;
            bestOpen = open;
        }
    });
    return best;
}

// A cut of the pool as it stands at a node: its rows left, and of its
// flipped columns those open that meet them oddly (see HalfCuts.h).
// Terms: per column of Open that the cut counts, its place there and how
// many times; Needs: the right side. False when the cut says nothing here.
bool TCoverSearch::CutHere(const TPoolCut &Cut, const CellSet &Uncovered, const std::vector<int> &Open,
                           std::vector<std::pair<int, int>> &Terms, int &Needs) const {
    const CellSet left = Cut.Rows & Uncovered;
    const int size = RowsIn(left);
    if (size < 3)
        return false;
    Terms.clear();
    int flipped = 0;
    for (int i = 0; i < static_cast<int>(Open.size()); ++i) {
        const int met = RowsIn(FRows[Open[i]] & left);
        if (met == 0)
            continue;
        const bool flips =
            met % 2 == 1 && std::binary_search(Cut.Flipped.begin(), Cut.Flipped.end(), Open[i]);
        flipped += flips ? 1 : 0;
        const int times = HalfCutTimes(met, flips);
        if (times > 0)
            Terms.emplace_back(i, times);
    }
    const int odd = size - flipped;
    if (odd <= 0 || odd % 2 == 0)
        return false;
    Needs = HalfCutNeeds(size, flipped);
    return true;
}

// The Lagrangian bound on what covering Uncovered adds: multipliers u on
// the rows, each open column's reduced cost (its cost less the sum of u over
// its rows left), and a bound raised by subgradient steps. By terms, every
// column costs 1 and the bound is sum(u) + the sum of the negative reduced
// costs. By literals, a column costs its literals, and since the fewest
// terms are known by then, every cover below takes exactly TermsLeft more
// columns: the bound is sum(u) + the sum of the TermsLeft least reduced
// costs. Costs are whole numbers, so the bound rounds up.
//
// A cover below this node is worth having only when it adds less than Room.
// Unless the bound already rules that out, each open column whose taking
// alone lifts the bound to Room is ruled out (on the trail), and each one
// whose absence would do so goes into FForced: every such cover has it.
int TCoverSearch::Lagrange(const CellSet &Uncovered, int Room, int TermsLeft, bool ByLiterals, int Iterations) {
    // The rows left get local numbers 0..m-1, so the inner loops run over
    // small contiguous arrays.
    int rows[256], local[256];
    int m = 0;
    ForEachRow(Uncovered, [&](int row) {
        local[row] = m;
        rows[m++] = row;
    });
    FOpen.clear();
    FStart.clear();
    FFlat.clear();
    FForced.clear();
    CellSet reached;
    for (int c = 0; c < static_cast<int>(FRows.size()); ++c) {
        if (FState[c] != 0)
            continue;
        const CellSet covered = FRows[c] & Uncovered;
        if (covered.Empty())
            continue;
        reached |= covered;
        FOpen.push_back(c);
        FStart.push_back(static_cast<int>(FFlat.size()));
        ForEachRow(covered, [&](int row) { FFlat.push_back(static_cast<std::uint8_t>(local[row])); });
    }
    FStart.push_back(static_cast<int>(FFlat.size()));
    const int open = static_cast<int>(FOpen.size());
    if (m == 0)
        return 0;
    if (!Within(Uncovered, reached) || (ByLiterals && (TermsLeft <= 0 || TermsLeft > open)))
        return Infeasible;  // a row no open column covers, or too few columns

    // The cuts that bound here (see CutHere), each open column's share of
    // them gathered column by column.
    int sets[MaxCuts], setNeeds[MaxCuts], setCount = 0;
    FSetStart.clear();
    FSetEntry.clear();
    // Only the search for the fewest terms prices them: the searches by
    // literals and the counts start from bounds that those tables' cuts
    // lift no further, and there the extra multipliers slow the few steps
    // each node's bound takes.
    if (!FCuts.empty() && !ByLiterals && FMode == TMode::mdAnyCover) {
        // Gathered cut by cut, then ordered by column with a counting sort.
        FSetStart.assign(open + 1, 0);
        FCutFound.clear();
        for (int k = 0; k < static_cast<int>(FCuts.size()); ++k) {
            int needs = 0;
            if (!CutHere(FCuts[k], Uncovered, FOpen, FCutTerms, needs))
                continue;
            for (const auto &[i, times] : FCutTerms) {
                FCutFound.push_back({i, {setCount, times}});
                ++FSetStart[i + 1];
            }
            sets[setCount] = k;
            setNeeds[setCount++] = needs;
        }
        for (int i = 0; i < open; ++i)
            FSetStart[i + 1] += FSetStart[i];
        FCutNext.assign(FSetStart.begin(), FSetStart.end() - 1);
        FSetEntry.resize(FCutFound.size());
        for (const auto &[i, entry] : FCutFound)
            FSetEntry[FCutNext[i]++] = entry;
    }
    std::vector<double> &keptU = ByLiterals ? FULiterals : FUTerms;
    FColumnCost.resize(open);
    FReduced.resize(open);
    FPicked.resize(open);
    FSelected.resize(open);
    FSelectedUnits.resize(open);
    double *cost = FColumnCost.data(), *reduced = FReduced.data();
    char *picked = FPicked.data();
    for (int i = 0; i < open; ++i)
        cost[i] = ByLiterals ? FCost[FOpen[i]] : 1.0;
    // A row met for the first time starts at the cheapest share of a column
    // over its rows.
    // The cuts' multipliers follow the rows'.
    const int n = m + setCount;
    double u[256 + MaxCuts], grad[256 + MaxCuts], bestU[256 + MaxCuts], direction[256 + MaxCuts];
    bool fresh[256];
    for (int r = 0; r < m; ++r) {
        fresh[r] = keptU[rows[r]] < 0;
        u[r] = fresh[r] ? MaxMultiplier : keptU[rows[r]];
    }
    for (int a = 0; a < setCount; ++a)
        u[m + a] = FCuts[sets[a]].UTerms;
    for (int i = 0; i < open; ++i) {
        const double share = cost[i] / (FStart[i + 1] - FStart[i]);
        for (int k = FStart[i]; k < FStart[i + 1]; ++k) {
            const int r = FFlat[k];
            if (fresh[r] && share < u[r])
                u[r] = share;
        }
    }
    const std::uint8_t *flat = FFlat.data();
    const int *start = FStart.data();
    const TSetEntry *setEntry = FSetEntry.data();
    const int *setStart = setCount > 0 ? FSetStart.data() : nullptr;

    // The columns the bound takes: by literals the TermsLeft of least
    // reduced cost, by terms every one of negative reduced cost. By
    // literals, Kth is then the TermsLeft-th least reduced cost.
    auto pick = [&](const auto *reducedCost, auto *values, auto &Kth) {
        if (ByLiterals) {
            std::copy(reducedCost, reducedCost + open, values);
            Kth = KthLeast(values, open, TermsLeft - 1);
            int ties = TermsLeft;  // how many at Kth still fit
            for (int i = 0; i < open; ++i)
                ties -= reducedCost[i] < Kth ? 1 : 0;
            for (int i = 0; i < open; ++i) {
                const bool tie = reducedCost[i] == Kth && ties > 0;
                ties -= tie ? 1 : 0;
                picked[i] = reducedCost[i] < Kth || tie;
            }
        } else {
            for (int i = 0; i < open; ++i)
                picked[i] = reducedCost[i] < 0;
        }
    };
    // The bound at u and its subgradient.
    auto evaluate = [&] {
        double bound = 0;
        for (int r = 0; r < m; ++r) {
            bound += u[r];
            grad[r] = 1;
        }
        for (int a = 0; a < setCount; ++a) {
            bound += setNeeds[a] * u[m + a];
            grad[m + a] = setNeeds[a];
        }
        for (int i = 0; i < open; ++i) {
            // Four running sums, so that the additions need not wait on
            // each other: this loop is most of the search's time.
            double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
            int k = start[i];
            const int end = start[i + 1];
            for (; k + 4 <= end; k += 4) {
                s0 += u[flat[k]];
                s1 += u[flat[k + 1]];
                s2 += u[flat[k + 2]];
                s3 += u[flat[k + 3]];
            }
            for (; k < end; ++k)
                s0 += u[flat[k]];
            reduced[i] = cost[i] - ((s0 + s1) + (s2 + s3));
        }
        if (setCount > 0) {
            for (int i = 0; i < open; ++i) {
                for (int e = setStart[i]; e < setStart[i + 1]; ++e)
                    reduced[i] -= setEntry[e].Times * u[m + setEntry[e].Set];
            }
        }
        double kth = 0;
        pick(reduced, FSelected.data(), kth);
        for (int i = 0; i < open; ++i) {
            if (!picked[i])
                continue;
            bound += reduced[i];
            for (int k = start[i]; k < start[i + 1]; ++k)
                grad[flat[k]] -= 1;
            if (setCount > 0) {
                for (int e = setStart[i]; e < setStart[i + 1]; ++e)
                    grad[m + setEntry[e].Set] -= setEntry[e].Times;
            }
        }
        return bound;
    };
    double best = -1e18, step = 1.0;
    int sinceBetter = 0;
    // By terms, a bound within a quarter of a term of cutting the node gets
    // as many steps again: most of the nodes that are not cut end there.
    const int mostSteps = ByLiterals ? Iterations : 2 * Iterations;
    const bool settle = Iterations >= ThoroughRootSteps;
    const int patience = settle ? ThoroughPatience : 4;
    const double leastStep = settle ? ThoroughLeastStep : 1.0 / 64;
    const bool exitEarly = FBoundingPart || ((FThorough || FCountExitsEarly) &&
                                             (Iterations == LagrangeSteps || Iterations == CountLagrangeSteps));
    for (int it = 0; it < mostSteps; ++it) {
        if (it >= Iterations && Room - best > 1.25)
            break;
        if (exitEarly && it == EarlyExitSteps && Room - best > EarlyExitGap)
            break;
        const double bound = evaluate();
        if (bound > best + 1e-9) {
            best = bound;
            sinceBetter = 0;
            for (int r = 0; r < n; ++r)
                bestU[r] = u[r];
        } else if (++sinceBetter >= patience) {
            step *= 0.5;
            sinceBetter = 0;
            if (step < leastStep)
                break;  // the bound has settled
        }
        if (WholeAbove(best) >= Room)
            break;  // enough to cut this node
        // The step goes along the subgradient mixed half and half with the
        // last step's direction: plain subgradient steps zigzag between a
        // few rows, and on the tables tried the mix cuts a third of the
        // search's work.
        double gradNorm = 0, norm = 0;
        for (int r = 0; r < n; ++r) {
            gradNorm += grad[r] * grad[r];
            direction[r] = it == 0 ? grad[r] : 0.5 * (grad[r] + direction[r]);
            norm += direction[r] * direction[r];
        }
        if (gradNorm == 0)
            break;  // the columns picked cover each row once: optimal
        if (norm == 0) {
            std::copy(grad, grad + n, direction);
            norm = gradNorm;
        }
        const double t = step * (std::max<double>(Room, best + 1.0) - bound) / norm;
        for (int r = 0; r < n; ++r)
            u[r] = std::clamp(u[r] + t * direction[r], 0.0, MaxMultiplier);
    }
    for (int r = 0; r < m; ++r)
        keptU[rows[r]] = bestU[r];
    for (int a = 0; a < setCount; ++a)
        FCuts[sets[a]].UTerms = bestU[m + a];

    // The bound acted on, at the best multipliers, in exact units.
    std::int64_t units[256 + MaxCuts], bound = 0;
    for (int r = 0; r < m; ++r) {
        units[r] = static_cast<std::int64_t>(bestU[r] * BoundScale);
        bound += units[r];
    }
    for (int a = 0; a < setCount; ++a) {
        units[m + a] = static_cast<std::int64_t>(bestU[m + a] * BoundScale);
        bound += setNeeds[a] * units[m + a];
    }
    FReducedUnits.resize(open);
    std::int64_t *reducedUnits = FReducedUnits.data();
    for (int i = 0; i < open; ++i) {
        std::int64_t sum = 0;
        for (int k = start[i]; k < start[i + 1]; ++k)
            sum += units[flat[k]];
        if (setCount > 0) {
            for (int e = setStart[i]; e < setStart[i + 1]; ++e)
                sum += setEntry[e].Times * units[m + setEntry[e].Set];
        }
        reducedUnits[i] = static_cast<std::int64_t>(cost[i]) * BoundScale - sum;
    }
    // By literals: the TermsLeft-th least reduced cost and the next one.
    std::int64_t lastPickedUnits = 0, firstLeftUnits = std::numeric_limits<std::int64_t>::max() / 4;
    pick(reducedUnits, FSelectedUnits.data(), lastPickedUnits);
    if (ByLiterals && TermsLeft < open)
        firstLeftUnits = *std::min_element(FSelectedUnits.data() + TermsLeft, FSelectedUnits.data() + open);
    for (int i = 0; i < open; ++i) {
        if (picked[i])
            bound += reducedUnits[i];
    }

    const int result = WholeAbove(bound);
    if (result < Room) {
        for (int i = 0; i < open; ++i) {
            // Taking a column the bound left out, or leaving out one it
            // took: by literals, each swaps with the nearest other column.
            const std::int64_t r = reducedUnits[i];
            const std::int64_t taken =
                ByLiterals ? (picked[i] ? 0 : r - lastPickedUnits) : std::max<std::int64_t>(0, r);
            const std::int64_t dropped =
                ByLiterals ? (picked[i] ? firstLeftUnits - r : 0) : std::max<std::int64_t>(0, -r);
            if (taken > 0 && WholeAbove(bound + taken) >= Room) {
                FState[FOpen[i]] = -1;
                FTrail.push_back(FOpen[i]);
            } else if (dropped > 0 && WholeAbove(bound + dropped) >= Room) {
                FForced.push_back(FOpen[i]);
            }
        }
    }
    return result;
}

// Columns: j goes when another column k covers all j covers of Need and
// costs less. Equal cost only when solving: there j may still be in a cover
// of least cost, and counting needs every one. IgnoreLiterals: any k that
// covers as much will do, when any cover of the fewest terms is wanted.
// Changes go on the trail. Gone, when given: the rows covered since the
// state last had no column to drop; only a column that covered one of them
// can have become worse than another since (see TSettled).
bool TCoverSearch::DropDominated(const CellSet &Need, bool DropEqualColumns, bool IgnoreLiterals,
                                 const CellSet *Gone) {
    const int columns = static_cast<int>(FRows.size());
    bool changed = false;
    FOpen.clear();
    for (int c = 0; c < columns; ++c) {
        if (FState[c] == 0 && (Gone == nullptr || !(FRows[c] & *Gone).Empty())) {
            if ((FRows[c] & Need).Empty()) {
                Log(TCoverReduction::TKind::ckColumnUnneeded, -1, c, -1);
                FState[c] = -1;
                FTrail.push_back(c);
            } else {
                FOpen.push_back(c);
            }
        }
    }
    for (const int j : FOpen) {
        const CellSet rj = FRows[j] & Need;
        const int lowest = LowestRow(rj);  // a column that covers all j covers covers this row
        for (const int k : FColumnsOf[lowest]) {
            if (k == j || FState[k] != 0)
                continue;
            const CellSet rk = FRows[k] & Need;
            if (!Within(rj, rk))
                continue;
            const bool betterCover = !Within(rk, rj) || k < j;
            const bool worse = IgnoreLiterals ? betterCover
                                              : FCost[k] < FCost[j] ||
                                                    (DropEqualColumns && FCost[k] == FCost[j] && betterCover);
            if (worse) {
                Log(TCoverReduction::TKind::ckColumnWorse, -1, j, k);
                FState[j] = -1;
                FTrail.push_back(j);
                changed = true;
                break;
            }
        }
    }
    return changed;
}

void TCoverSearch::ReduceRoot(CellSet &Need, bool DropEqualColumns) {
    int unusedLiterals = 0;
    for (bool changed = true; changed;) {
        changed = false;
        const std::size_t before = FChosen.size();
        if (!Propagate(Need, unusedLiterals))
            return;  // cannot happen for a table's own primes
        changed = FChosen.size() != before;

        changed = DropDominated(Need, DropEqualColumns, false, nullptr) || changed;

        // Rows: r2 goes when every open column of some r1 also covers r2, as
        // covering r1 then covers r2. Of two rows with the same columns the
        // later goes. The rows all of r1's open columns cover are the
        // intersection of those columns' rows; a row that went needs no
        // turn, as the row that took it out implies all it implies.
        const CellSet rows = Need;
        ForEachRow(rows, [&](int row) {
            if (!Need.Has(row))
                return;
            CellSet implied = Need;
            bool any = false;
            for (const int c : FColumnsOf[row]) {
                if (FState[c] == 0) {
                    implied &= FRows[c];
                    any = true;
                }
            }
            implied.Remove(row);
            if (any && !implied.Empty()) {
                ForEachRow(implied, [&](int gone) { Log(TCoverReduction::TKind::ckRowImplied, gone, -1, row); });
                Need &= ~implied;
                changed = true;
            }
        });
    }
}

void TCoverSearch::Log(TCoverReduction::TKind Kind, int Row, int Column, int By) {
    if (FLog != nullptr)
        FLog->push_back({Kind, Row, Column, By});
}

void TCoverSearch::Reduce(const CellSet &Need) {
    CellSet need = Need;
    FLog = ReductionLog;
    ReduceRoot(need, false);
    FLog = nullptr;
    Fixed.assign(FChosen.begin(), FChosen.end());
    std::sort(Fixed.begin(), Fixed.end());
    // The reduced state stays as the base of every part's search.
    FTrail.clear();
    FChosen.clear();
    PartsOf(need, Parts);
}

// Rows joined by a shared open column, each part grown from its lowest row,
// in the order of those rows, into Parts (whose room stays for the next).
void TCoverSearch::PartsOf(const CellSet &Rows, std::vector<CellSet> &Parts) const {
    Parts.clear();
    CellSet left = Rows;
    while (!left.Empty()) {
        CellSet part, frontier;
        frontier.Add(LowestRow(left));
        while (!frontier.Empty()) {
            part |= frontier;
            CellSet next;
            ForEachRow(frontier, [&](int row) {
                for (const int c : FColumnsOf[row]) {
                    if (FState[c] == 0)
                        next |= FRows[c];
                }
            });
            frontier = next & left & ~part;
        }
        Parts.push_back(part);
        left &= ~part;
    }
}

std::vector<int> TCoverSearch::OpenColumns(const CellSet &Rows) const {
    std::vector<int> open;
    for (int c = 0; c < static_cast<int>(FRows.size()); ++c) {
        if (FState[c] == 0 && !(FRows[c] & Rows).Empty())
            open.push_back(c);
    }
    return open;
}

TCoverCost TCoverSearch::CostOf(const std::vector<int> &Cover) const {
    TCoverCost cost{static_cast<int>(Cover.size()), 0};
    for (const int c : Cover)
        cost.Literals += FCost[c];
    return cost;
}

std::vector<int> TCoverSearch::GreedyCover(const CellSet &Part, TCoverCost &CoverCost) {
    // Each open column's rows left, kept as the picks cover them: counting
    // them afresh for every pick was a fifth of the longest searches.
    std::vector<int> &rowsLeft = FGreedyRowsLeft, &columns = FGreedyColumns;
    rowsLeft.resize(FRows.size(), 0);
    columns.clear();
    ForEachRow(Part, [&](int row) {
        for (const int c : FColumnsOf[row]) {
            if (FState[c] != 0)
                continue;
            if (rowsLeft[c]++ == 0)
                columns.push_back(c);
        }
    });
    std::vector<int> cover;
    CellSet left = Part;
    while (!left.Empty()) {
        int best = -1, bestRows = 0;
        for (std::size_t k = 0; k < columns.size();) {
            const int c = columns[k];
            const int rows = rowsLeft[c];
            if (rows == 0) {
                // Nothing left to cover: out of the scan for good (the
                // choice is the same in any order).
                columns[k] = columns.back();
                columns.pop_back();
                continue;
            }
            ++k;
            if (best < 0 || rows > bestRows || (rows == bestRows && FCost[c] < FCost[best]) ||
                (rows == bestRows && FCost[c] == FCost[best] && c < best)) {
                best = c;
                bestRows = rows;
            }
        }
        cover.push_back(best);
        // Every row ends covered, so every count ends back at zero.
        ForEachRow(FRows[best] & left, [&](int row) {
            for (const int c : FColumnsOf[row])
                rowsLeft[c] -= FState[c] == 0 ? 1 : 0;
        });
        left &= ~FRows[best];
    }
    // Drops what the others cover, the last taken first: the others are
    // all the picks before it and those after it that stayed.
    std::vector<CellSet> &before = FGreedyBefore;
    before.assign(cover.size() + 1, CellSet{});
    for (std::size_t i = 0; i < cover.size(); ++i)
        before[i + 1] = before[i] | FRows[cover[i]];
    CellSet stayed;
    for (int i = static_cast<int>(cover.size()) - 1; i >= 0; --i) {
        if (Within(Part, before[i] | stayed))
            cover.erase(cover.begin() + i);
        else
            stayed |= FRows[cover[i]];
    }
    std::sort(cover.begin(), cover.end());
    CoverCost = CostOf(cover);
    return cover;
}

// The node's reductions and bounds, repeated while the Lagrangian bound
// takes or rules out columns: false when no cover within the limits lies
// below. With ScanTerms terms or fewer left it stops short of the
// Lagrangian bound, as the node then tries the open columns directly (Scan).
// The bound of independent rows is left to the root: at the nodes it cut
// one in forty, and the search does an eighth less work without it.
bool TCoverSearch::Tighten(CellSet &Uncovered, int &Literals, int Iterations) {
    const bool byLiterals = FMode != TMode::mdAnyCover;
    // Covers must stay below FLiteralLimit, or reach it when counting.
    const int literalEnd = FMode == TMode::mdCount ? FLiteralLimit + 1 : FLiteralLimit;
    for (int round = 0;; ++round) {
        if (!Propagate(Uncovered, Literals))
            return false;
        while (round == 0 && !Uncovered.Empty()) {
            const bool settled = FSettled.Valid && FSettled.Mode == FMode;
            const CellSet gone = settled ? FSettled.Rows & ~Uncovered : CellSet{};
            const bool dropped = DropDominated(Uncovered, FMode != TMode::mdCount, FMode == TMode::mdAnyCover,
                                               settled ? &gone : nullptr);
            // A whole pass leaves no column worse than another open one:
            // closing columns makes none worse.
            FSettled = {Uncovered, FMode, true};
            if (!dropped)
                break;
            if (!Propagate(Uncovered, Literals))
                return false;
        }
        const int termsLeft = FTermLimit - static_cast<int>(FChosen.size());
        if (termsLeft < 0 || (byLiterals && Literals >= literalEnd))
            return false;
        if (Uncovered.Empty())
            return true;
        if (termsLeft == 0)
            return false;  // rows left and no term to cover them
        if (round == MaxTightenRounds || termsLeft <= ScanTerms)
            return true;  // the caller tries the last columns directly
        // Searching by literals, the thorough way and the counts also bound
        // the terms: a node whose rows need more terms than are left is cut
        // even when their literals would fit.
        if ((FThorough || FMode == TMode::mdCount) && byLiterals && round == 0 &&
            Lagrange(Uncovered, termsLeft + 1, termsLeft, false, LagrangeSteps) >= termsLeft + 1)
            return false;
        const std::size_t trailBefore = FTrail.size();
        const int room = byLiterals ? literalEnd - Literals : termsLeft + 1;
        const int bound = Lagrange(Uncovered, room, termsLeft, byLiterals, Iterations);
        if (bound >= room)
            return false;
        if (FForced.empty() && FTrail.size() == trailBefore) {
            if (FSmallColumnsBound && bound == termsLeft && CutBySmallColumns(Uncovered, termsLeft))
                return false;
            // The thorough way's literals leave the parts' literals alone:
            // each node there is one column away from the one before, and
            // the multipliers the parts' bounds leave are no start for it.
            const bool partLiterals = byLiterals && !(FThorough && FMode == TMode::mdFewerLiterals);
            return !CutByParts(Uncovered, termsLeft, partLiterals ? room : 0);
        }
        for (const int c : FForced)
            Include(c, Uncovered, Literals);
    }
}

// Where the rows left fall into parts that share no open column, a cover
// is a cover of each part, and the parts' bounds add up. Bounded one by one,
// each aiming at what the others leave, they cut many nodes that the bound
// over all the rows leaves: its steps go by the whole's gap, too long for
// each part. First the terms; where those the parts need fill the terms
// left, a cover (having the fewest) has exactly that many in each part, and
// then the literals too, when LiteralRoom is set (covers must stay below
// it). True when the node is cut. The columns a part's bound rules out
// stay out below the node: with the others' bounds, their part would need
// more than is left.
bool TCoverSearch::CutByParts(const CellSet &Uncovered, int TermsLeft, int LiteralRoom) {
    // Scratch kept with the search: this runs at nearly every node.
    std::vector<CellSet> &parts = FNodeParts;
    PartsOf(Uncovered, parts);
    const int k = static_cast<int>(parts.size());
    if (k < 2)
        return false;
    // A cover within the room, found greedily part by part, leaves nothing
    // to cut.
    TCoverCost greedy;
    for (const CellSet &part : parts) {
        TCoverCost cost;
        GreedyCover(part, cost);
        greedy.Terms += cost.Terms;
        greedy.Literals += cost.Literals;
    }
    if (greedy.Terms <= TermsLeft && (LiteralRoom <= 0 || greedy.Literals < LiteralRoom))
        return false;
    std::vector<TBound> &bounds = FPartBounds;
    bounds.resize(k);
    TBound sum;
    for (int i = 0; i < k; ++i) {
        bounds[i] = Bound(parts[i]);
        sum.Terms += bounds[i].Terms;
        sum.Literals += bounds[i].Literals;
    }
    FBoundingPart = true;
    // Of one or two rows, the rows' own bound is the least number of terms.
    for (int i = 0; i < k && sum.Terms <= TermsLeft; ++i) {
        if (RowsIn(parts[i]) <= 2)
            continue;
        const int room = TermsLeft + 1 - (sum.Terms - bounds[i].Terms);
        const int terms = std::max(bounds[i].Terms, Lagrange(parts[i], room, room - 1, false, PartLagrangeSteps));
        sum.Terms += terms - bounds[i].Terms;
        bounds[i].Terms = terms;
    }
    const bool literalsToo = sum.Terms == TermsLeft && LiteralRoom > 0;
    for (int i = 0; i < k && literalsToo && sum.Literals < LiteralRoom; ++i) {
        const int room = LiteralRoom - (sum.Literals - bounds[i].Literals);
        const int literals =
            std::max(bounds[i].Literals, Lagrange(parts[i], room, bounds[i].Terms, true, PartLagrangeSteps));
        sum.Literals += literals - bounds[i].Literals;
        bounds[i].Literals = literals;
    }
    FBoundingPart = false;
    return sum.Terms > TermsLeft || (literalsToo && sum.Literals >= LiteralRoom);
}

bool TCoverSearch::Solve(const CellSet &Part, std::vector<int> &Best, TCoverCost &BestCost, int &RootBound,
                         const std::function<void()> &OnBetter) {
    // A copy of the state: the solving may drop columns of equal cost.
    const std::vector<signed char> base = FState;
    auto finish = [&] {
        FTrail.clear();
        FChosen.clear();
        FState = base;
        FSymmetricBranching = false;
        return !FLimits.Stopped;
    };
    CellSet need = Part;
    ReduceRoot(need, true);
    FMemo.Reset(static_cast<int>(FRows.size()));
    const int fixedTerms = static_cast<int>(FChosen.size());
    int fixedLiterals = 0;
    for (const int c : FChosen)
        fixedLiterals += FCost[c];
    const TBound root = Bound(need);
    RootBound = fixedTerms + root.Terms;
    FRootTermsBound = std::min(RootBound, BestCost.Terms);
    if (BestCost.Terms <= RootBound && BestCost.Literals <= fixedLiterals + root.Literals) {
        RootBound = BestCost.Terms;  // the start is already the least cost
        return finish();
    }
    FOnBetter = &OnBetter;
    FSymmetricBranching = PartSymmetries(need);

    // The quick way first; a part that shows itself long is then searched
    // again the thorough way, from the levels the quick one proved and with
    // the best cover it found. The quick way does less work at each node and
    // has the earlier levels to itself; the thorough one spends more on the
    // bounds at the root and the nodes, and on most of the long searches
    // that takes far fewer steps.
    int literals = -1;  // the literals' level reached, once the terms are done
    for (bool thorough = false;; thorough = true) {
        FThorough = thorough;
        FEscalating = true;
        FAbandoned = false;
        FPartStart = FLimits.Steps;
        if (literals < 0) {
            SolveTerms(need, fixedTerms, fixedLiterals, Best, BestCost, RootBound, OnBetter);
            if (FLimits.Stopped)
                return finish();
            if (FAbandoned)
                continue;
            literals = fixedLiterals + root.Literals;
        }
        SolveLiterals(need, fixedTerms, fixedLiterals, Best, BestCost, literals);
        if (!FAbandoned)
            break;
    }
    if (FThorough)
        FThoroughParts.push_back(Part);
    return finish();
}

// A part whose levels the turns did not settle in their first round: its
// best cover, which the search keeps until it proves the level that cover
// is at, is improved by local search (see CoverImprovement.h) from the
// greedy cover of the rows left and their open columns. The search goes
// on from the better cover, and the level it needs to reach comes down.
void TCoverSearch::ImproveBest(const CellSet &Need, std::vector<int> &Best, TCoverCost &BestCost,
                               const std::function<void()> &OnBetter) {
    const std::vector<int> open = OpenColumns(Need);
    std::vector<int> local(FRows.size(), -1);
    std::vector<CellSet> columnRows;
    std::vector<int> cost;
    for (const int c : open) {
        local[c] = static_cast<int>(columnRows.size());
        columnRows.push_back(FRows[c] & Need);
        cost.push_back(FCost[c]);
    }
    TCoverCost greedyCost;
    std::vector<int> start = GreedyCover(Need, greedyCost);
    for (int &c : start)
        c = local[c];
    std::vector<int> cover = ImproveCover(Need, columnRows, cost, start, ImproveRounds, FLimits);
    if (FLimits.Stopped)
        return;
    for (int &c : cover)
        c = open[c];
    cover.insert(cover.end(), FChosen.begin(), FChosen.end());  // the columns the root took
    std::sort(cover.begin(), cover.end());
    const TCoverCost improved = CostOf(cover);
    if (improved < BestCost) {
        Best = cover;
        BestCost = improved;
        OnBetter();
    }
}

// Terms first, deepening: look only for a cover of RootBound columns, then
// one more, and so on. A search with a tight limit prunes hard, and each one
// that finds nothing raises the bound. The first cover found has the fewest
// terms. A long subgradient run at the root gives the start, and the nodes
// below start from its multipliers.
void TCoverSearch::SolveTerms(const CellSet &Need, int FixedTerms, int FixedLiterals, std::vector<int> &Best,
                              TCoverCost &BestCost, int &RootBound, const std::function<void()> &OnBetter) {
    const int termsLeft = BestCost.Terms - FixedTerms;
    const int rootSteps = FThorough ? ThoroughRootSteps : RootLagrangeSteps;
    FMode = TMode::mdAnyCover;  // from the root on: the bound prices the cuts
    RootBound = std::max(RootBound, FixedTerms + Lagrange(Need, termsLeft + 1, termsLeft, false, rootSteps));
    double relaxedValue = std::numeric_limits<double>::infinity();  // not known
    if (FThorough && RootBound < BestCost.Terms)
        AddCuts(Need, termsLeft, RootBound, FixedTerms, relaxedValue);
    FRootTermsBound = std::min(RootBound, BestCost.Terms);
    FSmallColumnsBound = SmallColumnsOnly(Need);
    // The thorough way takes turns with the search by the relaxation (see
    // RelaxedCoverSearch.h), each turn twice as long as the last, each
    // going on from the levels the other has proven. Neither is the better
    // one on every table: where the bound here stops a term short on a
    // large core, the relaxation's needs hundreds of times fewer steps;
    // elsewhere it can need several times as many. Taking turns keeps
    // within a few times the better one's steps. Where the nodes bound by
    // small columns, or the cuts lift the bound here above the
    // relaxation's rounded up, the relaxation has nothing to add. It is
    // made at the first turn, as most parts never take one, unless the
    // cuts' relaxation ran out of pivots before its value was known.
    auto weaker = [&](double value) { return FixedTerms + WholeAbove(value) < FRootTermsBound; };
    bool takeTurns = FThorough && RootBound < BestCost.Terms && !FSmallColumnsBound && !weaker(relaxedValue) &&
                     RelaxationFits(Need);
    std::unique_ptr<TRelaxedCoverSearch> relaxed;
    std::vector<int> relaxedColumns;
    // A level started again, after the relaxation's turn, starts from the
    // multipliers it first started from, so that it branches as it did
    // then and meets at once what it learned had no cover; from the
    // multipliers the last node left, it branched elsewhere and learned it
    // all again. On a climb where the relaxation then settled nothing,
    // 149,800 steps became 67,600 so (the Lagrangian search alone: 53,800);
    // since the relaxation branches on both sides' gains it settles that
    // climb in its first turn, and no table of the files changes without
    // this. The relaxation's turns go on after one that settles nothing (a
    // climb whose relaxation settled its terms in its third turn took 1.8
    // million steps when an idle turn ended them), up to
    // MostIdleRelaxedTurns of them.
    TMultipliers levelStart;
    int startedLevel = -1;
    bool improved = false;
    int idleTurns = 0;
    auto relax = [&] {
        relaxed = Relaxation(Need, relaxedColumns);
        return relaxed->SolveRoot();
    };
    if (takeTurns && std::isinf(relaxedValue))
        takeTurns = relax() && !weaker(relaxed->RootValue());
    for (std::int64_t turn = RelaxedTurnSteps;; turn *= 2) {
        FGiveWayAt = takeTurns ? FLimits.Steps + turn : 0;
        for (; RootBound < BestCost.Terms; ++RootBound) {
            if (startedLevel == RootBound && levelStart.Cuts.size() == FCuts.size()) {
                Restore(levelStart);
            } else if (takeTurns) {
                levelStart = Multipliers();
                startedLevel = RootBound;
            }
            std::vector<int> found;
            FTermLimit = RootBound;
            FFoundAny = false;
            FBest = &found;
            SolveNode(Need, FixedLiterals);
            if (FLimits.Stopped || FAbandoned)
                break;
            if (FFoundAny) {
                Best = found;
                BestCost = CostOf(found);
                break;
            }
            OnBetter();  // no cover of RootBound terms
        }
        FGiveWayAt = 0;
        if (!takeTurns || !FAbandoned || FLimits.Stopped)
            break;
        FAbandoned = FGaveWay = false;
        if (!relaxed) {
            if (!relax())
                break;
            if (weaker(relaxed->RootValue())) {
                takeTurns = false;  // the pool's cuts lifted the value seen before
                continue;
            }
        }
        const int levelBefore = RootBound;
        if (SolveTermsByRelaxation(*relaxed, relaxedColumns, FixedTerms, Best, BestCost, RootBound, OnBetter,
                                   FLimits.Steps + turn))
            break;
        if (RootBound == levelBefore && ++idleTurns >= MostIdleRelaxedTurns)
            takeTurns = false;  // the Lagrangian search goes on alone, not giving way
        if (!improved) {
            improved = true;
            ImproveBest(Need, Best, BestCost, OnBetter);
            if (RootBound >= BestCost.Terms)
                break;
        }
    }
    FSmallColumnsBound = false;
    if (!FLimits.Stopped && !FAbandoned)
        OnBetter();
}

TCoverSearch::TMultipliers TCoverSearch::Multipliers() const {
    TMultipliers saved{FUTerms, FULiterals, {}};
    for (const TPoolCut &cut : FCuts)
        saved.Cuts.push_back(cut.UTerms);
    return saved;
}

void TCoverSearch::Restore(const TMultipliers &Saved) {
    FUTerms = Saved.Terms;
    FULiterals = Saved.Literals;
    for (std::size_t i = 0; i < Saved.Cuts.size(); ++i)  // the pool as it was saved
        FCuts[i].UTerms = Saved.Cuts[i];
}

// Whether the dense relaxation of the rows Need and their open columns is
// small enough to solve: each pivot touches all of it.
bool TCoverSearch::RelaxationFits(const CellSet &Need) const {
    const std::int64_t open = static_cast<std::int64_t>(OpenColumns(Need).size());
    const std::int64_t rows = RowsIn(Need);
    return rows * (open + rows) <= CutLargestRelaxation;
}

// The relaxation of the rows Need and their open columns, whose numbers
// it keeps in Columns, holding the pool's cuts as they stand there. With
// TermCost, a column costs that more than its literals, and every cover
// has at least Terms columns (the fewest, proven), which it holds too:
// the term's weight makes the relaxation take fewer columns, fractionally,
// than any cover has, and its literals then bound little. On the two
// climbs whose literals took longest, 156,000 and 185,000 steps, the
// relaxation's turns then prove them in 2,700 and 11,000; holding the
// fewest terms alone, they do not prove the second, and holding the cuts
// alone, they take 15,000 steps more on it.
std::unique_ptr<TRelaxedCoverSearch> TCoverSearch::Relaxation(const CellSet &Need, std::vector<int> &Columns,
                                                              int TermCost, int Terms) {
    int local[256], m = 0;
    ForEachRow(Need, [&](int row) { local[row] = m++; });
    Columns = OpenColumns(Need);
    std::vector<CellSet> columnRows;
    std::vector<int> cost;
    for (const int c : Columns) {
        columnRows.emplace_back();
        ForEachRow(FRows[c] & Need, [&](int row) { columnRows.back().Add(local[row]); });
        cost.push_back(TermCost == 0 ? 1 : TermCost + FCost[c]);
    }
    auto relaxed = std::make_unique<TRelaxedCoverSearch>(m, std::move(columnRows), FLimits, std::move(cost));
    std::vector<std::pair<int, int>> terms;
    int needs = 0;
    for (const TPoolCut &cut : FCuts) {
        if (CutHere(cut, Need, Columns, terms, needs))
            relaxed->AddCut(terms, needs);
    }
    if (Terms > 0) {
        terms.clear();
        for (int i = 0; i < static_cast<int>(Columns.size()); ++i)
            terms.emplace_back(i, 1);
        relaxed->AddCut(terms, Terms);
    }
    return relaxed;
}

// A cover the relaxation found, by its own numbers of Columns, as a cover
// of the part: with the columns taken before it, ascending.
std::vector<int> TCoverSearch::PartCover(const std::vector<int> &Columns, const std::vector<int> &Cover) const {
    std::vector<int> cover = FChosen;
    for (const int c : Cover)
        cover.push_back(Columns[c]);
    std::sort(cover.begin(), cover.end());
    return cover;
}

// The thorough way's terms by the relaxation, deepening on from RootBound
// as SolveTerms does, until the steps pass GiveUpAt. True when that
// settles them (or the limits stop it), false when it gives up.
bool TCoverSearch::SolveTermsByRelaxation(TRelaxedCoverSearch &Relaxed, const std::vector<int> &Columns,
                                          int FixedTerms, std::vector<int> &Best, TCoverCost &BestCost,
                                          int &RootBound, const std::function<void()> &OnBetter,
                                          std::int64_t GiveUpAt) {
    for (; RootBound < BestCost.Terms; ++RootBound) {
        std::vector<int> cover;
        const TRelaxedCoverSearch::TAnswer answer = Relaxed.CoverWithin(RootBound - FixedTerms, cover, GiveUpAt);
        if (answer == TRelaxedCoverSearch::TAnswer::anGaveUp)
            return false;
        if (answer == TRelaxedCoverSearch::TAnswer::anStopped)
            return true;
        if (answer == TRelaxedCoverSearch::TAnswer::anFound) {
            Best = PartCover(Columns, cover);
            BestCost = CostOf(Best);
            return true;
        }
        OnBetter();  // no cover of RootBound terms
    }
    return true;
}

// A root the quick way could not settle, its bound short of the best
// cover: cuts that the linear relaxation's cover breaks join the pool, in
// rounds, while they lift the relaxation, and the bound is raised again
// with them. They are kept only where they lift it by a term, or by enough
// of one to cut nodes below; elsewhere the relaxation costs its time and
// changes nothing.
void TCoverSearch::AddCuts(const CellSet &Need, int TermsLeft, int &RootBound, int FixedTerms, double &Relaxed) {
    int local[256], m = 0;
    std::vector<int> rows;
    ForEachRow(Need, [&](int row) {
        local[row] = m++;
        rows.push_back(row);
    });
    if (!RelaxationFits(Need))
        return;
    const std::vector<int> open = OpenColumns(Need);
    std::vector<std::vector<int>> columnRows;
    for (const int c : open) {
        columnRows.emplace_back();
        ForEachRow(FRows[c] & Need, [&](int row) { columnRows.back().push_back(local[row]); });
    }
    TCoverLp lp(m, columnRows, std::vector<double>(columnRows.size(), 1.0));
    std::vector<int> inRelaxation;  // the pool's cuts among the relaxation's rows
    std::vector<std::pair<int, int>> terms;
    auto relax = [&](int k) {
        int needs = 0;
        if (!CutHere(FCuts[k], Need, open, terms, needs))
            return;
        lp.AddRow(terms, needs);
        inRelaxation.push_back(k);
    };
    for (int k = 0; k < static_cast<int>(FCuts.size()); ++k)
        relax(k);
    const std::size_t poolBefore = FCuts.size();
    if (!lp.Solve(CutFirstPivots * m))
        return;
    const double valueBefore = lp.Value();
    Relaxed = valueBefore;
    double value = valueBefore;
    for (int round = 0, flat = 0; round < CutRounds && static_cast<int>(FCuts.size()) < MaxCuts; ++round) {
        if (static_cast<int>(std::ceil(value - 1e-6)) >= TermsLeft)
            break;  // as high as the best cover
        const std::vector<THalfCut> cuts =
            BrokenHalfCuts(m, columnRows, lp.Primal(), CutLeastShortfall,
                           std::min(CutsPerRound, MaxCuts - static_cast<int>(FCuts.size())));
        int added = 0;
        for (const THalfCut &cut : cuts) {
            TPoolCut pooled;
            for (const int r : cut.Rows)
                pooled.Rows.Add(rows[r]);
            for (const int j : cut.Flipped)
                pooled.Flipped.push_back(open[j]);
            if (std::find_if(FCuts.begin(), FCuts.end(), [&](const TPoolCut &o) {
                    return o.Rows == pooled.Rows && o.Flipped == pooled.Flipped;
                }) != FCuts.end())
                continue;
            FCuts.push_back(std::move(pooled));
            relax(static_cast<int>(FCuts.size()) - 1);
            ++added;
        }
        if (added == 0 || !lp.Solve(CutRoundPivots * m))
            break;
        // A degenerate relaxation can take a round or two of cuts before
        // its value moves; past that, more rounds seldom move it.
        const double last = value;
        value = lp.Value();
        flat = value > last + 1e-6 ? 0 : flat + 1;
        if (flat == CutFlatRounds)
            break;
    }
    if (std::ceil(value - 1e-6) <= std::ceil(valueBefore - 1e-6) && value - valueBefore < CutsLeastGain) {
        FCuts.resize(poolBefore);
        return;
    }
    // Of the cuts found here, those the relaxation leans on stay, their
    // multipliers started at its duals.
    const std::vector<double> duals = lp.Duals();
    std::vector<TPoolCut> kept(FCuts.begin(), FCuts.begin() + poolBefore);
    for (std::size_t i = 0; i < inRelaxation.size(); ++i) {
        TPoolCut &cut = FCuts[inRelaxation[i]];
        cut.UTerms = duals[m + i];
        if (inRelaxation[i] < static_cast<int>(poolBefore))
            kept[inRelaxation[i]].UTerms = cut.UTerms;
        else if (cut.UTerms > 1e-9)
            kept.push_back(std::move(cut));
    }
    FCuts = std::move(kept);
    Relaxed = value;
    RootBound = std::max(RootBound, FixedTerms + Lagrange(Need, TermsLeft + 1, TermsLeft, false, ThoroughRootSteps));
}

// Then the fewest literals in that many terms, from Literals, the least the
// bounds allow so far. The quick way deepens as the terms did: it looks
// only for a cover of as few literals as the bound allows, then one more,
// and so on, so that no node is searched under a limit looser than the
// least cost. The thorough way goes down instead, from the best cover,
// each cover found lowering the limit, in one search: where the bound is
// far below the least cost, the deepening searches the same tree again at
// every level. It takes or leaves each column in turn, which on most long
// searches tried needs a half to a third of the steps of branching on a
// row; where it runs past TakeOrLeaveSteps, it gives way to branching on
// rows, from the best cover found so far, which on others needs a
// twentieth.
void TCoverSearch::SolveLiterals(const CellSet &Need, int FixedTerms, int FixedLiterals, std::vector<int> &Best,
                                 TCoverCost &BestCost, int &Literals) {
    FMode = TMode::mdFewerLiterals;
    FTermLimit = BestCost.Terms;
    FBest = &Best;
    FBestCost = &BestCost;
    const int startLiterals = BestCost.Literals;
    if (Literals >= startLiterals)
        return;
    const int room = startLiterals - FixedLiterals;
    const int rootSteps = FThorough ? ThoroughRootSteps : RootLagrangeSteps;
    Literals = std::max(Literals, FixedLiterals + Lagrange(Need, room, FTermLimit - FixedTerms, true, rootSteps));
    if (FThorough) {
        // Taking turns with the relaxation's search as the terms do: there
        // a term weighs more than all the literals a cover can have, and
        // each level asks for a cover of one literal more, up from the
        // bound, so that each turn of this search goes down from a best
        // cover no worse, to a bound no lower.
        bool takeTurns = RelaxationFits(Need);
        int idleTurns = 0;
        std::unique_ptr<TRelaxedCoverSearch> relaxed;
        std::vector<int> relaxedColumns;
        const int weight = startLiterals - FixedLiterals + 1;
        const int terms = FTermLimit - FixedTerms;
        for (std::int64_t turn = RelaxedTurnSteps;; turn *= 2) {
            FDescending = true;
            FRootLiteralBound = Literals;
            FGiveWayAt = takeTurns ? FLimits.Steps + turn : 0;
            FGaveWay = false;
            for (const bool byRows : {false, true}) {
                FLiteralsByRows = byRows;
                FTakeOrLeaveUntil = FLimits.Steps + TakeOrLeaveSteps;
                FLiteralLimit = BestCost.Literals;
                FFoundAny = false;
                SolveNode(Need, FixedLiterals);
                if (!FAbandoned || FLimits.Stopped || FGaveWay)
                    break;
                FAbandoned = false;
            }
            FDescending = false;
            FLiteralsByRows = false;
            FGiveWayAt = 0;
            if (!FGaveWay || FLimits.Stopped)
                break;
            FAbandoned = FGaveWay = false;
            if (!relaxed)
                relaxed = Relaxation(Need, relaxedColumns, weight, terms);
            TRelaxedCoverSearch::TAnswer answer = TRelaxedCoverSearch::TAnswer::anNone;
            const int levelBefore = Literals;
            while (Literals < BestCost.Literals) {
                std::vector<int> cover;
                answer = relaxed->CoverWithin(weight * terms + Literals - FixedLiterals, cover,
                                              FLimits.Steps + turn);
                if (answer != TRelaxedCoverSearch::TAnswer::anNone) {
                    if (answer == TRelaxedCoverSearch::TAnswer::anFound) {
                        Best = PartCover(relaxedColumns, cover);
                        BestCost = CostOf(Best);
                        (*FOnBetter)();
                    }
                    break;
                }
                ++Literals;  // no cover of that many literals
            }
            if (answer != TRelaxedCoverSearch::TAnswer::anGaveUp)
                break;
            // As by terms: after idle turns, this search goes on alone.
            if (Literals == levelBefore && ++idleTurns >= MostIdleRelaxedTurns)
                takeTurns = false;
        }
        return;
    }
    for (; Literals < startLiterals; ++Literals) {
        FLiteralLimit = Literals + 1;
        FFoundAny = false;
        SolveNode(Need, FixedLiterals);
        if (FLimits.Stopped || FFoundAny || FAbandoned)
            return;
    }
}

// Counts the covers of a part at its least cost, Target, by listing them
// on the linear relaxation (see RelaxedCoverSearch.h), where a term costs
// more than all the literals of a cover, so that the covers within the
// least cost are the minimal ones; past the cap it stops, and the earliest
// is then sought apart. On the counts that run longest branching as the
// search does (10,000 to 150,000 steps), it lists them all in 3,000 to
// 11,000; on others it takes longer than the search, so it gives up after
// RelaxedCountSteps. True when it settled the count (or the limits
// stopped it): FFound and First are then set.
bool TCoverSearch::CountByRelaxation(const CellSet &Part, TCoverCost Target, std::vector<int> &First) {
    if (!RelaxationFits(Part))
        return false;
    const int weight = Target.Literals + 1;
    std::vector<int> columns;
    const std::unique_ptr<TRelaxedCoverSearch> relaxed = Relaxation(Part, columns, weight, Target.Terms);
    std::vector<std::vector<int>> covers;
    const TRelaxedCoverSearch::TAnswer answer = relaxed->CoversWithin(
        weight * Target.Terms + Target.Literals, FCap, covers, FLimits.Steps + RelaxedCountSteps);
    if (answer == TRelaxedCoverSearch::TAnswer::anGaveUp)
        return false;
    if (answer == TRelaxedCoverSearch::TAnswer::anStopped)
        return true;
    for (std::vector<int> &cover : covers)
        cover = PartCover(columns, cover);  // none taken before: the count's path is unwound
    FFound = static_cast<std::int64_t>(covers.size());
    if (!covers.empty())
        First = *std::min_element(covers.begin(), covers.end());
    if (FFound > FCap && !FLimits.Stopped)
        First = FirstCover(Part, Target, First);
    return true;
}

// One or two terms left: each open column, or pair of them, that covers
// every row left, the earlier first (so in the order of the sorted column
// lists), handed to Take. Near the leaves this is cheaper than a bound at
// each node. Fewer columns than TermsLeft cannot do: the terms are fewest.
void TCoverSearch::Scan(const CellSet &Uncovered, int Literals, int TermsLeft) {
    std::vector<int> open;
    for (int c = 0; c < static_cast<int>(FRows.size()); ++c) {
        if (FState[c] == 0 && !(FRows[c] & Uncovered).Empty())
            open.push_back(c);
    }
    if (TermsLeft == 1) {
        for (const int c : open) {
            if (Within(Uncovered, FRows[c]) && Take(c, -1, Literals + FCost[c]))
                return;
        }
        return;
    }
    for (std::size_t i = 0; i < open.size(); ++i) {
        const CellSet rest = Uncovered & ~FRows[open[i]];
        const int literals = Literals + FCost[open[i]];
        for (std::size_t j = i + 1; j < open.size(); ++j) {
            if (Within(rest, FRows[open[j]]) && Take(open[i], open[j], literals + FCost[open[j]]))
                return;
        }
    }
}

// A cover: FChosen with First and Second (each when not -1), of Literals.
// Every cover a search meets comes here. True when the search needs no more.
bool TCoverSearch::Take(int First, int Second, int Literals) {
    auto cover = [&] {
        std::vector<int> columns = FChosen;
        for (const int c : {First, Second}) {
            if (c >= 0)
                columns.push_back(c);
        }
        std::sort(columns.begin(), columns.end());
        return columns;
    };
    switch (FMode) {
    case TMode::mdAnyCover:
        *FBest = cover();
        FFoundAny = true;
        return true;
    case TMode::mdFewerLiterals:
        // The limit rises a literal at a time, so the first cover under it
        // has the fewest.
        if (Literals < FLiteralLimit) {
            *FBest = cover();
            *FBestCost = {static_cast<int>(FBest->size()), Literals};
            (*FOnBetter)();
            // Going down, the search goes on below the new cover's cost,
            // unless the root's bound says that none is cheaper.
            if (FDescending) {
                FLiteralLimit = Literals;
                if (Literals > FRootLiteralBound)
                    return false;
            }
            FFoundAny = true;
            return true;
        }
        return false;
    case TMode::mdCount:
        // Of the target cost only (fewer terms or literals cannot be).
        if (Literals == FLiteralLimit) {
            if (FFound == 0)
                *FFirst = cover();
            if (FCovers != nullptr && FFound < FCap)
                FCovers->push_back(cover());
            FFound += FTwins;
            if (FMeetingBySwaps) {
                MeetBySwaps(cover());
                if (static_cast<std::int64_t>(FMet.size()) > FCap)
                    FFound = std::max(FFound, FCap + 1);
            }
        }
        return FFound > FCap;
    }
    return false;
}

// Whether every open column meets at most three rows of Rows.
bool TCoverSearch::SmallColumnsOnly(const CellSet &Rows) const {
    for (int c = 0; c < static_cast<int>(FRows.size()); ++c) {
        if (FState[c] == 0 && RowsIn(FRows[c] & Rows) > 3)
            return false;
    }
    return true;
}

// Where every open column meets at most three of the rows left, the
// fewest terms that cover them follow from matchings (see SmallSetCover.h):
// true when they are more than TermsLeft.
bool TCoverSearch::CutBySmallColumns(const CellSet &Uncovered, int TermsLeft) {
    std::vector<CellSet> &adjacent = FAdjacentRows;
    adjacent.resize(256);
    ForEachRow(Uncovered, [&](int row) { adjacent[row] = {}; });
    FTriples.clear();
    for (int c = 0; c < static_cast<int>(FRows.size()); ++c) {
        if (FState[c] != 0)
            continue;
        const CellSet met = FRows[c] & Uncovered;
        const int n = RowsIn(met);
        if (n > 3)
            return false;
        if (n < 2)
            continue;
        ForEachRow(met, [&](int row) { adjacent[row] |= met; });
        if (n == 3 && std::find(FTriples.begin(), FTriples.end(), met) == FTriples.end())
            FTriples.push_back(met);
    }
    ForEachRow(Uncovered, [&](int row) { adjacent[row].Remove(row); });
    return CoverBySmallSets(Uncovered, adjacent, FTriples, TermsLeft, SmallCoverWork) == TSmallCoverAnswer::scNone;
}

void TCoverSearch::SetSymmetries(std::function<std::vector<TCellMap>()> FindMaps, std::vector<TTerm> ColumnTerms) {
    FFindSymmetries = std::move(FindMaps);
    FSymmetries.clear();
    FColumnTerms = std::move(ColumnTerms);
}

namespace {

// Whether Map takes every row of Rows into Rows, stopping at the first
// that it does not.
bool MapsInto(const TCellMap &Map, const CellSet &Rows) {
    for (int word = 0; word < 4; ++word) {
        for (std::uint64_t bits = Rows.w[word]; bits != 0; bits &= bits - 1) {
            if (!Rows.Has(Map[word * 64 + std::countr_zero(bits)]))
                return false;
        }
    }
    return true;
}

}  // namespace

// Finds the table's symmetries, once, and each column's term's column;
// true when there are any besides the identity.
bool TCoverSearch::TableSymmetric() {
    if (FFindSymmetries) {
        FSymmetries = FFindSymmetries();
        FFindSymmetries = nullptr;
        FColumnOfTerm.assign(FSymmetries.size() > 1 ? 256 * 256 : 0, -1);
        for (int c = 0; c < static_cast<int>(FColumnTerms.size()) && !FColumnOfTerm.empty(); ++c)
            FColumnOfTerm[FColumnTerms[c].Mask * 256 + FColumnTerms[c].Value] = c;
    }
    return FSymmetries.size() > 1;
}

// The symmetries that map a part onto itself, its rows onto its rows and
// its open columns onto its open columns, each with its map of the
// columns. True when one does besides the identity: the part's searches
// then branch by them.
bool TCoverSearch::PartSymmetries(const CellSet &Need) {
    FPartSymmetries.clear();
    FPartColumns.clear();
    FPartColumnMaps.clear();
    FNodeGroups.clear();
    if (!TableSymmetric())
        return false;
    FPlaceInPart.assign(FRows.size(), -1);
    for (int c = 0; c < static_cast<int>(FRows.size()); ++c) {
        if (FState[c] == 0 && !(FRows[c] & Need).Empty()) {
            FPlaceInPart[c] = static_cast<int>(FPartColumns.size());
            FPartColumns.push_back(c);
        }
    }
    const std::size_t columns = FPartColumns.size();
    // A totally symmetric table of 8 variables has 80,640 symmetries, whose
    // maps of 420 columns would take 68 MB.
    const bool kept = FSymmetries.size() * columns * sizeof(std::uint16_t) <= MostSymmetryBytes;
    FPartColumnMaps.resize(kept ? FSymmetries.size() * columns : 0);
    for (const TCellMap &map : FSymmetries) {
        std::uint16_t *images = kept ? FPartColumnMaps.data() + FPartSymmetries.size() * columns : nullptr;
        bool keeps = MapsInto(map, Need);
        for (std::size_t i = 0; i < columns && keeps; ++i) {
            const int c = ImageColumn(map, FPartColumns[i]);
            keeps = c >= 0 && FPlaceInPart[c] >= 0;
            if (images != nullptr)
                images[i] = static_cast<std::uint16_t>(c);
        }
        if (keeps)
            FPartSymmetries.push_back(&map);
    }
    FPartColumnMaps.resize(kept ? FPartSymmetries.size() * columns : 0);
    std::vector<int> all(FPartSymmetries.size());
    std::iota(all.begin(), all.end(), 0);
    FNodeGroups.push_back(std::move(all));
    return FPartSymmetries.size() > 1;
}

// The column that the part's symmetry number Symmetry maps the part's
// column at Place onto.
int TCoverSearch::PartImage(std::size_t Symmetry, std::size_t Place) const {
    if (!FPartColumnMaps.empty())
        return FPartColumnMaps[Symmetry * FPartColumns.size() + Place];
    return ImageColumn(*FPartSymmetries[Symmetry], FPartColumns[Place]);
}

// Of Candidates (a group of the part's symmetries, by number), those that
// keep a node: its rows left, and its open columns that meet them.
std::vector<int> TCoverSearch::NodeSymmetries(const CellSet &Uncovered, const std::vector<int> &Candidates) {
    const std::size_t columns = FPartColumns.size();
    FNodeColumns.clear();
    for (std::size_t i = 0; i < columns; ++i) {
        const int c = FPartColumns[i];
        if (FState[c] == 0 && !(FRows[c] & Uncovered).Empty())
            FNodeColumns.push_back(static_cast<int>(i));
    }
    std::vector<int> kept;
    for (const int g : Candidates) {
        bool keeps = MapsInto(*FPartSymmetries[g], Uncovered);
        for (std::size_t k = 0; k < FNodeColumns.size() && keeps; ++k)
            keeps = FState[PartImage(g, FNodeColumns[k])] == 0;
        if (keeps)
            kept.push_back(g);
    }
    return kept;
}

// Branching where symmetries keep the node. Every cover below has a column
// of the branching row; the symmetries that keep the node and fix that row
// split its columns into classes, each mapped onto itself, and map a cover
// with a column of a class onto one with any other column of the class.
// So one column of each class is searched, and when none below it has a
// cover, nor has any column of its class: the class is ruled out for the
// columns after it. Only the searches that need one cover branch this way
// (any symmetric image of it will do, as it costs the same), never the
// count, which needs every one.
void TCoverSearch::BranchBySymmetry(const CellSet &Uncovered, int Literals) {
    FNodeGroups.push_back(NodeSymmetries(Uncovered, FNodeGroups.back()));
    const std::vector<int> &group = FNodeGroups.back();
    const int row = FewestColumnsRow(Uncovered);
    const std::vector<int> columns = BranchColumns(Uncovered, row);
    const int n = static_cast<int>(columns.size());
    std::vector<int> classOf(n);
    std::iota(classOf.begin(), classOf.end(), 0);
    auto find = [&](int i) {
        while (classOf[i] != i)
            i = classOf[i] = classOf[classOf[i]];
        return i;
    };
    const std::size_t partColumns = FPartColumns.size();
    FColumnSlot.assign(partColumns, -1);
    for (int i = 0; i < n; ++i)
        FColumnSlot[FPlaceInPart[columns[i]]] = i;
    for (const int g : group) {
        if ((*FPartSymmetries[g])[row] != row)
            continue;
        for (int i = 0; i < n; ++i) {
            // The image covers the row too and is open: one of the columns.
            const int j = FColumnSlot[FPlaceInPart[PartImage(g, FPlaceInPart[columns[i]])]];
            if (j >= 0)
                classOf[find(i)] = find(j);
        }
    }
    for (int i = 0; i < n; ++i) {
        if (FState[columns[i]] != 0)
            continue;  // its class is ruled out
        Descend(columns[i], Uncovered, Literals, &TCoverSearch::SolveNode);
        if (FLimits.Stopped || FFoundAny || FAbandoned)
            break;
        for (int k = i + 1; k < n; ++k) {
            if (FState[columns[k]] == 0 && find(k) == find(i)) {
                FState[columns[k]] = -1;
                FTrail.push_back(columns[k]);
            }
        }
    }
    FNodeGroups.pop_back();
}

// Takes Column below this node and searches there with Node; then rules it
// out, so that the choices after it do without it.
void TCoverSearch::Descend(int Column, CellSet Uncovered, int Literals, void (TCoverSearch::*Node)(CellSet, int)) {
    const std::size_t mark = FChosen.size();
    Include(Column, Uncovered, Literals);
    (this->*Node)(Uncovered, Literals);
    FChosen.resize(mark);
    FState[Column] = -1;
}

// What every node of both searches does first: its reductions and bounds,
// then, with every row covered, the cover, or with ScanTerms terms or fewer
// left, the last columns tried directly. True when the node is still to
// branch.
bool TCoverSearch::NeedsBranch(CellSet &Uncovered, int &Literals) {
    if (!Tighten(Uncovered, Literals, FMode == TMode::mdCount ? CountLagrangeSteps : LagrangeSteps))
        return false;
    const int termsLeft = FTermLimit - static_cast<int>(FChosen.size());
    if (Uncovered.Empty())
        Take(-1, -1, Literals);
    else if (termsLeft <= ScanTerms)
        Scan(Uncovered, Literals, termsLeft);
    else
        return true;
    return false;
}

// The columns a node branches on: those of BranchRow (the row with the
// fewest, FewestColumnsRow), ordered by their reduced cost under the
// bound's latest multipliers (the most promising first), then in the prime
// order. Each cover below the
// node has one of them, and is met below the first of its own.
std::vector<int> TCoverSearch::BranchColumns(const CellSet &Uncovered, int BranchRow) const {
    const std::vector<double> &price = RowPrices();
    std::vector<int> choices;
    std::vector<double> reduced;
    for (const int c : FColumnsOf[BranchRow]) {
        if (FState[c] != 0)
            continue;
        double d = FMode == TMode::mdAnyCover ? 1.0 : FCost[c];
        ForEachRow(FRows[c] & Uncovered, [&](int row) { d -= std::max(0.0, price[row]); });
        choices.push_back(c);
        reduced.push_back(d);
    }
    std::vector<int> order(choices.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return reduced[a] < reduced[b]; });
    std::vector<int> columns;
    for (const int i : order)
        columns.push_back(choices[i]);
    return columns;
}

void TCoverSearch::SolveNode(CellSet Uncovered, int Literals) {
    if (FAbandoned || !FLimits.Step())
        return;
    if (FEscalating && !FThorough && FLimits.Steps - FPartStart > EscalateSteps) {
        FAbandoned = true;  // the part is searched again, the thorough way
        return;
    }
    if (FGiveWayAt > 0 && FLimits.Steps > FGiveWayAt) {
        FAbandoned = FGaveWay = true;  // the relaxation's turn
        return;
    }
    const bool takeOrLeave = FThorough && FMode == TMode::mdFewerLiterals && !FLiteralsByRows;
    if (takeOrLeave && FLimits.Steps > FTakeOrLeaveUntil) {
        FAbandoned = true;  // searched again, branching on rows
        return;
    }
    if (KnownEmpty(Uncovered, Literals))
        return;
    const CellSet rows = Uncovered;
    const int literals = Literals;
    const std::int64_t stepsBefore = FLimits.Steps;
    const std::size_t trailMark = FTrail.size(), chosenMark = FChosen.size();
    const TSettled settled = FSettled;
    if (!NeedsBranch(Uncovered, Literals)) {
        // a leaf
    } else if (takeOrLeave) {
        // The thorough way's literals: take or leave the earliest open
        // column. Each branch changes the node by one column, so the
        // multipliers kept from the node before stay close to its own.
        int next = -1;
        for (int c = 0; c < static_cast<int>(FRows.size()) && next < 0; ++c) {
            if (FState[c] == 0 && !(FRows[c] & Uncovered).Empty())
                next = c;
        }
        Descend(next, Uncovered, Literals, &TCoverSearch::SolveNode);
        if (!FLimits.Stopped && !FFoundAny)
            SolveNode(Uncovered, Literals);
    } else if (FSymmetricBranching && FMode != TMode::mdCount && FNodeGroups.back().size() > 1) {
        BranchBySymmetry(Uncovered, Literals);
    } else {
        for (const int c : BranchColumns(Uncovered, FewestColumnsRow(Uncovered))) {
            Descend(c, Uncovered, Literals, &TCoverSearch::SolveNode);
            if (FLimits.Stopped || FFoundAny || FAbandoned)
                break;
        }
    }
    Undo(trailMark, chosenMark);
    FSettled = settled;
    // Searched to the end with no cover found under the limit, which going
    // down by literals is the limit now.
    if (!FFoundAny)
        LearnEmpty(rows, literals, stepsBefore);
}

// The most literals a cover below a node may add, plus one; searching by
// terms, all there are.
int TCoverSearch::LiteralRoom(int Literals) const {
    switch (FMode) {
    case TMode::mdAnyCover:
        return Infeasible;
    case TMode::mdFewerLiterals:
        return FLiteralLimit - Literals;
    case TMode::mdCount:
        break;
    }
    return FLiteralLimit + 1 - Literals;
}

// Whether the rows left at a node were met before, below other choices,
// with at least the room this node has and no column open here that was
// not open then: they had no cover within that room then, and have none
// here either.
bool TCoverSearch::KnownEmpty(const CellSet &Uncovered, int Literals) const {
    const int termsLeft = FTermLimit - static_cast<int>(FChosen.size());
    return FMemo.Known(Uncovered, termsLeft, LiteralRoom(Literals), FState, FColumnsOf);
}

// After a node's search, its state undone: the rows it had left have no
// cover within its room, unless the search stopped short. A node that took
// one step is as quick to search again.
void TCoverSearch::LearnEmpty(const CellSet &Uncovered, int Literals, std::int64_t StepsBefore) {
    if (FLimits.Stopped || FAbandoned || FLimits.Steps - StepsBefore <= 1)
        return;
    const int termsLeft = FTermLimit - static_cast<int>(FChosen.size());
    FMemo.Add(Uncovered, termsLeft, LiteralRoom(Literals), FState, FColumnsOf);
}

bool TCoverSearch::Count(const CellSet &Part, TCoverCost Target, std::int64_t Cap, std::vector<int> &First,
                         std::int64_t &Found, std::vector<std::vector<int>> *Covers,
                         const std::vector<int> *Witness) {
    const std::vector<signed char> base = FState;
    FThorough = std::find(FThoroughParts.begin(), FThoroughParts.end(), Part) != FThoroughParts.end();
    FMode = TMode::mdCount;
    FMemo.Reset(static_cast<int>(FRows.size()));
    FTermLimit = Target.Terms;
    FLiteralLimit = Target.Literals;
    FCap = std::min(Cap, std::int64_t{1} << 60);  // so that counts past it stay in range
    FFound = 0;
    FTwins = 1;
    FFirst = &First;
    FCovers = Covers;
    FMet.clear();
    FCountPart = Part;
    FCountOpen = OpenColumns(Part);
    FCountImages = false;
    FInEveryCover.clear();
    First.clear();
    if (Covers != nullptr)
        Covers->clear();
    // The multipliers are warm from the solving: a short run suffices.
    Lagrange(Part, FLiteralLimit + 1, FTermLimit, true, CountRootLagrangeSteps);
    // Taking or leaving each column in turn meets the covers in order, and
    // where there are few of them it proves that there are no more soonest.
    // Where there are many more than the cap it can walk long between two
    // of them; then the count goes as the search for the least cost
    // branches, which meets the first covers at once, and the earliest is
    // sought apart, from the earliest met.
    const std::int64_t start = FLimits.Steps;
    FCountUntil = start + (Covers != nullptr ? ListedCountSteps : OrderedCountSteps);
    FAbandoned = false;
    CountNode(Part, 0);
    // The covers listed so far are the first ones in order; the count of
    // them all goes on without listing.
    const bool listingCut = FAbandoned && Covers != nullptr;
    std::vector<std::vector<int>> listed;
    if (listingCut) {
        listed = std::move(*Covers);
        Covers->clear();
        FCovers = nullptr;
    }
    // Where the covers are many, the search can walk long between two of
    // them, while one column swapped for another of the same cost that
    // covers the rows only it covered gives another cover at once, and
    // leaving out a column that every cover met has gives one unmet (see
    // MeetByLeavingOut). Past the cap so, the count needs only the earliest;
    // short of it, the count below takes the columns the questions proved
    // to be in every cover, and each cover it meets joins those met with
    // its swaps, so that it stops once they pass the cap. The two tables
    // whose counts ran longest took 79,000 and 242,000 steps in all before,
    // and take 6,400 and 42,000 so.
    if (FAbandoned && !FLimits.Stopped && Witness != nullptr && !Witness->empty()) {
        FCountImages = TableSymmetric();
        FCountIsOpen.assign(FRows.size(), 0);
        for (const int c : FCountOpen)
            FCountIsOpen[c] = 1;
        MeetBySwaps(*Witness);
        if (static_cast<std::int64_t>(FMet.size()) <= FCap)
            MeetByLeavingOut(Target);
        if (static_cast<std::int64_t>(FMet.size()) > FCap && !FLimits.Stopped) {
            FAbandoned = false;
            FFound = FCap + 1;
            First = FirstCover(Part, Target, *FMet.begin());
        }
    }
    if (FAbandoned && !FLimits.Stopped) {
        // Where that runs long too, it starts again with each node's bound
        // giving up after a few steps where it is far from a cut, as the
        // thorough way's do. Most counts do better with the full bound (the
        // hard tables' take up to half as many steps again without it), but
        // some walk far longer with it: the steps spent at nodes far from a
        // cut pull the multipliers, kept from node to node, away from where
        // the nodes near one need them. Searches whose counts took 95,000
        // and 159,000 steps take 23,000 and 36,000 so, and one of 31,000
        // takes 49,000. What the first run learned of rows with no cover
        // holds for the second.
        // Between the two, the relaxation lists the minimal covers (see
        // CountByRelaxation), within its own steps, unless covers were met
        // by swaps and questions: its list starts again from none, and where
        // the count by rows met too few to pass the cap (a symmetric climb
        // with 234 minimal covers) it met none in its 15,000 steps, where
        // the round after it passed the cap in 2,000.
        std::vector<std::vector<int>> met;
        bool counted = false;
        for (const bool exitEarly : {false, true}) {
            if (exitEarly && FMet.empty() && (counted = CountByRelaxation(Part, Target, First)))
                break;
            FAbandoned = false;
            FFound = 0;
            FTwins = 1;
            First.clear();
            met.clear();
            FCovers = &met;
            FCountExitsEarly = exitEarly;
            FMeetingBySwaps = !FMet.empty();
            FCountUntil = exitEarly ? std::numeric_limits<std::int64_t>::max() : FLimits.Steps + RowsCountSteps;
            CellSet uncovered = Part;
            int literals = 0;
            const std::size_t trailMark = FTrail.size(), chosenMark = FChosen.size();
            for (const int c : FInEveryCover)
                Include(c, uncovered, literals);
            CountRowsNode(uncovered, literals);
            Undo(trailMark, chosenMark);
            if (!FAbandoned || FLimits.Stopped)
                break;
        }
        FCountExitsEarly = false;
        FMeetingBySwaps = false;
        FAbandoned = false;
        FCovers = nullptr;
        if (!met.empty() && !counted)
            First = *std::min_element(met.begin(), met.end());
        // The earliest met is where the search for the earliest starts.
        if (!FMet.empty() && FFound > FCap && !counted && (First.empty() || *FMet.begin() < First))
            First = *FMet.begin();
        if (FFound > FCap && !FLimits.Stopped && !counted)
            First = FirstCover(Part, Target, First);
    }
    if (listingCut) {
        // As far as the listing went, or, with none listed, the earliest alone.
        if (listed.empty() && !First.empty())
            listed.push_back(First);
        *Covers = std::move(listed);
    }
    Found = std::min(FFound, FCap + 1);
    FCovers = nullptr;
    FCountImages = false;
    FTrail.clear();
    FChosen.clear();
    FState = base;
    return !FLimits.Stopped;
}

// Adds Cover to the covers met and those that single swaps reach from it:
// a column of a cover changed for an open one of the same literals that
// covers every row of the part the cover has only through it; and where
// the part has symmetries, the images of each (on a symmetric table whose
// minimal covers are many, swaps and questions met two of them in 540,000
// steps, where one cover's images pass the cap at once). Stops past the
// cap.
void TCoverSearch::MeetBySwaps(std::vector<int> Cover) {
    std::sort(Cover.begin(), Cover.end());
    if (!FMet.insert(Cover).second)
        return;
    std::vector<std::vector<int>> waiting{std::move(Cover)};
    while (!waiting.empty() && static_cast<std::int64_t>(FMet.size()) <= FCap && FLimits.Step()) {
        const std::vector<int> cover = std::move(waiting.back());
        waiting.pop_back();
        // A symmetry that maps the part onto itself maps the cover onto
        // one of the part at the same cost, of columns open at the count's
        // state when each is open. Mapped one by one, not through the
        // part's maps of its columns, which a table of many symmetries and
        // columns has no room for, and which the cap needs few of.
        for (std::size_t g = 1; FCountImages && g < FSymmetries.size() &&
                                static_cast<std::int64_t>(FMet.size()) <= FCap;
             ++g) {
            const TCellMap &map = FSymmetries[g];
            if (!MapsInto(map, FCountPart))
                continue;
            std::vector<int> image;
            for (const int c : cover) {
                const int d = ImageColumn(map, c);
                if (d < 0 || !FCountIsOpen[d])
                    break;
                image.push_back(d);
            }
            std::sort(image.begin(), image.end());
            if (image.size() == cover.size() && FMet.insert(image).second)
                waiting.push_back(std::move(image));
        }
        for (std::size_t i = 0; i < cover.size() && static_cast<std::int64_t>(FMet.size()) <= FCap; ++i) {
            CellSet others;
            for (std::size_t j = 0; j < cover.size(); ++j) {
                if (j != i)
                    others |= FRows[cover[j]];
            }
            const CellSet alone = FCountPart & ~others;
            for (const int d : FCountOpen) {
                if (FCost[d] != FCost[cover[i]] || !Within(alone, FRows[d]) ||
                    std::binary_search(cover.begin(), cover.end(), d))
                    continue;
                std::vector<int> swapped = cover;
                swapped[i] = d;
                std::sort(swapped.begin(), swapped.end());
                if (FMet.insert(swapped).second)
                    waiting.push_back(std::move(swapped));
            }
        }
    }
}

// Meets covers at cost Target that swaps do not reach: while some open
// column is in every cover met, asks for a cover at Target without it. A
// cover found is new, and joins those met with its swaps; with none, the
// column is in every cover at Target (FInEveryCover), and is taken for the
// questions after. The covers met swap by swap often come in a few
// clusters, each a column's choice apart from the next, and a few
// questions find the clusters the swaps do not. Stops past the cap, or
// when no open column is in every cover met.
void TCoverSearch::MeetByLeavingOut(TCoverCost Target) {
    const TBeforeQuestions before = EnterQuestions(Target);
    FSymmetricBranching = false;  // a column left out keeps no symmetry
    CellSet uncovered = FCountPart;
    int literals = 0;
    const std::size_t trailMark = FTrail.size(), chosenMark = FChosen.size();
    while (static_cast<std::int64_t>(FMet.size()) <= FCap && !FLimits.Stopped) {
        const auto inEveryMet = [&](int c) {
            return FState[c] == 0 && std::all_of(FMet.begin(), FMet.end(), [c](const std::vector<int> &cover) {
                       return std::binary_search(cover.begin(), cover.end(), c);
                   });
        };
        const auto next = std::find_if(FCountOpen.begin(), FCountOpen.end(), inEveryMet);
        if (next == FCountOpen.end())
            break;
        const int c = *next;
        std::vector<int> cover;
        const std::size_t trail = FTrail.size(), chosen = FChosen.size();
        FState[c] = -1;
        FTrail.push_back(c);
        const bool found = AskForCover(uncovered, literals, cover);
        Undo(trail, chosen);
        if (FLimits.Stopped)
            break;
        if (found) {
            MeetBySwaps(cover);
        } else {
            Include(c, uncovered, literals);
            FInEveryCover.push_back(c);
        }
    }
    Undo(trailMark, chosenMark);
    LeaveQuestions(before);
}

// The questions of FirstCover and MeetByLeavingOut ask for a cover at cost
// Target under the choices on the trail, the quick way, branching on rows:
// each one has a small tree, and on the tables tried the thorough way's
// bounds and order take ten times the steps to answer them. A search that
// gave up before them (FAbandoned) must not hold for them: every node
// would return at once and every question be answered no.
TCoverSearch::TBeforeQuestions TCoverSearch::EnterQuestions(TCoverCost Target) {
    static const std::function<void()> nothing = [] {};
    const TBeforeQuestions before{FMode, FCap, FFound, FGiveWayAt, FTermLimit, FLiteralLimit,
                                  FThorough, FAbandoned, FGaveWay};
    FMode = TMode::mdFewerLiterals;
    FTermLimit = Target.Terms;
    FLiteralLimit = Target.Literals + 1;
    FOnBetter = &nothing;
    FEscalating = false;
    FThorough = false;
    FAbandoned = FGaveWay = false;
    FGiveWayAt = 0;  // the questions' own turns set it
    return before;
}

void TCoverSearch::LeaveQuestions(const TBeforeQuestions &Before) {
    FMode = Before.Mode;
    FCap = Before.Cap;
    FFound = Before.Found;
    FTermLimit = Before.TermLimit;
    FLiteralLimit = Before.LiteralLimit;
    FThorough = Before.Thorough;
    FAbandoned = Before.Abandoned;
    FGiveWayAt = Before.GiveWayAt;
    FGaveWay = Before.GaveWay;
    FSymmetricBranching = false;
}

// Whether a cover at the questions' cost has the choices made and covers
// Uncovered with Literals more: Cover is then one.
bool TCoverSearch::AskForCover(const CellSet &Uncovered, int Literals, std::vector<int> &Cover) {
    TCoverCost cost;
    FBest = &Cover;
    FBestCost = &cost;
    FFoundAny = false;
    if (!QuestionCut(Uncovered, Literals)) {
        // Most questions answered no need a term more with the choices
        // made, and the search by terms shows that in far fewer steps than
        // the one by literals, whose bounds do not count the terms.
        FMode = TMode::mdAnyCover;
        SolveNode(Uncovered, Literals);
        FMode = TMode::mdFewerLiterals;
        if (FFoundAny && !FLimits.Stopped)
            return AskByLiterals(Uncovered, Literals, Cover);
    }
    return FFoundAny && !FLimits.Stopped;
}

// A question by literals, where its rows' relaxation fits, takes turns
// with the relaxation's search as the literals do (see SolveLiterals),
// each turn twice as long as the last. Most questions take a few steps
// either way, but on a threshold climb one answered no took the search
// 37,000 steps and the relaxation 152. Every cover of the rows left has
// the terms left at least, as the terms are the fewest.
bool TCoverSearch::AskByLiterals(const CellSet &Uncovered, int Literals, std::vector<int> &Cover) {
    const bool takeTurns = RelaxationFits(Uncovered);
    const int termsLeft = FTermLimit - static_cast<int>(FChosen.size());
    const int literalRoom = FLiteralLimit - 1 - Literals;  // the most the rows left may add
    const int weight = literalRoom + 1;
    std::unique_ptr<TRelaxedCoverSearch> relaxed;
    std::vector<int> columns;
    for (std::int64_t turn = QuestionTurnSteps;; turn *= 2) {
        FGiveWayAt = takeTurns ? FLimits.Steps + turn : 0;
        FGaveWay = false;
        FFoundAny = false;
        SolveNode(Uncovered, Literals);
        FGiveWayAt = 0;
        if (!FGaveWay || FLimits.Stopped)
            return FFoundAny && !FLimits.Stopped;
        FAbandoned = FGaveWay = false;
        if (!relaxed)
            relaxed = Relaxation(Uncovered, columns, weight, termsLeft);
        std::vector<int> cover;
        const TRelaxedCoverSearch::TAnswer answer =
            relaxed->CoverWithin(weight * termsLeft + literalRoom, cover, FLimits.Steps + turn);
        if (answer == TRelaxedCoverSearch::TAnswer::anFound)
            Cover = PartCover(columns, cover);
        if (answer != TRelaxedCoverSearch::TAnswer::anGaveUp)
            return answer == TRelaxedCoverSearch::TAnswer::anFound;
    }
}

// The column of Column's term under Map; -1 where that is no column.
int TCoverSearch::ImageColumn(const TCellMap &Map, int Column) const {
    const TTerm term = MapTerm(Map, FColumnTerms[Column]);
    return FColumnOfTerm[term.Mask * 256 + term.Value];
}

// The first cover of a part at cost Target in the order of sorted column
// lists, given one such cover (Witness): each column in turn is taken when
// some cover at that cost has it with the choices before, else left out.
// A column of the witness is in such a cover, the witness itself; any other
// asks the search for the least cost, under the choices made, for a cover
// at Target, which becomes the witness.
//
// A question answered no answers no for every image of its column under
// the symmetries that keep the part and every choice so far (those taken
// and those left out, each set onto itself): such a symmetry maps a cover
// with the image onto one with the column. So those images are left out
// unasked. The symmetries are the part's (those that keep it and its open
// columns before the first choice), narrowed at the first no to those that
// fix each column taken before it, and kept as the choices go on: each
// column taken after must stay where it is, while a column left out goes
// with its images, which the symmetries map onto each other. On a
// symmetric table whose six questions answered no took 45,000 to 95,000
// steps each, three were images of the first.
std::vector<int> TCoverSearch::FirstCover(const CellSet &Part, TCoverCost Target, std::vector<int> Witness) {
    const TBeforeQuestions before = EnterQuestions(Target);
    FSymmetricBranching = PartSymmetries(Part);
    CellSet uncovered = Part;
    int literals = 0;
    const std::size_t trailMark = FTrail.size(), chosenMark = FChosen.size();
    std::vector<int> taken;  // what the symmetries kept at the first no must fix
    std::vector<std::size_t> keeping;  // of the part's symmetries, by number
    bool keepingKnown = !FSymmetricBranching;  // none to keep
    for (int c = 0; c < static_cast<int>(FRows.size()) && !uncovered.Empty() && !FLimits.Stopped; ++c) {
        if (FState[c] != 0 || (FRows[c] & uncovered).Empty())
            continue;
        bool take = std::binary_search(Witness.begin(), Witness.end(), c);
        if (!take) {
            std::vector<int> cover;
            const std::size_t trail = FTrail.size(), chosen = FChosen.size();
            CellSet rest = uncovered;
            int restLiterals = literals;
            Include(c, rest, restLiterals);
            take = AskForCover(rest, restLiterals, cover);
            Undo(trail, chosen);
            if (take)
                Witness = cover;
        }
        if (take) {
            Include(c, uncovered, literals);
            taken.push_back(c);
            std::erase_if(keeping, [&](std::size_t g) { return PartImage(g, FPlaceInPart[c]) != c; });
        } else {
            if (!keepingKnown) {
                keepingKnown = true;
                for (std::size_t g = 1; g < FPartSymmetries.size(); ++g) {
                    if (std::all_of(taken.begin(), taken.end(),
                                    [&](int t) { return PartImage(g, FPlaceInPart[t]) == t; }))
                        keeping.push_back(g);
                }
            }
            FState[c] = -1;
            FTrail.push_back(c);
            for (const std::size_t g : keeping) {
                const int d = PartImage(g, FPlaceInPart[c]);
                if (FState[d] == 0) {
                    FState[d] = -1;
                    FTrail.push_back(d);
                }
            }
        }
        // The questions after this one start from the choices made so far:
        // only symmetries that keep those can keep them.
        if (FSymmetricBranching && FNodeGroups.back().size() > 1)
            FNodeGroups.back() = NodeSymmetries(uncovered, FNodeGroups.back());
    }
    std::vector<int> first = FChosen;
    std::sort(first.begin(), first.end());
    Undo(trailMark, chosenMark);
    LeaveQuestions(before);
    return FLimits.Stopped ? Witness : first;
}

// Whether one of FirstCover's questions is answered no at its own root:
// there the bounds, warm from wherever the search was before, take a few
// steps only and can stay well short, while a root's run of them cuts most
// questions at once and rules out columns for the rest (on the trail).
bool TCoverSearch::QuestionCut(const CellSet &Uncovered, int Literals) {
    const int termsLeft = FTermLimit - static_cast<int>(FChosen.size());
    const int literalRoom = FLiteralLimit - Literals;
    return Lagrange(Uncovered, termsLeft + 1, termsLeft, false, RootLagrangeSteps) >= termsLeft + 1 ||
           Lagrange(Uncovered, literalRoom, termsLeft, true, RootLagrangeSteps) >= literalRoom;
}

// Counting as the search for the least cost branches: on the row with the
// fewest columns. Each cover is met once, in no useful order.
void TCoverSearch::CountRowsNode(CellSet Uncovered, int Literals) {
    if (FAbandoned || FFound > FCap || !FLimits.Step())
        return;
    if (FLimits.Steps > FCountUntil) {
        FAbandoned = true;
        return;
    }
    if (KnownEmpty(Uncovered, Literals))
        return;
    const CellSet rows = Uncovered;
    const int literals = Literals;
    const std::int64_t stepsBefore = FLimits.Steps, foundBefore = FFound;
    const std::size_t trailMark = FTrail.size(), chosenMark = FChosen.size();
    const TSettled settled = FSettled;
    if (NeedsBranch(Uncovered, Literals)) {
        for (const int c : BranchColumns(Uncovered, FewestColumnsRow(Uncovered))) {
            if (FState[c] != 0)
                continue;  // a twin of a column before it
            // Its twins come after it in the prime order, so each cover met
            // is the earliest of those it stands for.
            CountBelow(c, LeaveOutTwins(c, Uncovered), Uncovered, Literals, &TCoverSearch::CountRowsNode);
            if (FLimits.Stopped || FAbandoned || FFound > FCap)
                break;
        }
    }
    Undo(trailMark, chosenMark);
    FSettled = settled;
    if (FFound == foundBefore)
        LearnEmpty(rows, literals, stepsBefore);
}

// The later columns that cover the same rows left as Column at the same
// cost: each cover with one of them is a cover with Column in its place
// (none has two, as one would be redundant and the terms are fewest), so
// they count with Column and are left out. The number of columns Column
// then stands for, itself included.
std::int64_t TCoverSearch::LeaveOutTwins(int Column, const CellSet &Uncovered) {
    const CellSet rows = FRows[Column] & Uncovered;
    std::int64_t twins = 1;
    for (int c = Column + 1; c < static_cast<int>(FRows.size()); ++c) {
        if (FState[c] == 0 && FCost[c] == FCost[Column] && Within(FRows[c] & Uncovered, rows) &&
            Within(rows, FRows[c])) {
            FState[c] = -1;
            FTrail.push_back(c);
            ++twins;
        }
    }
    return twins;
}

// Counts below Column taken, each cover there standing for Twins more.
void TCoverSearch::CountBelow(int Column, std::int64_t Twins, const CellSet &Uncovered, int Literals,
                              void (TCoverSearch::*Node)(CellSet, int)) {
    // Past the cap the count is only "more", so the product stops there.
    const std::int64_t outer = FTwins, past = FCap + 1;
    FTwins = FTwins > past / Twins ? past : std::min(past, FTwins * Twins);
    Descend(Column, Uncovered, Literals, Node);
    FTwins = outer;
}

// Include-or-exclude on the earliest open column that still covers a row:
// the covers come out in the order of their sorted column lists.
void TCoverSearch::CountNode(CellSet Uncovered, int Literals) {
    if (FAbandoned || FFound > FCap || !FLimits.Step())
        return;
    if (FLimits.Steps > FCountUntil) {
        FAbandoned = true;
        return;
    }
    const std::size_t trailMark = FTrail.size(), chosenMark = FChosen.size();
    const TSettled settled = FSettled;
    if (NeedsBranch(Uncovered, Literals)) {
        int next = -1;
        for (int c = 0; c < static_cast<int>(FRows.size()) && next < 0; ++c) {
            if (FState[c] == 0 && !(FRows[c] & Uncovered).Empty())
                next = c;
        }
        // A list of the covers needs each one met in its own place in the
        // order, so there every column is searched for itself.
        const std::int64_t twins = FCovers == nullptr ? LeaveOutTwins(next, Uncovered) : 1;
        CountBelow(next, twins, Uncovered, Literals, &TCoverSearch::CountNode);
        if (!FLimits.Stopped && !FAbandoned)
            CountNode(Uncovered, Literals);
    }
    Undo(trailMark, chosenMark);
    FSettled = settled;
}

}  // namespace core
