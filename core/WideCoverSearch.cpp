#include "WideCoverSearch.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace core {

namespace {

constexpr int LagrangeSteps = 12;  // subgradient steps per search node
constexpr int RootLagrangeSteps = 400;
// Between the first cover's decisions: more than at a node, as each column
// the bound rules out there saves a search.
constexpr int DecisionLagrangeSteps = 100;
constexpr int Infeasible = 1 << 29;  // a bound above every cover's cost
// Greedy covers priced by the root's multipliers, and the subgradient
// steps between them.
constexpr int PricedCoverRounds = 10;
constexpr int PricedCoverSteps = 40;
constexpr int MaxTightenRounds = 3;  // bounds per node while they take or rule out columns
constexpr int ScanTerms = 2;  // this few terms left: try the columns, no bound
// The bound acted on is summed in whole units of 1/BoundScale, as in
// TCoverSearch: a multiplier rounded down to a unit is still a multiplier,
// and sums of whole numbers are exact, so rounding never lifts a bound past
// a cover that exists. With multipliers within MaxMultiplier a sum over a
// million rows stays inside 64 bits.
constexpr std::int64_t BoundScale = std::int64_t{1} << 20;
constexpr double MaxMultiplier = 1 << 16;

int WholeAbove(double bound) {
    return static_cast<int>(std::clamp(std::ceil(bound - 1e-6), double{-Infeasible}, double{Infeasible}));
}

int WholeAbove(std::int64_t units) {
    const std::int64_t whole = units >= 0 ? (units + BoundScale - 1) / BoundScale : -(-units / BoundScale);
    return static_cast<int>(std::clamp<std::int64_t>(whole, -Infeasible, Infeasible));
}

}  // namespace

bool TRowSet::Empty() const {
    return std::all_of(FWords.begin(), FWords.end(), [](std::uint64_t w) { return w == 0; });
}

int TRowSet::Count() const {
    int count = 0;
    for (const std::uint64_t w : FWords)
        count += std::popcount(w);
    return count;
}

int TRowSet::Lowest() const {
    for (std::size_t word = 0; word < FWords.size(); ++word) {
        if (FWords[word] != 0)
            return static_cast<int>(word * 64) + std::countr_zero(FWords[word]);
    }
    return -1;
}

bool TRowSet::Within(const TRowSet &Other) const {
    for (std::size_t word = 0; word < FWords.size(); ++word) {
        if ((FWords[word] & ~Other.FWords[word]) != 0)
            return false;
    }
    return true;
}

TWideCoverSearch::TWideCoverSearch(TCoverProblem Problem, TSearchLimits &Limits)
    : FRowCount(Problem.Rows), FColumnRows(std::move(Problem.ColumnRows)), FCost(std::move(Problem.Literals)),
      FColumnsOf(static_cast<std::size_t>(FRowCount)), FLimits(Limits), FState(FColumnRows.size(), 0),
      FUTerms(static_cast<std::size_t>(FRowCount), -1.0), FULiterals(static_cast<std::size_t>(FRowCount), -1.0),
      FLocal(static_cast<std::size_t>(FRowCount), 0) {
    FColumnSets.reserve(FColumnRows.size());
    for (int c = 0; c < static_cast<int>(FColumnRows.size()); ++c) {
        FColumnSets.emplace_back(FRowCount);
        for (const int row : FColumnRows[c]) {
            FColumnSets[c].Add(row);
            FColumnsOf[row].push_back(c);
        }
    }
}

TRowSet TWideCoverSearch::AllRows() const {
    TRowSet all(FRowCount);
    for (int row = 0; row < FRowCount; ++row)
        all.Add(row);
    return all;
}

void TWideCoverSearch::Include(int Column, TRowSet &Uncovered, int &Literals) {
    FState[Column] = 1;
    FTrail.push_back(Column);
    FChosen.push_back(Column);
    for (const int row : FColumnRows[Column])
        Uncovered.Remove(row);
    Literals += FCost[Column];
}

void TWideCoverSearch::RuleOut(int Column) {
    FState[Column] = -1;
    FTrail.push_back(Column);
}

void TWideCoverSearch::Undo(std::size_t TrailMark, std::size_t ChosenMark) {
    while (FTrail.size() > TrailMark) {
        FState[FTrail.back()] = 0;
        FTrail.pop_back();
    }
    FChosen.resize(ChosenMark);
}

// Takes every column that is the last one open for some row. False when a
// row has none left: no cover below this point.
bool TWideCoverSearch::Propagate(TRowSet &Uncovered, int &Literals) {
    for (bool changed = true; changed;) {
        changed = false;
        bool dead = false;
        Uncovered.ForEach([&](int row) {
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
                Include(last, Uncovered, Literals);
                changed = true;
            }
        });
        if (dead)
            return false;
    }
    return true;
}

// Column j goes when an open column k covers all that j covers of Need and
// the rule lets k stand for it; open columns that cover nothing of Need go
// too. Changes go on the trail. True when a column that covers something
// went.
bool TWideCoverSearch::DropDominated(const TRowSet &Need, TDrop Rule) {
    const int columns = static_cast<int>(FColumnRows.size());
    // FOpenRows[c]: the rows of Need that open column c covers.
    FOpenRows.assign(static_cast<std::size_t>(columns), 0);
    FOpen.clear();
    for (int c = 0; c < columns; ++c) {
        if (FState[c] != 0)
            continue;
        int rows = 0;
        for (const int row : FColumnRows[c])
            rows += Need.Has(row);
        if (rows == 0) {
            RuleOut(c);
        } else {
            FOpenRows[c] = rows;
            FOpen.push_back(c);
        }
    }
    bool changed = false;
    for (const int j : FOpen) {
        int lowest = -1;  // a column that covers all j covers covers this row
        for (const int row : FColumnRows[j]) {
            if (Need.Has(row)) {
                lowest = row;
                break;
            }
        }
        for (const int k : FColumnsOf[lowest]) {
            if (k == j || FState[k] != 0 || FOpenRows[k] < FOpenRows[j])
                continue;
            bool within = true;
            for (const int row : FColumnRows[j]) {
                if (Need.Has(row) && !FColumnSets[k].Has(row)) {
                    within = false;
                    break;
                }
            }
            if (!within)
                continue;
            // k in j's place keeps a cover a cover, of no more terms.
            const bool more = FOpenRows[k] > FOpenRows[j];
            bool worse = false;
            switch (Rule) {
            case TDrop::dpFewestTerms: worse = more || k < j; break;
            case TDrop::dpLeastCost:
                worse = FCost[k] < FCost[j] || (FCost[k] == FCost[j] && (more || k < j));
                break;
            case TDrop::dpKeepOrder:
                // With k earlier the cover is as cheap and comes first.
                worse = FCost[k] < FCost[j] || (FCost[k] == FCost[j] && k < j);
                break;
            }
            if (worse) {
                RuleOut(j);
                changed = true;
                break;
            }
        }
    }
    return changed;
}

// Rows: r2 goes when every open column of some row r1 also covers r2, as
// covering r1 then covers r2; of two rows with the same columns the later
// goes. The candidates for r2 are the rows of r1's smallest open column.
// True when a row went.
bool TWideCoverSearch::DropImpliedRows(TRowSet &Need) {
    bool changed = false;
    Need.ForEach([&](int row) {
        if (!Need.Has(row))
            return;
        int smallest = -1;
        for (const int c : FColumnsOf[row]) {
            if (FState[c] == 0 && (smallest < 0 || FColumnRows[c].size() < FColumnRows[smallest].size()))
                smallest = c;
        }
        if (smallest < 0)
            return;
        for (const int other : FColumnRows[smallest]) {
            if (other == row || !Need.Has(other))
                continue;
            bool implied = true;
            for (const int c : FColumnsOf[row]) {
                if (FState[c] == 0 && !FColumnSets[c].Has(other)) {
                    implied = false;
                    break;
                }
            }
            if (implied) {
                Need.Remove(other);
                changed = true;
            }
        }
    });
    return changed;
}

void TWideCoverSearch::ReduceRoot(TRowSet &Need, TDrop Rule) {
    int unusedLiterals = 0;
    for (bool changed = true; changed;) {
        const std::size_t before = FChosen.size();
        if (!Propagate(Need, unusedLiterals))
            return;  // a row with no column: the caller's problem has none
        changed = FChosen.size() != before;
        changed = DropDominated(Need, Rule) || changed;
        changed = DropImpliedRows(Need) || changed;
    }
}

void TWideCoverSearch::Reduce() {
    TRowSet need = AllRows();
    for (int row = 0; row < FRowCount; ++row) {
        if (FColumnsOf[row].empty())
            need.Remove(row);
    }
    ReduceRoot(need, TDrop::dpKeepOrder);
    Fixed.assign(FChosen.begin(), FChosen.end());
    std::sort(Fixed.begin(), Fixed.end());
    FTrail.clear();
    FChosen.clear();

    // Parts: rows joined by a shared open column, grown from the lowest row
    // left; each becomes a problem with its rows and columns in order.
    Parts.clear();
    PartColumns.clear();
    std::vector<int> localRow(static_cast<std::size_t>(FRowCount), -1);
    std::vector<char> columnSeen(FColumnRows.size(), 0);
    TRowSet left = need;
    for (int first = left.Lowest(); first >= 0; first = left.Lowest()) {
        std::vector<int> partRows{first}, columns;
        left.Remove(first);
        for (std::size_t next = 0; next < partRows.size(); ++next) {
            for (const int c : FColumnsOf[partRows[next]]) {
                if (FState[c] != 0 || columnSeen[c])
                    continue;
                columnSeen[c] = 1;
                columns.push_back(c);
                for (const int row : FColumnRows[c]) {
                    if (left.Has(row)) {
                        left.Remove(row);
                        partRows.push_back(row);
                    }
                }
            }
        }
        std::sort(partRows.begin(), partRows.end());
        std::sort(columns.begin(), columns.end());
        TCoverProblem part;
        part.Rows = static_cast<int>(partRows.size());
        for (int i = 0; i < part.Rows; ++i)
            localRow[partRows[i]] = i;
        for (const int c : columns) {
            std::vector<int> rows;
            for (const int row : FColumnRows[c]) {
                if (need.Has(row))
                    rows.push_back(localRow[row]);
            }
            part.ColumnRows.push_back(std::move(rows));
            part.Literals.push_back(FCost[c]);
        }
        Parts.push_back(std::move(part));
        PartColumns.push_back(std::move(columns));
    }
}

// Rows no open column covers two of each need a column of their own: their
// cheapest columns add up to a lower bound. Rows with the fewest columns go
// first, as they block the fewest others.
TWideCoverSearch::TBound TWideCoverSearch::Bound(const TRowSet &Uncovered) const {
    struct TRowInfo {
        int Row, Open, Cheapest;
    };
    std::vector<TRowInfo> rows;
    Uncovered.ForEach([&](int row) {
        TRowInfo info{row, 0, 1 << 30};
        for (const int c : FColumnsOf[row]) {
            if (FState[c] == 0) {
                ++info.Open;
                info.Cheapest = std::min(info.Cheapest, FCost[c]);
            }
        }
        rows.push_back(info);
    });
    std::stable_sort(rows.begin(), rows.end(), [](const TRowInfo &a, const TRowInfo &b) { return a.Open < b.Open; });
    TBound bound;
    TRowSet blocked(FRowCount);
    for (const TRowInfo &info : rows) {
        if (blocked.Has(info.Row))
            continue;
        bound.Literals += info.Cheapest;
        ++bound.Terms;
        for (const int c : FColumnsOf[info.Row]) {
            if (FState[c] == 0) {
                for (const int row : FColumnRows[c])
                    blocked.Add(row);
            }
        }
    }
    return bound;
}

const std::vector<double> &TWideCoverSearch::RowPrices() const {
    return FMode == TMode::mdAnyCover ? FUTerms : FULiterals;
}

// The row to branch on: of the rows with the fewest open columns, the one
// the Lagrangian bound prices lowest, the first of them on a tie.
int TWideCoverSearch::FewestColumnsRow(const TRowSet &Uncovered) const {
    const std::vector<double> &price = RowPrices();
    int best = -1, bestOpen = 0;
    Uncovered.ForEach([&](int row) {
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

// The Lagrangian bound on what covering Uncovered adds, as TCoverSearch
// computes it: multipliers u on the rows, each open column's reduced cost
// (its cost less the sum of u over its rows left), raised by subgradient
// steps. By terms every column costs 1 and the bound is sum(u) plus the
// negative reduced costs; by literals every cover below takes exactly
// TermsLeft more columns (the terms are fewest by then), so the bound is
// sum(u) plus the TermsLeft least reduced costs. It rounds up.
//
// A cover below is worth having only when it adds less than Room. Unless
// the bound rules that out, each open column whose taking lifts the bound
// to Room is ruled out (on the trail), and each one whose absence would do
// so goes into FForced.
int TWideCoverSearch::Lagrange(const TRowSet &Uncovered, int Room, int TermsLeft, bool ByLiterals, int Iterations) {
    FRows.clear();
    Uncovered.ForEach([&](int row) {
        FLocal[row] = static_cast<int>(FRows.size());
        FRows.push_back(row);
    });
    const int m = static_cast<int>(FRows.size());
    FOpen.clear();
    FStart.clear();
    FFlat.clear();
    FForced.clear();
    for (int c = 0; c < static_cast<int>(FColumnRows.size()); ++c) {
        if (FState[c] != 0)
            continue;
        const std::size_t from = FFlat.size();
        for (const int row : FColumnRows[c]) {
            if (Uncovered.Has(row))
                FFlat.push_back(FLocal[row]);
        }
        if (FFlat.size() == from)
            continue;
        FOpen.push_back(c);
        FStart.push_back(static_cast<int>(from));
    }
    FStart.push_back(static_cast<int>(FFlat.size()));
    const int open = static_cast<int>(FOpen.size());
    if (m == 0)
        return 0;
    if (ByLiterals && (TermsLeft <= 0 || TermsLeft > open))
        return Infeasible;  // too few columns

    FU.assign(m, 0.0);
    FGrad.assign(m, 0.0);
    FBestU.assign(m, 0.0);
    FDirection.assign(m, 0.0);
    double *u = FU.data(), *grad = FGrad.data(), *bestU = FBestU.data(), *direction = FDirection.data();
    const int *flat = FFlat.data(), *start = FStart.data();
    // A row no open column covers: no cover below.
    for (int k = 0; k < static_cast<int>(FFlat.size()); ++k)
        grad[flat[k]] = 1;
    for (int r = 0; r < m; ++r) {
        if (grad[r] == 0)
            return Infeasible;
    }

    std::vector<double> &keptU = ByLiterals ? FULiterals : FUTerms;
    FColumnCost.resize(open);
    FReduced.resize(open);
    FPicked.resize(open);
    double *cost = FColumnCost.data(), *reduced = FReduced.data();
    char *picked = FPicked.data();
    for (int i = 0; i < open; ++i)
        cost[i] = ByLiterals ? FCost[FOpen[i]] : 1.0;
    // A row met for the first time starts at the cheapest share of a column
    // over its rows.
    for (int r = 0; r < m; ++r)
        u[r] = keptU[FRows[r]] < 0 ? MaxMultiplier : keptU[FRows[r]];
    for (int i = 0; i < open; ++i) {
        const double share = cost[i] / (start[i + 1] - start[i]);
        for (int k = start[i]; k < start[i + 1]; ++k) {
            const int r = flat[k];
            if (keptU[FRows[r]] < 0 && share < u[r])
                u[r] = share;
        }
    }

    // The columns the bound takes: by literals the TermsLeft of least
    // reduced cost, by terms every one of negative reduced cost.
    // By literals the ties at the TermsLeft-th least go by column order.
    auto pick = [&](const auto *reducedCost, auto &scratch) {
        if (ByLiterals) {
            scratch.assign(reducedCost, reducedCost + open);
            std::nth_element(scratch.begin(), scratch.begin() + (TermsLeft - 1), scratch.end());
            const auto last = scratch[TermsLeft - 1];
            int ties = TermsLeft;
            for (int i = 0; i < open; ++i)
                ties -= reducedCost[i] < last;
            for (int i = 0; i < open; ++i)
                picked[i] = reducedCost[i] < last || (reducedCost[i] == last && ties-- > 0);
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
        for (int i = 0; i < open; ++i) {
            double s0 = 0, s1 = 0;
            int k = start[i];
            const int end = start[i + 1];
            for (; k + 2 <= end; k += 2) {
                s0 += u[flat[k]];
                s1 += u[flat[k + 1]];
            }
            if (k < end)
                s0 += u[flat[k]];
            reduced[i] = cost[i] - (s0 + s1);
        }
        pick(reduced, FSelect);
        for (int i = 0; i < open; ++i) {
            if (!picked[i])
                continue;
            bound += reduced[i];
            for (int k = start[i]; k < start[i + 1]; ++k)
                grad[flat[k]] -= 1;
        }
        return bound;
    };
    double best = -1e18, step = 1.0;
    int sinceBetter = 0;
    // By terms, a bound within a quarter of a term of cutting the node gets
    // as many steps again.
    const int mostSteps = ByLiterals ? Iterations : 2 * Iterations;
    for (int it = 0; it < mostSteps; ++it) {
        if (it >= Iterations && Room - best > 1.25)
            break;
        const double bound = evaluate();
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
        if (WholeAbove(best) >= Room)
            break;  // enough to cut this node
        // Along the subgradient mixed half and half with the last step's
        // direction, which keeps the steps from zigzagging.
        double gradNorm = 0, norm = 0;
        for (int r = 0; r < m; ++r) {
            gradNorm += grad[r] * grad[r];
            direction[r] = it == 0 ? grad[r] : 0.5 * (grad[r] + direction[r]);
            norm += direction[r] * direction[r];
        }
        if (gradNorm == 0)
            break;  // the columns picked cover each row once: optimal
        if (norm == 0) {
            std::copy(grad, grad + m, direction);
            norm = gradNorm;
        }
        const double t = step * (std::max<double>(Room, best + 1.0) - bound) / norm;
        for (int r = 0; r < m; ++r)
            u[r] = std::clamp(u[r] + t * direction[r], 0.0, MaxMultiplier);
    }
    for (int r = 0; r < m; ++r)
        keptU[FRows[r]] = bestU[r];

    // The bound acted on, at the best multipliers, in exact units.
    FUnits.resize(m);
    std::int64_t *units = FUnits.data(), bound = 0;
    for (int r = 0; r < m; ++r) {
        units[r] = static_cast<std::int64_t>(bestU[r] * BoundScale);
        bound += units[r];
    }
    FReducedUnits.resize(open);
    std::int64_t *reducedUnits = FReducedUnits.data();
    for (int i = 0; i < open; ++i) {
        std::int64_t sum = 0;
        for (int k = start[i]; k < start[i + 1]; ++k)
            sum += units[flat[k]];
        reducedUnits[i] = static_cast<std::int64_t>(cost[i]) * BoundScale - sum;
    }
    pick(reducedUnits, FSelectUnits);
    // By literals: the greatest reduced cost taken and the least one left.
    std::int64_t lastPickedUnits = 0, firstLeftUnits = std::numeric_limits<std::int64_t>::max() / 4;
    if (ByLiterals) {
        lastPickedUnits = std::numeric_limits<std::int64_t>::min() / 4;
        for (int i = 0; i < open; ++i) {
            if (picked[i])
                lastPickedUnits = std::max(lastPickedUnits, reducedUnits[i]);
            else
                firstLeftUnits = std::min(firstLeftUnits, reducedUnits[i]);
        }
    }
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
            if (taken > 0 && WholeAbove(bound + taken) >= Room)
                RuleOut(FOpen[i]);
            else if (dropped > 0 && WholeAbove(bound + dropped) >= Room)
                FForced.push_back(FOpen[i]);
        }
    }
    return result;
}

// The node's reductions and bounds, repeated while the Lagrangian bound
// takes or rules out columns: false when no cover within the limits lies
// below. With ScanTerms terms or fewer left it stops short of the bound, as
// the node then tries the open columns directly (Scan).
bool TWideCoverSearch::Tighten(TRowSet &Uncovered, int &Literals) {
    const bool byLiterals = FMode != TMode::mdAnyCover;
    // Covers must stay below FLiteralLimit.
    const int literalEnd = FLiteralLimit;
    const TDrop rule = FMode == TMode::mdAnyCover ? TDrop::dpFewestTerms : TDrop::dpLeastCost;
    for (int round = 0;; ++round) {
        if (!Propagate(Uncovered, Literals))
            return false;
        while (round == 0 && !Uncovered.Empty() && DropDominated(Uncovered, rule)) {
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
            return true;
        const std::size_t trailBefore = FTrail.size();
        const int room = byLiterals ? literalEnd - Literals : termsLeft + 1;
        if (Lagrange(Uncovered, room, termsLeft, byLiterals, LagrangeSteps) >= room)
            return false;
        if (FForced.empty() && FTrail.size() == trailBefore)
            return true;
        for (const int c : FForced)
            Include(c, Uncovered, Literals);
    }
}

// What every node does first: its reductions and bounds, then, with every
// row covered, the cover, or with ScanTerms terms or fewer left, the last
// columns tried directly. True when the node is still to branch.
bool TWideCoverSearch::NeedsBranch(TRowSet &Uncovered, int &Literals) {
    if (!Tighten(Uncovered, Literals))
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

// One or two terms left: each open column, or pair, that covers every row
// left, in the order of the sorted column lists, handed to Take. One of
// them covers the lowest row left, and with two the other covers the
// lowest row the first leaves. Fewer columns than TermsLeft cannot do, as
// the terms are fewest.
void TWideCoverSearch::Scan(const TRowSet &Uncovered, int Literals, int TermsLeft) {
    const int lowest = Uncovered.Lowest();
    if (TermsLeft == 1) {
        for (const int c : FColumnsOf[lowest]) {
            if (FState[c] == 0 && Uncovered.Within(FColumnSets[c]) && Take(c, -1, Literals + FCost[c]))
                return;
        }
        return;
    }
    std::vector<std::pair<int, int>> pairs;
    for (const int first : FColumnsOf[lowest]) {
        if (FState[first] != 0)
            continue;
        TRowSet rest = Uncovered;
        for (const int row : FColumnRows[first])
            rest.Remove(row);
        const int next = rest.Lowest();
        if (next < 0)
            continue;  // one column would do: not a cover of the fewest terms
        for (const int second : FColumnsOf[next]) {
            if (second != first && FState[second] == 0 && rest.Within(FColumnSets[second]))
                pairs.emplace_back(std::min(first, second), std::max(first, second));
        }
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    for (const auto &[a, b] : pairs) {
        if (Take(a, b, Literals + FCost[a] + FCost[b]))
            return;
    }
}

// A cover: FChosen with First and Second (each when not -1), of Literals.
// True when the search needs no more.
bool TWideCoverSearch::Take(int First, int Second, int Literals) {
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
            FFoundAny = true;
            (*FOnBetter)();
            return true;
        }
        return false;
    }
    return false;
}

void TWideCoverSearch::SolveNode(TRowSet Uncovered, int Literals) {
    if (!FLimits.Step())
        return;
    const std::size_t trailMark = FTrail.size(), chosenMark = FChosen.size();
    if (NeedsBranch(Uncovered, Literals)) {
        // The row with the fewest columns, chosen under the bound's latest
        // multipliers; its columns by their reduced cost under them (the
        // most promising first), then in column order.
        const int branchRow = FewestColumnsRow(Uncovered);
        const std::vector<double> &price = RowPrices();
        std::vector<std::pair<double, int>> choices;
        for (const int c : FColumnsOf[branchRow]) {
            if (FState[c] != 0)
                continue;
            double d = FMode == TMode::mdAnyCover ? 1.0 : FCost[c];
            for (const int row : FColumnRows[c]) {
                if (Uncovered.Has(row))
                    d -= std::max(0.0, price[row]);
            }
            choices.emplace_back(d, c);
        }
        std::stable_sort(choices.begin(), choices.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &choice : choices) {
            // Take the column below, then rule it out for the choices after.
            const int c = choice.second;
            const std::size_t mark = FChosen.size();
            TRowSet below = Uncovered;
            int literals = Literals;
            Include(c, below, literals);
            SolveNode(std::move(below), literals);
            FChosen.resize(mark);
            FState[c] = -1;  // undone with the trail entry Include made
            if (FLimits.Stopped || FFoundAny)
                break;
        }
    }
    Undo(trailMark, chosenMark);
}

bool TWideCoverSearch::Solve(std::vector<int> &Best, TCoverCost &BestCost, int &RootBound,
                             const std::function<void()> &OnBetter) {
    // A copy of the state: the solving drops columns the first cover might
    // hold.
    const std::vector<signed char> base = FState;
    auto finish = [&] {
        FTrail.clear();
        FChosen.clear();
        FState = base;
        return !FLimits.Stopped;
    };
    TRowSet need = AllRows();
    ReduceRoot(need, TDrop::dpLeastCost);
    const int fixedTerms = static_cast<int>(FChosen.size());
    int fixedLiterals = 0;
    for (const int c : FChosen)
        fixedLiterals += FCost[c];
    const TBound root = Bound(need);
    RootBound = fixedTerms + root.Terms;
    if (BestCost.Terms <= RootBound && BestCost.Literals <= fixedLiterals + root.Literals) {
        RootBound = BestCost.Terms;  // the start is already the least cost
        return finish();
    }
    FOnBetter = &OnBetter;

    // Terms first, deepening: look only for a cover of RootBound columns,
    // then one more, and so on; the first cover found has the fewest terms.
    // A long subgradient run at the root gives the start, and the nodes
    // below start from its multipliers.
    {
        const int termsLeft = BestCost.Terms - fixedTerms;
        RootBound = std::max(RootBound,
                             fixedTerms + Lagrange(need, termsLeft + 1, termsLeft, false, RootLagrangeSteps));
    }
    // The multipliers also price the rows for a greedy cover, often better
    // than the start: each cover found tightens what the bound rules out,
    // and further subgradient steps give other prices.
    for (int round = 0; round < PricedCoverRounds && RootBound < BestCost.Terms; ++round) {
        const std::vector<int> cover = PricedCover(need, FUTerms);
        const TCoverCost cost = CostOf(cover);
        if (!cover.empty() && cost < BestCost) {
            Best = cover;
            BestCost = cost;
            OnBetter();
        }
        const int termsLeft = BestCost.Terms - fixedTerms;
        RootBound = std::max(RootBound,
                             fixedTerms + Lagrange(need, termsLeft + 1, termsLeft, false, PricedCoverSteps));
    }
    FMode = TMode::mdAnyCover;
    for (; RootBound < BestCost.Terms; ++RootBound) {
        std::vector<int> found;
        FTermLimit = RootBound;
        FFoundAny = false;
        FBest = &found;
        SolveNode(need, fixedLiterals);
        if (FLimits.Stopped)
            return finish();
        if (FFoundAny) {
            Best = found;
            BestCost = CostOf(found);
            break;
        }
        OnBetter();  // no cover of RootBound terms
    }
    OnBetter();

    // Then the fewest literals in that many terms, deepening the same way
    // from the bound's literals.
    FMode = TMode::mdFewerLiterals;
    FTermLimit = BestCost.Terms;
    FBest = &Best;
    FBestCost = &BestCost;
    const int startLiterals = BestCost.Literals;
    if (fixedLiterals + root.Literals < startLiterals) {
        const int room = startLiterals - fixedLiterals;
        int literals = fixedLiterals + std::max(root.Literals, Lagrange(need, room, FTermLimit - fixedTerms, true,
                                                                       RootLagrangeSteps));
        for (; literals < startLiterals; ++literals) {
            FLiteralLimit = literals + 1;
            FFoundAny = false;
            SolveNode(need, fixedLiterals);
            if (FLimits.Stopped || FFoundAny)
                break;
        }
    }
    return finish();
}

// The first cover of the target cost in column order, decided column by
// column: the earliest open column that covers a row left is taken when
// some cover of that cost holds it with the columns taken so far and
// without those left out, else left out. Witness is such a cover: a column
// in it is taken at once, and a search with the column taken either finds a
// new witness or proves that none holds it. Between the decisions the last
// column of a row is taken, and the bound takes and rules out what it can.
bool TWideCoverSearch::First(TCoverCost Target, const std::vector<int> &Witness, std::vector<int> &Cover) {
    const std::vector<signed char> base = FState;
    std::vector<char> inWitness(FColumnRows.size(), 0);
    for (const int c : Witness)
        inWitness[c] = 1;
    const std::function<void()> nothing = [] {};
    TCoverCost foundCost;
    FOnBetter = &nothing;
    FBestCost = &foundCost;
    FMode = TMode::mdFewerLiterals;
    FTermLimit = Target.Terms;
    FLiteralLimit = Target.Literals + 1;
    TRowSet uncovered = AllRows();
    int literals = 0;
    for (int steps = RootLagrangeSteps; !uncovered.Empty() && FLimits.Step(); steps = DecisionLagrangeSteps) {
        if (!Propagate(uncovered, literals) || uncovered.Empty())
            break;
        const int termsLeft = FTermLimit - static_cast<int>(FChosen.size());
        if (Lagrange(uncovered, FLiteralLimit - literals, termsLeft, true, steps) >= FLiteralLimit - literals)
            break;  // cannot happen with Target the least cost
        for (const int c : FForced)
            Include(c, uncovered, literals);
        if (uncovered.Empty())
            break;
        int next = -1;
        uncovered.ForEach([&](int row) {
            for (const int c : FColumnsOf[row]) {
                if (FState[c] == 0) {
                    next = next < 0 ? c : std::min(next, c);
                    break;
                }
            }
        });
        if (inWitness[next]) {
            Include(next, uncovered, literals);
            continue;
        }
        const std::size_t trailMark = FTrail.size(), chosenMark = FChosen.size();
        TRowSet below = uncovered;
        int belowLiterals = literals;
        Include(next, below, belowLiterals);
        std::vector<int> found;
        FBest = &found;
        FFoundAny = false;
        SolveNode(below, belowLiterals);
        if (FLimits.Stopped)
            break;
        if (FFoundAny) {
            std::fill(inWitness.begin(), inWitness.end(), 0);
            for (const int c : found)
                inWitness[c] = 1;
            uncovered = std::move(below);
            literals = belowLiterals;
        } else {
            Undo(trailMark, chosenMark);
            RuleOut(next);
        }
    }
    const bool done = !FLimits.Stopped && uncovered.Empty();
    if (done) {
        Cover = FChosen;
        std::sort(Cover.begin(), Cover.end());
    }
    FTrail.clear();
    FChosen.clear();
    FState = base;
    return done;
}

// A cover of Need by the open columns, with the columns taken before:
// the column whose rows left are worth most at Price (each row a little
// more, so that unpriced rows count too) until all are covered, fewer
// literals first on a tie; then the columns the others make redundant go,
// the most literals first. Empty when a row has no open column.
std::vector<int> TWideCoverSearch::PricedCover(const TRowSet &Need, const std::vector<double> &Price) const {
    const int columns = static_cast<int>(FColumnRows.size());
    std::vector<double> worth(static_cast<std::size_t>(columns), 0.0);
    std::vector<int> rowsLeft(static_cast<std::size_t>(columns), 0);
    for (int c = 0; c < columns; ++c) {
        if (FState[c] != 0)
            continue;
        for (const int row : FColumnRows[c]) {
            if (Need.Has(row)) {
                worth[c] += std::max(0.0, Price[row]) + 1e-3;
                ++rowsLeft[c];
            }
        }
    }
    TRowSet uncovered = Need;
    std::vector<int> cover;
    while (!uncovered.Empty()) {
        int best = -1;
        for (int c = 0; c < columns; ++c) {
            if (rowsLeft[c] > 0 &&
                (best < 0 || worth[c] > worth[best] + 1e-9 ||
                 (worth[c] > worth[best] - 1e-9 && FCost[c] < FCost[best])))
                best = c;
        }
        if (best < 0)
            return {};
        cover.push_back(best);
        for (const int row : FColumnRows[best]) {
            if (!uncovered.Has(row))
                continue;
            uncovered.Remove(row);
            for (const int c : FColumnsOf[row]) {
                worth[c] -= std::max(0.0, Price[row]) + 1e-3;
                --rowsLeft[c];
            }
        }
    }
    std::vector<int> times(static_cast<std::size_t>(FRowCount), 0);
    for (const int c : cover) {
        for (const int row : FColumnRows[c])
            times[row] += Need.Has(row);
    }
    std::vector<int> order = cover;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return FCost[a] > FCost[b]; });
    for (const int c : order) {
        const std::vector<int> &rows = FColumnRows[c];
        if (std::all_of(rows.begin(), rows.end(), [&](int row) { return !Need.Has(row) || times[row] > 1; })) {
            for (const int row : rows)
                times[row] -= Need.Has(row);
            cover.erase(std::find(cover.begin(), cover.end(), c));
        }
    }
    cover.insert(cover.end(), FChosen.begin(), FChosen.end());
    std::sort(cover.begin(), cover.end());
    return cover;
}

TCoverCost TWideCoverSearch::CostOf(const std::vector<int> &Cover) const {
    TCoverCost cost{static_cast<int>(Cover.size()), 0};
    for (const int c : Cover)
        cost.Literals += FCost[c];
    return cost;
}

bool TWideCoverSearch::IsCover(const std::vector<int> &Cover) const {
    TRowSet left = AllRows();
    for (const int c : Cover) {
        if (c < 0 || c >= static_cast<int>(FColumnRows.size()))
            return false;
        for (const int row : FColumnRows[c])
            left.Remove(row);
    }
    return left.Empty();
}

// Takes the column that covers the most rows left (the cheaper, then the
// earlier, on a tie) until all are covered, then drops what the others
// cover, the last taken first.
std::vector<int> TWideCoverSearch::GreedyCover(TCoverCost &CoverCost) const {
    const int columns = static_cast<int>(FColumnRows.size());
    std::vector<int> left(static_cast<std::size_t>(columns), 0);  // rows left each open column covers
    for (int c = 0; c < columns; ++c)
        left[c] = FState[c] == 0 ? static_cast<int>(FColumnRows[c].size()) : 0;
    TRowSet uncovered = AllRows();
    std::vector<int> cover;
    for (int rowsLeft = FRowCount; rowsLeft > 0;) {
        int best = -1;
        for (int c = 0; c < columns; ++c) {
            if (left[c] > 0 && (best < 0 || left[c] > left[best] || (left[c] == left[best] && FCost[c] < FCost[best])))
                best = c;
        }
        if (best < 0) {
            CoverCost = {};
            return {};  // a row no column covers
        }
        cover.push_back(best);
        for (const int row : FColumnRows[best]) {
            if (!uncovered.Has(row))
                continue;
            uncovered.Remove(row);
            --rowsLeft;
            for (const int c : FColumnsOf[row])
                --left[c];
        }
    }
    std::vector<int> times(static_cast<std::size_t>(FRowCount), 0);  // columns of the cover on each row
    for (const int c : cover) {
        for (const int row : FColumnRows[c])
            ++times[row];
    }
    for (int i = static_cast<int>(cover.size()) - 1; i >= 0; --i) {
        const std::vector<int> &rows = FColumnRows[cover[i]];
        if (std::all_of(rows.begin(), rows.end(), [&](int row) { return times[row] > 1; })) {
            for (const int row : rows)
                --times[row];
            cover.erase(cover.begin() + i);
        }
    }
    std::sort(cover.begin(), cover.end());
    CoverCost = CostOf(cover);
    return cover;
}

}  // namespace core
