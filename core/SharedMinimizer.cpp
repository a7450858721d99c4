#include "SharedMinimizer.h"

#include "TruthTable.h"
#include "WideCoverSearch.h"

#include <algorithm>
#include <bit>

namespace core {

namespace {

int Literals(const TTerm &t) { return std::popcount(t.Mask); }

// The cells of a product: Value with each subset of its free bits.
CellSet CellsOf(const TTerm &t, std::uint32_t full) {
    CellSet cells;
    const std::uint32_t freeBits = full & ~t.Mask;
    for (std::uint32_t s = freeBits;; s = (s - 1) & freeBits) {
        cells.Add(static_cast<int>(t.Value | s));
        if (s == 0)
            break;
    }
    return cells;
}

// Every product of N inputs with at least one literal, in the first phase's
// order: fewer literals first, then masks descending, then values
// descending.
std::vector<TTerm> ProductsInPrimeOrder(std::uint32_t full) {
    std::vector<TTerm> products;
    for (int bits = 1; bits <= std::popcount(full); ++bits) {
        for (std::uint32_t mask = full; mask >= 1; --mask) {
            if (std::popcount(mask) != bits || (mask & ~full) != 0)
                continue;
            for (std::uint32_t value = mask;; value = (value - 1) & mask) {
                products.push_back({mask, value});
                if (value == 0)
                    break;
            }
        }
    }
    return products;
}

// The outputs that are not constant (some 0 cell and some 1 cell), with
// their cells as sets; only they take products.
struct TOutputs {
    std::vector<int> Index;  // the caller's number of each
    std::vector<CellSet> Ones, Zeros;
};

TOutputs LiveOutputs(const std::uint8_t *cells, int rows, int outputs) {
    TOutputs live;
    for (int k = 0; k < outputs; ++k) {
        CellSet ones, zeros;
        const std::uint8_t *column = cells + static_cast<std::size_t>(k) * rows;
        for (int row = 0; row < rows; ++row) {
            if (column[row] == cvTrue)
                ones.Add(row);
            else if (column[row] == cvFalse)
                zeros.Add(row);
        }
        if (!ones.Empty() && !zeros.Empty()) {
            live.Index.push_back(k);
            live.Ones.push_back(ones);
            live.Zeros.push_back(zeros);
        }
    }
    return live;
}

// The candidates and the cover problem they make: rows are the pairs
// (live output, 1 cell), output after output.
struct TCandidates {
    std::vector<TTerm> Term;                // per column, in the prime order
    std::vector<std::vector<int>> Outputs;  // per column, the live outputs it fits and covers a 1 cell of
    TCoverProblem Problem;
    std::vector<int> ColumnOfProduct;       // by (mask << N | value); -1 when not a column
};

TCandidates FindCandidates(const TOutputs &live, int n) {
    const std::uint32_t full = (1u << n) - 1;
    const std::vector<TTerm> products = ProductsInPrimeOrder(full);
    const int count = static_cast<int>(products.size());
    const int outputs = static_cast<int>(live.Index.size());
    const std::size_t words = static_cast<std::size_t>(outputs + 63) / 64;

    auto key = [n](const TTerm &t) { return static_cast<std::size_t>(t.Mask) << n | t.Value; };
    std::vector<int> productAt(std::size_t{1} << 2 * n, -1);
    for (int p = 0; p < count; ++p)
        productAt[key(products[p])] = p;

    // fits[p]: the outputs product p is an implicant of. A product whose
    // free bits are F covers a 0 cell exactly when its Value is among the
    // rows that share their bits outside F with a 0 cell, the 0 cells spread
    // along F.
    std::vector<std::uint64_t> fits(words * static_cast<std::size_t>(count), 0);
    std::vector<CellSet> shadow(static_cast<std::size_t>(full) + 1);
    for (int t = 0; t < outputs; ++t) {
        shadow[0] = live.Zeros[t];
        for (std::uint32_t freeBits = 1; freeBits <= full; ++freeBits)
            shadow[freeBits] = shadow[freeBits & (freeBits - 1)].SpreadAlong(std::countr_zero(freeBits));
        for (int p = 0; p < count; ++p) {
            if (!shadow[full & ~products[p].Mask].Has(static_cast<int>(products[p].Value)))
                fits[words * p + t / 64] |= std::uint64_t{1} << (t % 64);
        }
    }
    auto fitsOf = [&](int p) { return fits.data() + words * p; };
    auto sameFits = [&](int p, int q) { return std::equal(fitsOf(p), fitsOf(p) + words, fitsOf(q)); };

    std::vector<int> rowBase(static_cast<std::size_t>(outputs) + 1, 0);
    std::vector<int> rank(static_cast<std::size_t>(outputs) * 256, -1);
    for (int t = 0; t < outputs; ++t) {
        int next = 0;
        for (int row = 0; row <= static_cast<int>(full); ++row) {
            if (live.Ones[t].Has(row))
                rank[t * 256 + row] = next++;
        }
        rowBase[t + 1] = rowBase[t] + next;
    }

    TCandidates c;
    c.Problem.Rows = rowBase[outputs];
    c.ColumnOfProduct.assign(std::size_t{1} << 2 * n, -1);
    for (int p = 0; p < count; ++p) {
        const TTerm &t = products[p];
        const std::uint64_t *f = fitsOf(p);
        if (std::all_of(f, f + words, [](std::uint64_t w) { return w == 0; }))
            continue;
        // A prime of several outputs: dropping any literal loses an output.
        // (The product with no literal fits none, as each output has a 0.)
        bool prime = true;
        for (std::uint32_t bits = t.Mask; bits != 0 && prime; bits &= bits - 1) {
            const std::uint32_t bit = bits & (0u - bits);
            if (t.Mask != bit)
                prime = !sameFits(p, productAt[key({t.Mask & ~bit, t.Value & ~bit})]);
        }
        if (!prime)
            continue;
        const CellSet cells = CellsOf(t, full);
        std::vector<int> rows, fitted;
        for (int o = 0; o < outputs; ++o) {
            if (!(f[o / 64] >> (o % 64) & 1))
                continue;
            const CellSet ones = cells & live.Ones[o];
            if (ones.Empty())
                continue;
            fitted.push_back(o);
            for (int w = 0; w < 4; ++w) {
                for (std::uint64_t b = ones.w[w]; b != 0; b &= b - 1)
                    rows.push_back(rowBase[o] + rank[o * 256 + w * 64 + std::countr_zero(b)]);
            }
        }
        if (rows.empty())
            continue;
        c.ColumnOfProduct[key(t)] = static_cast<int>(c.Term.size());
        c.Term.push_back(t);
        c.Outputs.push_back(std::move(fitted));
        c.Problem.ColumnRows.push_back(std::move(rows));
        c.Problem.Literals.push_back(Literals(t));
    }
    return c;
}

}  // namespace

TSharedMinimizer::TSharedMinimizer(std::int64_t Budget)
    : FBudget(Budget), FPrimes(std::make_unique<TPrimeSearch>()) {}

void TSharedMinimizer::Cancel() { FCancel.store(true, std::memory_order_relaxed); }

TMinimalProgress TSharedMinimizer::Progress() const {
    std::lock_guard<std::mutex> lock(FLock);
    TMinimalProgress progress = FProgress;
    if (!progress.Done)
        progress.Steps = std::max(progress.Steps, FSharedSteps.load(std::memory_order_relaxed));
    return progress;
}

TSharedResult TSharedMinimizer::BestSoFar() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FBest;
}

void TSharedMinimizer::Publish(const TSharedResult &Best) {
    std::lock_guard<std::mutex> lock(FLock);
    FBest = Best;
    FProgress.BestTerms = static_cast<int>(Best.Terms.size());
    FProgress.BestLiterals = Best.Literals;
    FProgress.LowerBound = Best.LowerBound;
    FProgress.Steps = Best.Steps;
}

TSharedResult TSharedMinimizer::Minimize(const std::uint8_t *Cells, int N, int Outputs) {
    const int n = ClampNumVars(N);
    const int rows = 1 << n;
    const int outputs = std::max(0, Outputs);
    const std::uint32_t full = static_cast<std::uint32_t>(rows - 1);
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(outputs) * rows);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = Cells[i] >= cvDontCare ? cvDontCare : Cells[i];
    const TOutputs live = LiveOutputs(cells.data(), rows, outputs);
    const TCandidates candidates = FindCandidates(live, n);
    const int columns = static_cast<int>(candidates.Term.size());

    TSearchLimits limits;
    limits.Cancel = &FCancel;
    limits.SharedSteps = &FSharedSteps;
    limits.Budget = FBudget;
    TWideCoverSearch whole(candidates.Problem, limits);

    // The result of a cover (columns of the whole problem): each output
    // takes the products that fit it and cover a 1 cell of it, and drops
    // those whose 1 cells the others cover, the last first, as Simplify does.
    auto makeResult = [&](const std::vector<int> &cover, int lowerBound) {
        TSharedResult r;
        std::vector<int> sorted = cover;
        std::sort(sorted.begin(), sorted.end());
        r.OutputTerms.resize(static_cast<std::size_t>(outputs));
        std::vector<std::vector<int>> takers(live.Index.size());
        for (int i = 0; i < static_cast<int>(sorted.size()); ++i) {
            const int c = sorted[i];
            r.Terms.push_back(candidates.Term[c]);
            r.Literals += Literals(candidates.Term[c]);
            for (const int o : candidates.Outputs[c])
                takers[o].push_back(i);
        }
        for (int o = 0; o < static_cast<int>(live.Index.size()); ++o) {
            const std::vector<int> &list = takers[o];
            std::vector<CellSet> ones, before(list.size());
            CellSet soFar;
            for (std::size_t i = 0; i < list.size(); ++i) {
                ones.push_back(CellsOf(r.Terms[list[i]], full) & live.Ones[o]);
                before[i] = soFar;
                soFar |= ones[i];
            }
            CellSet keptLater;
            std::vector<int> &kept = r.OutputTerms[live.Index[o]];
            for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
                if (!(ones[i] & ~(before[i] | keptLater)).Empty()) {
                    keptLater |= ones[i];
                    kept.push_back(list[i]);
                }
            }
            std::reverse(kept.begin(), kept.end());
        }
        r.LowerBound = std::min(lowerBound, static_cast<int>(r.Terms.size()));
        r.Steps = limits.Steps;
        r.Cancelled = FCancel.load();
        return r;
    };
    auto finish = [&](TSharedResult &r) {
        Publish(r);
        std::lock_guard<std::mutex> lock(FLock);
        FProgress.Done = true;
        return r;
    };

    // The start: the buttons' greedy cover of each output, the products
    // pooled (each output's primes are primes of several outputs) and made
    // irredundant, or a greedy cover of the whole problem when that is
    // cheaper.
    std::vector<int> start;
    {
        std::vector<char> taken(static_cast<std::size_t>(columns), 0);
        for (std::size_t o = 0; o < live.Index.size(); ++o) {
            FindPrimeImplicants(cells.data() + static_cast<std::size_t>(live.Index[o]) * rows, n, *FPrimes);
            const TPrimeSearch &s = *FPrimes;
            CellSet keptLater;
            for (int d = s.Count - 1; d >= 0; --d) {
                if ((s.Ones & s.CellsOf[d] & ~(s.CoveredBefore[d] | keptLater)).Empty())
                    continue;
                keptLater |= s.CellsOf[d];
                const int c = candidates.ColumnOfProduct[static_cast<std::size_t>(s.Terms[d].Mask) << n | s.Terms[d].Value];
                if (c >= 0)
                    taken[c] = 1;
            }
        }
        for (int c = 0; c < columns; ++c) {
            if (taken[c])
                start.push_back(c);
        }
        std::vector<int> times(static_cast<std::size_t>(candidates.Problem.Rows), 0);
        for (const int c : start) {
            for (const int row : candidates.Problem.ColumnRows[c])
                ++times[row];
        }
        for (int i = static_cast<int>(start.size()) - 1; i >= 0; --i) {
            const std::vector<int> &rowsOf = candidates.Problem.ColumnRows[start[i]];
            if (std::all_of(rowsOf.begin(), rowsOf.end(), [&](int row) { return times[row] > 1; })) {
                for (const int row : rowsOf)
                    --times[row];
                start.erase(start.begin() + i);
            }
        }
        TCoverCost greedyCost;
        const std::vector<int> greedy = whole.GreedyCover(greedyCost);
        if (!whole.IsCover(start) || (whole.IsCover(greedy) && greedyCost < whole.CostOf(start)))
            start = greedy;
    }
    TSharedResult result = makeResult(start, 0);
    Publish(result);
    if (candidates.Problem.Rows == 0) {  // every output a constant
        result.Proven = true;
        return finish(result);
    }

    whole.Reduce();
    const int parts = static_cast<int>(whole.Parts.size());
    std::vector<std::unique_ptr<TWideCoverSearch>> search;
    std::vector<std::vector<int>> partBest(parts);
    std::vector<TCoverCost> partCost(parts);
    std::vector<int> partBound(parts, 1);
    std::vector<bool> partSolved(parts, false);
    for (int p = 0; p < parts; ++p) {
        search.push_back(std::make_unique<TWideCoverSearch>(whole.Parts[p], limits));
        partBest[p] = search[p]->GreedyCover(partCost[p]);
    }
    const int fixedTerms = static_cast<int>(whole.Fixed.size());
    auto lowerBound = [&] {
        int bound = fixedTerms;
        for (int p = 0; p < parts; ++p)
            bound += partSolved[p] ? static_cast<int>(partBest[p].size()) : partBound[p];
        return bound;
    };
    auto combined = [&] {
        std::vector<int> cover = whole.Fixed;
        for (int p = 0; p < parts; ++p) {
            for (const int c : partBest[p])
                cover.push_back(whole.PartColumns[p][c]);
        }
        return cover;
    };
    TCoverCost bestCost = whole.CostOf(start);
    auto publishBetter = [&] {
        const std::vector<int> cover = combined();
        const TCoverCost cost = whole.CostOf(cover);
        if (cost < bestCost) {
            bestCost = cost;
            start = cover;
        }
        Publish(makeResult(start, lowerBound()));
    };
    publishBetter();

    bool complete = true;
    for (int p = 0; p < parts && complete; ++p) {
        complete = search[p]->Solve(partBest[p], partCost[p], partBound[p], publishBetter);
        partSolved[p] = complete;
        publishBetter();
    }
    for (int p = 0; p < parts && complete; ++p) {
        std::vector<int> first;
        complete = search[p]->First(partCost[p], partBest[p], first);
        if (complete && !first.empty())
            partBest[p] = first;
    }

    if (complete) {
        result = makeResult(combined(), 0);
        result.Proven = true;
        result.LowerBound = static_cast<int>(result.Terms.size());
    } else {
        const std::vector<int> cover = combined();
        result = makeResult(whole.CostOf(cover) < bestCost ? cover : start, lowerBound());
    }
    return finish(result);
}

}  // namespace core
