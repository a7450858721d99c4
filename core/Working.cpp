/*
 * Works out a truth table's minimization step by step and returns it as one record holding the
 * cells, primes, combination table, chart, essential primes and chosen cover with its text. Build
 * finds the primes first, because everything after them names a prime by its index in that list; a
 * key-to-index table turns terms back into those indices. The combination table is derived
 * separately from the cells and tied to the primes through the same lookup. The cover then comes
 * either from one backward pass over the primes or from the exact minimizer, and both paths leave
 * ascending prime indices from which the final text is written.
 */
#include "Working.h"

#include "ExpressionWriter.h"
#include "Notation.h"
#include "TruthTable.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace core {

namespace {

std::vector<int> RowList(const CellSet &set, int rows) {
    std::vector<int> list;
    for (int row = 0; row < rows; ++row) {
        if (set.Has(row))
            list.push_back(row);
    }
    return list;
}

int OnesOf(const TTerm &t) { return std::popcount(t.Value); }

// Key of a term among those of N variables, for lookups: both fields have
// at most 8 bits.
int KeyOf(const TTerm &t) { return static_cast<int>(t.Mask << 8 | t.Value); }

// The textbook's combination table: column 0 holds every cell that is not
// a row to leave out, column k + 1 what pairs of column k that differ in one
// variable combine into, each implicant once.
std::vector<TCombinationColumn> CombinationTable(const std::uint8_t *cells, int n,
                                                 const std::vector<int> &primeOf) {
    const std::uint32_t full = (1u << n) - 1;
    std::vector<TCombinationColumn> columns;
    std::vector<TTerm> current;
    for (int row = 0; row <= static_cast<int>(full); ++row) {
        if (cells[row] != cvFalse)
            current.push_back({full, static_cast<std::uint32_t>(row)});
    }
    // Sorts a column by group, then by its rows, and gives each new
    // position's old index.
    auto sortColumn = [n](std::vector<TTerm> &terms) {
        // The row lists are worked out once up front, so the comparator only compares them.
        // Sorting indices instead of terms is what lets the caller renumber references to the old
        // positions.
        std::vector<std::vector<int>> rows(terms.size());
        for (std::size_t i = 0; i < terms.size(); ++i)
            rows[i] = RowsOf(terms[i], n);
        std::vector<int> order(terms.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const int onesA = OnesOf(terms[a]), onesB = OnesOf(terms[b]);
            return onesA != onesB ? onesA < onesB : rows[a] < rows[b];
        });
        std::vector<TTerm> sorted;
        for (const int i : order)
            sorted.push_back(terms[i]);
        terms = std::move(sorted);
        return order;
    };
    sortColumn(current);
    while (!current.empty()) {
        TCombinationColumn column;
        for (const TTerm &t : current)
            column.Implicants.push_back({t, OnesOf(t), false, -1});

        std::vector<TTerm> next;
        std::vector<int> indexOf(1 << 16, -1);
        for (std::size_t i = 0; i < current.size(); ++i) {
            // Looking only at later positions misses no pair: the column is sorted by number of
            // ones, and a partner must have exactly one more.
            for (std::size_t j = i + 1; j < current.size(); ++j) {
                const TTerm &a = current[i], &b = current[j];
                const std::uint32_t differ = a.Value ^ b.Value;
                if (a.Mask != b.Mask || OnesOf(b) != OnesOf(a) + 1 || std::popcount(differ) != 1)
                    continue;
                // The differing bit leaves both fields, so Value never has a bit outside Mask and
                // equal implicants get equal keys. For example, 001 and 011 under mask 111 differ
                // in 010 and give mask 101, value 001.
                const TTerm into{a.Mask & ~differ, a.Value & ~differ};
                int &at = indexOf[KeyOf(into)];
                // The same implicant is reached from several pairs: cells 0 to 3 give the all-free
                // term from two pairs of column 1. It is stored once, while each pair still gets
                // its own combination entry.
                if (at < 0) {
                    at = static_cast<int>(next.size());
                    next.push_back(into);
                }
                column.Combinations.push_back({static_cast<int>(i), static_cast<int>(j), at});
                column.Implicants[i].Combined = column.Implicants[j].Combined = true;
            }
        }
        for (TImplicant &implicant : column.Implicants) {
            if (!implicant.Combined)
                implicant.Prime = primeOf[KeyOf(implicant.Term)];
        }
        // The next column in its own order, and the combinations pointed at it.
        const std::vector<int> order = sortColumn(next);
        // Into was recorded as a position in the unsorted next column. order maps new positions to
        // old ones, so its inverse is needed to redirect the combinations.
        std::vector<int> newIndex(order.size());
        for (std::size_t k = 0; k < order.size(); ++k)
            newIndex[order[k]] = static_cast<int>(k);
        for (TCombination &c : column.Combinations)
            c.Into = newIndex[c.Into];
        columns.push_back(std::move(column));
        current = std::move(next);
    }
    return columns;
}

}  // namespace

// Writes the highest variable bit first, with a dash where the mask leaves a variable free: mask
// 101 with value 100 for three variables gives "1-0".
std::string PatternText(const TTerm &Term, int N) {
    const int n = ClampNumVars(N);
    std::string text;
    for (int bit = n - 1; bit >= 0; --bit)
        text += !(Term.Mask >> bit & 1) ? '-' : Term.Value >> bit & 1 ? '1' : '0';
    return text;
}

std::vector<int> RowsOf(const TTerm &Term, int N) {
    const std::uint32_t full = (1u << ClampNumVars(N)) - 1;
    const std::uint32_t freeBits = full & ~Term.Mask;
    std::vector<int> rows;
    // Every subset of the free bits, in ascending order, added to Value.
    for (std::uint32_t sub = 0;; sub = (sub - freeBits) & freeBits) {
        rows.push_back(static_cast<int>(Term.Value | sub));
        if (sub == freeBits)
            break;
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

TWorkingBuilder::TWorkingBuilder(std::int64_t Budget)
    : FPrimes(std::make_unique<TPrimeSearch>()), FMinimizer(Budget) {}

// Reaches the exact minimizer only; the combination table and the greedy trials in Build do not
// consult it.
void TWorkingBuilder::Cancel() { FMinimizer.Cancel(); }

TMinimalProgress TWorkingBuilder::Progress() const { return FMinimizer.Progress(); }

TWorking TWorkingBuilder::Build(const std::uint8_t *Cells, int N, TResultForm Form, TWorkingKind Kind) {
    TWorking w;
    const int n = ClampNumVars(N);
    const int rows = 1 << n;
    w.NumVars = n;
    w.Form = Form;
    w.Kind = Kind;

    // The cells searched, as the exact minimizer reads them.
    std::uint8_t cells[TableSize] = {};
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t cell = Cells[row] >= cvDontCare ? cvDontCare : Cells[row];
        w.Cells.push_back(cell);
        // For a product of sums the true and false cells swap, so the primes and w.Rows describe
        // the table's zeros, while w.Cells keeps the uncomplemented values.
        cells[row] = Form == TResultForm::rfProductOfSums && cell != cvDontCare ? cvTrue - cell : cell;
        // Taken from the uncomplemented cell in either form. A mixed table sets it too, so it
        // tells which constant only together with Constant.
        if (cell == cvTrue)
            w.ConstantOne = true;
    }
    TPrimeSearch &s = *FPrimes;
    FindPrimeImplicants(cells, n, s);
    w.Rows = RowList(s.Ones, rows);
    for (int row = 0; row < rows; ++row) {
        if (cells[row] == cvDontCare)
            w.DontCares.push_back(row);
    }
    // Don't cares do not count here: a table of ones and don't cares is constant as well.
    w.Constant = s.Ones.Empty() || s.Zeros.Empty();

    std::vector<int> primeOf(1 << 16, -1);
    const CellSet dontCares = ~(s.Ones | s.Zeros);
    for (int i = 0; i < s.Count; ++i) {
        TWorkingPrime p;
        p.Term = s.Terms[i];
        p.Text = Form == TResultForm::rfProductOfSums ? SumText(p.Term, n) : ProductText(p.Term, n);
        p.Literals = std::popcount(p.Term.Mask);
        p.Rows = RowList(s.CellsOf[i] & s.Ones, rows);
        p.DontCares = RowList(s.CellsOf[i] & dontCares, rows);
        // Must be filled before the combination table and primesOf look terms up; a term that is
        // no listed prime reads -1.
        primeOf[KeyOf(p.Term)] = i;
        w.Primes.push_back(std::move(p));
    }

    if (n <= TWorking::MaxCombinationVars && !s.Zeros.Empty()) {
        w.HasCombinationTable = true;
        w.Columns = CombinationTable(cells, n, primeOf);
    }

    // The chart, and the primes that are alone on some row.
    std::vector<int> coverCount(rows, 0), onlyPrime(rows, -1);
    for (int i = 0; i < s.Count; ++i) {
        // A prime that covers only don't cares has no place in the chart, but keeps its index in
        // w.Primes.
        if (w.Primes[i].Rows.empty())
            continue;
        w.ChartPrimes.push_back(i);
        for (const int row : w.Primes[i].Rows) {
            ++coverCount[row];
            onlyPrime[row] = i;
        }
    }
    std::vector<int> essentialRow(s.Count, -1);
    for (const int row : w.Rows) {
        // onlyPrime holds the last prime seen on a row, so it means something only where the count
        // is 1. Rows ascend, so a prime alone on rows 3 and 7 is recorded with row 3.
        if (coverCount[row] == 1 && essentialRow[onlyPrime[row]] < 0)
            essentialRow[onlyPrime[row]] = row;
    }
    for (int i = 0; i < s.Count; ++i) {
        if (essentialRow[i] >= 0)
            w.Essentials.push_back({i, essentialRow[i]});
    }

    if (Kind == TWorkingKind::wkGreedy) {
        // Simplify's rule, last prime first: a prime stays when some row
        // of it is covered by no earlier prime (all still in the list) and
        // by no later one kept.
        std::vector<int> firstCover(rows, -1), keptCover(rows, -1);
        // Running downwards lets the lowest index overwrite the others, leaving the first prime
        // that covers each row.
        for (int i = s.Count - 1; i >= 0; --i) {
            for (const int row : w.Primes[i].Rows)
                firstCover[row] = i;
        }
        CellSet keptLater;
        for (int d = s.Count - 1; d >= 0; --d) {
            TGreedyTrial trial;
            trial.Prime = d;
            // With primes 0 on rows {1,3}, 1 on {3,7} and 2 on {6,7}, prime 2 stays for row 6,
            // prime 1 goes since 0 holds row 3 and 2 holds row 7, and prime 0 stays for row 1.
            const CellSet onlyHere = s.Ones & s.CellsOf[d] & ~(s.CoveredBefore[d] | keptLater);
            trial.Kept = !onlyHere.Empty();
            if (trial.Kept) {
                trial.OnlyRow = LowestRow(onlyHere);
                keptLater |= s.CellsOf[d];
                for (const int row : w.Primes[d].Rows)
                    keptCover[row] = d;
                w.Result.push_back(d);
            } else {
                for (const int row : w.Primes[d].Rows)
                    trial.CoveredBy.push_back({row, firstCover[row] < d ? firstCover[row] : keptCover[row]});
            }
            w.Trials.push_back(std::move(trial));
        }
        // The trials ran from the last prime down, so the kept ones are turned back into ascending
        // order.
        std::reverse(w.Result.begin(), w.Result.end());
    } else {
        FMinimizer.KeepWorking(true);
        // Passes the caller's Cells along with Form, not the complemented copy.
        const TMinimalResult result = FMinimizer.Minimize(Cells, n, Form);
        TMinimalSteps &m = w.Minimal;
        m.Steps = result.Steps;
        m.Proven = result.Proven;
        m.Cancelled = result.Cancelled;
        m.LowerBound = result.LowerBound;
        m.SolutionCount = result.Solutions;
        m.MoreSolutions = result.MoreSolutions;
        // Expects only terms that are listed primes, because the indices go on to subscript
        // w.Primes. Sorting makes a cover's list independent of the order the minimizer returned
        // its terms in.
        auto primesOf = [&](const std::vector<TTerm> &terms) {
            std::vector<int> list;
            for (const TTerm &t : terms)
                list.push_back(primeOf[KeyOf(t)]);
            std::sort(list.begin(), list.end());
            return list;
        };
        if (result.Working) {
            const TMinimalWorking &kept = *result.Working;
            m.Reductions = kept.Reductions;
            m.CoreRows = kept.CoreRows;
            m.CorePrimes = kept.CorePrimes;
            m.TakenPrimes = kept.TakenPrimes;
            m.CoreBound = kept.CoreBound;
            m.AllListed = kept.AllListed;
            for (const std::vector<TTerm> &cover : kept.Covers)
                m.Solutions.push_back(primesOf(cover));
        }
        w.Result = primesOf(result.Terms);
        if (m.Solutions.empty() && m.Proven)  // a constant: no search, one solution
            m.Solutions.push_back(w.Result);
    }

    std::vector<TTerm> terms;
    for (const int i : w.Result) {
        terms.push_back(w.Primes[i].Term);
        w.ResultLiterals += w.Primes[i].Literals;
    }
    w.ResultText = WriteExpression(terms, n, Form, w.ConstantOne, TNotation::nPlain);
    return w;
}

}  // namespace core
