#include "CoverSearch.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace core {

namespace {

constexpr int LagrangeSteps = 12;  // subgradient steps per search node
constexpr int RootLagrangeSteps = 400;
constexpr int Infeasible = 1 << 29;  // a bound above every cover's cost

int RowCount(const CellSet &s) {
    return __builtin_popcountll(s.w[0]) + __builtin_popcountll(s.w[1]) + __builtin_popcountll(s.w[2]) +
           __builtin_popcountll(s.w[3]);
}

bool Within(const CellSet &a, const CellSet &b) { return (a & ~b).Empty(); }

template <typename Visit>
void ForEachRow(const CellSet &s, Visit visit) {
    for (int word = 0; word < 4; ++word) {
        for (std::uint64_t bits = s.w[word]; bits != 0; bits &= bits - 1)
            visit(word * 64 + __builtin_ctzll(bits));
    }
}

void Remove(CellSet &s, int row) { s.w[row >> 6] &= ~(std::uint64_t{1} << (row & 63)); }

}  // namespace

TCoverSearch::TCoverSearch(std::vector<CellSet> ColumnRows, std::vector<int> Cost, TSearchLimits &Limits)
    : FRows(std::move(ColumnRows)), FCost(std::move(Cost)), FColumnsOf(256), FLimits(Limits),
      FState(FRows.size(), 0), FU(256, -1.0), FFresh(256, false) {
    for (int c = 0; c < static_cast<int>(FRows.size()); ++c)
        ForEachRow(FRows[c], [&](int row) { FColumnsOf[row].push_back(c); });
}

void TCoverSearch::Include(int Column, CellSet &Uncovered, int &CostSoFar) {
    FState[Column] = 1;
    FTrail.push_back(Column);
    FChosen.push_back(Column);
    Uncovered &= ~FRows[Column];
    CostSoFar += FCost[Column];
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
bool TCoverSearch::Propagate(CellSet &Uncovered, int &CostSoFar) {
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
                Include(last, Uncovered, CostSoFar);
                changed = true;
            }
        });
        if (dead)
            return false;
    }
    return true;
}

// Rows no open column covers two of each need a column of their own: their
// cheapest columns add up to a lower bound. Rows with the fewest columns go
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
    if (count > 0)
        bound.BranchRow = rows[0];
    CellSet blocked;
    for (int i = 0; i < count; ++i) {
        const int row = rows[i];
        if (blocked.Has(row))
            continue;
        bound.Cost += cheapest[row];
        ++bound.Terms;
        for (const int c : FColumnsOf[row]) {
            if (FState[c] == 0)
                blocked |= FRows[c];
        }
    }
    return bound;
}

// The Lagrangian bound: multipliers u on the rows, each open column's
// reduced cost Cost - (sum of u over its rows left), and the bound sum(u) +
// sum of the negative reduced costs, raised by subgradient steps. Since
// every cost is a whole number and no column costs more than the dearest
// open one, the bound also rounds up to whole columns. Returns the bound on
// the cost of covering Uncovered, and rules out each open column that cannot
// be in a cover cheaper than Limit (CostSoFar + bound + its reduced cost >=
// Limit): those go on the trail.
int TCoverSearch::Lagrange(const CellSet &Uncovered, int CostSoFar, int Limit, int Iterations) {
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
    int dearest = 0, cheapest = 1 << 30;
    for (int c = 0; c < static_cast<int>(FRows.size()); ++c) {
        if (FState[c] != 0)
            continue;
        const CellSet covered = FRows[c] & Uncovered;
        if (covered.Empty())
            continue;
        FOpen.push_back(c);
        FStart.push_back(static_cast<int>(FFlat.size()));
        ForEachRow(covered, [&](int row) { FFlat.push_back(static_cast<std::uint8_t>(local[row])); });
        dearest = std::max(dearest, FCost[c]);
        cheapest = std::min(cheapest, FCost[c]);
    }
    FStart.push_back(static_cast<int>(FFlat.size()));
    const int open = static_cast<int>(FOpen.size());
    if (open == 0)  // rows left and no column: no cover below
        return Uncovered.Empty() ? 0 : Infeasible;
    // First use of a row: the cheapest share of a column over its rows.
    for (int i = 0; i < open; ++i) {
        const double share = double(FCost[FOpen[i]]) / (FStart[i + 1] - FStart[i]);
        for (int k = FStart[i]; k < FStart[i + 1]; ++k) {
            const int row = rows[FFlat[k]];
            double &u = FU[row];
            if (u < 0 || (u > share && FFresh[row]))
                u = share, FFresh[row] = true;
        }
    }
    double u[256], grad[256], bestU[256];
    FColumnCost.resize(open);
    FReduced.resize(open);
    double *cost = FColumnCost.data(), *reduced = FReduced.data();
    for (int i = 0; i < m; ++i) {
        FFresh[rows[i]] = false;
        u[i] = FU[rows[i]];
    }
    for (int i = 0; i < open; ++i)
        cost[i] = FCost[FOpen[i]];
    const std::uint8_t *flat = FFlat.data();
    const int *start = FStart.data();

    auto whole = [&](double bound) {
        // Whole columns: at least ceil(bound / dearest) of them, each at
        // least the cheapest.
        const int total = static_cast<int>(std::ceil(bound - 1e-6));
        const int columns = static_cast<int>(std::ceil(bound / dearest - 1e-9));
        return std::max(total, columns * cheapest);
    };
    const double room = Limit - CostSoFar;  // a cover below must cost less
    double best = -1e18, step = 1.0;
    int sinceBetter = 0;
    auto evaluate = [&](bool gradient) {
        double bound = 0;
        for (int r = 0; r < m; ++r) {
            bound += u[r];
            grad[r] = 1;
        }
        for (int i = 0; i < open; ++i) {
            double d = cost[i];
            for (int k = start[i]; k < start[i + 1]; ++k)
                d -= u[flat[k]];
            reduced[i] = d;
            if (d < 0) {
                bound += d;
                if (gradient) {
                    for (int k = start[i]; k < start[i + 1]; ++k)
                        grad[flat[k]] -= 1;
                }
            }
        }
        return bound;
    };
    for (int it = 0; it < Iterations; ++it) {
        const double bound = evaluate(true);
        if (bound > best + 1e-9) {
            best = bound;
            sinceBetter = 0;
            std::copy(u, u + m, bestU);
        } else if (++sinceBetter >= 4) {
            step *= 0.5;
            sinceBetter = 0;
            if (step < 1.0 / 64)
                break;  // the bound has settled
        }
        if (whole(best) >= room)
            break;  // enough to cut this node
        double norm = 0;
        for (int r = 0; r < m; ++r)
            norm += grad[r] * grad[r];
        if (norm == 0)
            break;  // the columns below zero cover each row once: optimal
        const double t = step * (std::max(room, best + 1.0) - bound) / norm;
        for (int r = 0; r < m; ++r)
            u[r] = std::max(0.0, u[r] + t * grad[r]);
    }
    std::copy(bestU, bestU + m, u);
    for (int r = 0; r < m; ++r)
        FU[rows[r]] = u[r];
    best = evaluate(false);

    const int result = whole(best);
    if (CostSoFar + result < Limit) {
        for (int i = 0; i < open; ++i) {
            if (reduced[i] > 0 && CostSoFar + whole(best + reduced[i]) >= Limit) {
                FState[FOpen[i]] = -1;
                FTrail.push_back(FOpen[i]);
            }
        }
    }
    return result;
}

// Columns: j goes when another column k covers all j covers of Need and
// costs less. Equal cost only when solving: there j may still be in a cover
// of least cost, and counting needs every one. Changes go on the trail.
bool TCoverSearch::DropDominated(const CellSet &Need, bool DropEqualColumns) {
    const int columns = static_cast<int>(FRows.size());
    bool changed = false;
    FOpen.clear();
    for (int c = 0; c < columns; ++c) {
        if (FState[c] == 0) {
            if ((FRows[c] & Need).Empty()) {
                FState[c] = -1;
                FTrail.push_back(c);
            } else {
                FOpen.push_back(c);
            }
        }
    }
    for (const int j : FOpen) {
        const CellSet rj = FRows[j] & Need;
        int lowest = -1;  // a column that covers all j covers covers this row
        ForEachRow(rj, [&](int row) {
            if (lowest < 0)
                lowest = row;
        });
        for (const int k : FColumnsOf[lowest]) {
            if (k == j || FState[k] != 0)
                continue;
            const CellSet rk = FRows[k] & Need;
            if (!Within(rj, rk))
                continue;
            const bool worse = FCost[k] < FCost[j] ||
                               (DropEqualColumns && FCost[k] == FCost[j] && (!Within(rk, rj) || k < j));
            if (worse) {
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
    const int columns = static_cast<int>(FRows.size());
    int unusedCost = 0;
    for (bool changed = true; changed;) {
        changed = false;
        const std::size_t before = FChosen.size();
        if (!Propagate(Need, unusedCost))
            return;  // cannot happen for a table's own primes
        changed = FChosen.size() != before;

        changed = DropDominated(Need, DropEqualColumns) || changed;

        // Rows: r2 goes when every open column of some r1 also covers r2, as
        // covering r1 then covers r2. Of two rows with the same columns the
        // later goes.
        std::vector<int> need;
        ForEachRow(Need, [&](int row) { need.push_back(row); });
        const int words = (columns + 63) / 64;
        std::vector<std::uint64_t> columnsOf(need.size() * words, 0);
        for (std::size_t i = 0; i < need.size(); ++i) {
            for (const int c : FColumnsOf[need[i]]) {
                if (FState[c] == 0)
                    columnsOf[i * words + c / 64] |= std::uint64_t{1} << (c % 64);
            }
        }
        std::vector<bool> gone(need.size(), false);
        for (std::size_t a = 0; a < need.size(); ++a) {
            if (gone[a])
                continue;
            for (std::size_t b = 0; b < need.size(); ++b) {
                if (b == a || gone[b])
                    continue;
                bool within = true, same = true;
                for (int w = 0; w < words; ++w) {
                    const std::uint64_t x = columnsOf[a * words + w], y = columnsOf[b * words + w];
                    within = within && (x & ~y) == 0;
                    same = same && x == y;
                }
                if (within && (!same || a < b)) {
                    gone[b] = true;
                    Remove(Need, need[b]);
                    changed = true;
                }
            }
        }
    }
}

void TCoverSearch::Reduce(const CellSet &Need) {
    CellSet need = Need;
    int unusedCost = 0;
    (void)unusedCost;
    ReduceRoot(need, false);
    Fixed.assign(FChosen.begin(), FChosen.end());
    std::sort(Fixed.begin(), Fixed.end());
    FixedCost = 0;
    for (const int c : Fixed)
        FixedCost += FCost[c];
    // The reduced state stays as the base of every part's search.
    FTrail.clear();
    FChosen.clear();

    // Parts: rows joined by a shared open column, found by growing each part
    // from its lowest row.
    Parts.clear();
    CellSet left = need;
    while (!left.Empty()) {
        int first = -1;
        ForEachRow(left, [&](int row) {
            if (first < 0)
                first = row;
        });
        CellSet part, frontier;
        frontier.Add(first);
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

std::vector<int> TCoverSearch::GreedyCover(const CellSet &Part, int &CoverCost) const {
    std::vector<int> cover;
    CellSet left = Part;
    while (!left.Empty()) {
        int best = -1, bestRows = 0;
        ForEachRow(left, [&](int row) {
            for (const int c : FColumnsOf[row]) {
                if (FState[c] != 0)
                    continue;
                const int rows = RowCount(FRows[c] & left);
                if (best < 0 || rows > bestRows || (rows == bestRows && FCost[c] < FCost[best]) ||
                    (rows == bestRows && FCost[c] == FCost[best] && c < best)) {
                    best = c;
                    bestRows = rows;
                }
            }
        });
        cover.push_back(best);
        left &= ~FRows[best];
    }
    // Drops what the others cover, the last taken first.
    for (int i = static_cast<int>(cover.size()) - 1; i >= 0; --i) {
        CellSet others;
        for (int j = 0; j < static_cast<int>(cover.size()); ++j) {
            if (j != i)
                others |= FRows[cover[j]];
        }
        if (Within(Part, others))
            cover.erase(cover.begin() + i);
    }
    std::sort(cover.begin(), cover.end());
    CoverCost = 0;
    for (const int c : cover)
        CoverCost += FCost[c];
    return cover;
}

bool TCoverSearch::Solve(const CellSet &Part, std::vector<int> &Best, int &BestCost, int &RootBound,
                         const std::function<void()> &OnBetter) {
    // A copy of the state: the solving may drop columns of equal cost.
    const std::vector<signed char> base = FState;
    CellSet need = Part;
    ReduceRoot(need, true);
    int fixedCost = 0;
    for (const int c : FChosen)
        fixedCost += FCost[c];
    RootBound = static_cast<int>(FChosen.size()) + Bound(need).Terms;

    if (fixedCost + Bound(need).Cost >= BestCost)
        RootBound = -1;  // the start is already the least cost
    if (RootBound < 0) {
        RootBound = static_cast<int>(Best.size());
        FTrail.clear();
        FChosen.clear();
        FState = base;
        return true;
    }
    // A long subgradient run here; the nodes below start from its multipliers.
    Lagrange(need, fixedCost, BestCost, RootLagrangeSteps);
    FOnBetter = &OnBetter;

    // Deepening on the number of terms: first look only for covers of
    // RootBound columns, then one more, and so on. A search with a tight
    // limit prunes hard, and each one that finds nothing raises the bound;
    // the first that finds a cover has found the least cost (its search
    // keeps the cheapest below its limit).
    int dearest = 0;
    for (std::size_t c = 0; c < FRows.size(); ++c) {
        if (FState[c] == 0)
            dearest = std::max(dearest, FCost[c]);
    }
    for (;;) {
        const int fixedTerms = static_cast<int>(FChosen.size());
        const std::int64_t fewTerms = fixedCost + std::int64_t{RootBound - fixedTerms} * dearest + 1;
        if (fewTerms >= BestCost) {
            FBest = &Best;
            FBestCost = &BestCost;
            SolveNode(need, fixedCost);
            break;
        }
        std::vector<int> found;
        int limit = static_cast<int>(fewTerms);
        FBest = &found;
        FBestCost = &limit;
        SolveNode(need, fixedCost);
        if (FLimits.Stopped)
            break;
        if (!found.empty()) {
            Best = found;
            BestCost = limit;
            break;
        }
        ++RootBound;  // no cover of RootBound terms
        OnBetter();
    }
    FTrail.clear();
    FChosen.clear();
    FState = base;
    return !FLimits.Stopped;
}

void TCoverSearch::SolveNode(CellSet Uncovered, int CostSoFar) {
    if (!FLimits.Step())
        return;
    const std::size_t trailMark = FTrail.size(), chosenMark = FChosen.size();
    bool open = Propagate(Uncovered, CostSoFar);
    while (open && !Uncovered.Empty() && DropDominated(Uncovered, true))
        open = Propagate(Uncovered, CostSoFar);
    if (open && CostSoFar < *FBestCost) {
        if (Uncovered.Empty()) {
            *FBest = FChosen;
            std::sort(FBest->begin(), FBest->end());
            *FBestCost = CostSoFar;
            (*FOnBetter)();
        } else {
            const TBound bound = Bound(Uncovered);
            if (CostSoFar + bound.Cost < *FBestCost &&
                CostSoFar + Lagrange(Uncovered, CostSoFar, *FBestCost, LagrangeSteps) < *FBestCost) {
                // The row with the fewest columns; its columns in the order
                // most rows left, then cheapest, then the prime order.
                std::vector<int> choices;
                for (const int c : FColumnsOf[bound.BranchRow]) {
                    if (FState[c] == 0)
                        choices.push_back(c);
                }
                std::vector<int> gain(choices.size());
                for (std::size_t i = 0; i < choices.size(); ++i)
                    gain[i] = RowCount(FRows[choices[i]] & Uncovered);
                std::vector<int> order(choices.size());
                std::iota(order.begin(), order.end(), 0);
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                    if (gain[a] != gain[b])
                        return gain[a] > gain[b];
                    return FCost[choices[a]] < FCost[choices[b]];
                });
                for (const int i : order) {
                    const int c = choices[i];
                    const std::size_t mark = FChosen.size();
                    CellSet below = Uncovered;
                    int cost = CostSoFar;
                    FState[c] = 1;
                    FTrail.push_back(c);
                    FChosen.push_back(c);
                    below &= ~FRows[c];
                    cost += FCost[c];
                    SolveNode(below, cost);
                    FChosen.resize(mark);
                    FState[c] = -1;  // the next choices do without it
                    if (FLimits.Stopped)
                        break;
                }
            }
        }
    }
    Undo(trailMark, chosenMark);
}

bool TCoverSearch::Count(const CellSet &Part, int Target, std::int64_t Cap, std::vector<int> &First,
                         std::int64_t &Found) {
    FTarget = Target;
    FCap = Cap;
    FFound = 0;
    FFirst = &First;
    First.clear();
    Lagrange(Part, 0, Target + 1, RootLagrangeSteps);
    CountNode(Part, 0);
    Found = FFound;
    FTrail.clear();
    FChosen.clear();
    return !FLimits.Stopped;
}

// Include-or-exclude on the earliest open column that still covers a row:
// the covers come out in the order of their sorted column lists.
void TCoverSearch::CountNode(CellSet Uncovered, int CostSoFar) {
    if (FFound > FCap || !FLimits.Step())
        return;
    const std::size_t trailMark = FTrail.size(), chosenMark = FChosen.size();
    // Ruling columns out may leave rows a single column: propagate again.
    bool open = true;
    for (std::size_t ruledOut = 0; open;) {
        open = Propagate(Uncovered, CostSoFar) && CostSoFar <= FTarget && !Uncovered.Empty() &&
               CostSoFar + Bound(Uncovered).Cost <= FTarget;
        if (!open)
            break;
        ruledOut = FTrail.size();
        open = CostSoFar + Lagrange(Uncovered, CostSoFar, FTarget + 1, LagrangeSteps) <= FTarget;
        if (FTrail.size() == ruledOut)
            break;
    }
    if (Uncovered.Empty() && CostSoFar == FTarget) {
        if (++FFound == 1) {
            *FFirst = FChosen;
            std::sort(FFirst->begin(), FFirst->end());
        }
    } else if (open) {
        int next = -1;
        for (int c = 0; c < static_cast<int>(FRows.size()) && next < 0; ++c) {
            if (FState[c] == 0 && !(FRows[c] & Uncovered).Empty())
                next = c;
        }
        const std::size_t mark = FChosen.size();
        FState[next] = 1;
        FTrail.push_back(next);
        FChosen.push_back(next);
        CountNode(Uncovered & ~FRows[next], CostSoFar + FCost[next]);
        FChosen.resize(mark);
        FState[next] = -1;
        if (!FLimits.Stopped)
            CountNode(Uncovered, CostSoFar);
    }
    Undo(trailMark, chosenMark);
}

}  // namespace core
