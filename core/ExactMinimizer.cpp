#include "ExactMinimizer.h"

#include "CoverSearch.h"
#include "TruthTable.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <numeric>

namespace core {

namespace {

int Literals(const TTerm &t) { return std::popcount(t.Mask); }

// The most symmetries of a table the search takes: the 40,320 orders of
// eight variables, each also with every variable complemented.
constexpr std::size_t MostSymmetries = 2 * 40'320;

// The first Cap covers of the whole, in the order of their sorted column
// lists, from each part's first covers in that order. Parts share no
// column, so putting an earlier cover of one part in place of a later one
// makes an earlier whole: the first Cap wholes are made of each part's first
// Cap covers, and of the wholes of the parts so far, the first Cap are all
// the later parts can extend.
std::vector<std::vector<int>> MinimalCovers(const std::vector<int> &Fixed,
                                            const std::vector<std::vector<std::vector<int>>> &PartCovers,
                                            std::int64_t Cap) {
    std::vector<std::vector<int>> wholes{Fixed};
    std::sort(wholes[0].begin(), wholes[0].end());
    for (const auto &covers : PartCovers) {
        std::vector<std::vector<int>> next;
        for (const std::vector<int> &whole : wholes) {
            for (const std::vector<int> &cover : covers) {
                std::vector<int> joined;
                std::merge(whole.begin(), whole.end(), cover.begin(), cover.end(), std::back_inserter(joined));
                next.push_back(std::move(joined));
            }
        }
        std::sort(next.begin(), next.end());
        if (static_cast<std::int64_t>(next.size()) > Cap)
            next.resize(static_cast<std::size_t>(Cap));
        wholes = std::move(next);
    }
    return wholes;
}

}  // namespace

TExactMinimizer::TExactMinimizer(std::int64_t Budget)
    : FBudget(Budget), FPrimes(std::make_unique<TPrimeSearch>()) {}

void TExactMinimizer::Cancel() { FCancel.store(true, std::memory_order_relaxed); }

TMinimalProgress TExactMinimizer::Progress() const {
    std::lock_guard<std::mutex> lock(FLock);
    TMinimalProgress progress = FProgress;
    if (!progress.Done)
        progress.Steps = std::max(progress.Steps, FSharedSteps.load(std::memory_order_relaxed));
    return progress;
}

TMinimalResult TExactMinimizer::BestSoFar() const {
    std::lock_guard<std::mutex> lock(FLock);
    return FBest;
}

void TExactMinimizer::Publish(const TMinimalResult &Best) {
    std::lock_guard<std::mutex> lock(FLock);
    FBest = Best;
    FProgress.BestTerms = static_cast<int>(Best.Terms.size());
    FProgress.BestLiterals = Best.Literals;
    FProgress.LowerBound = Best.LowerBound;
    FProgress.Steps = Best.Steps;
}

TMinimalResult TExactMinimizer::Minimize(const std::uint8_t *Cells, int N, TResultForm Form) {
    const int n = ClampNumVars(N);
    const int rows = 1 << n;
    std::uint8_t cells[TableSize] = {};
    for (int row = 0; row < rows; ++row) {
        const std::uint8_t cell = Cells[row] >= cvDontCare ? cvDontCare : Cells[row];
        cells[row] = Form == TResultForm::rfProductOfSums && cell != cvDontCare ? cvTrue - cell : cell;
    }
    TPrimeSearch &primes = *FPrimes;
    FindPrimeImplicants(cells, n, primes);

    TMinimalResult result;
    auto finish = [&](TMinimalResult &r) {
        Publish(r);
        std::lock_guard<std::mutex> lock(FLock);
        FProgress.Done = true;
        return r;
    };
    if (primes.Ones.Empty() || primes.Zeros.Empty()) {
        // A constant: no term to write. (With no 0 cell there are no primes.)
        result.Proven = true;
        result.Solutions = 1;
        result.Cancelled = FCancel.load();
        if (FKeepWorking) {
            auto working = std::make_shared<TMinimalWorking>();
            working->Covers.emplace_back();  // the one cover: no term
            result.Working = std::move(working);
        }
        return finish(result);
    }

    // Columns: the primes that cover a 1 cell, in the prime order.
    std::vector<int> primeOf;
    std::vector<CellSet> columnRows;
    std::vector<int> literals;
    std::vector<TTerm> columnTerms;  // for the symmetries' images of each
    for (int i = 0; i < primes.Count; ++i) {
        const CellSet ones = primes.CellsOf[i] & primes.Ones;
        if (!ones.Empty()) {
            primeOf.push_back(i);
            columnRows.push_back(ones);
            literals.push_back(Literals(primes.Terms[i]));
            columnTerms.push_back(primes.Terms[i]);
        }
    }
    const int columns = static_cast<int>(primeOf.size());

    TSearchLimits limits;
    limits.Cancel = &FCancel;
    limits.SharedSteps = &FSharedSteps;
    limits.Budget = FBudget;
    TCoverSearch search(columnRows, literals, limits);
    search.SetSymmetries([&cells, n] { return TableSymmetries(cells, n, MostSymmetries); }, std::move(columnTerms));

    auto makeResult = [&](const std::vector<int> &cover, int lowerBound) {
        TMinimalResult r;
        std::vector<int> sorted = cover;
        std::sort(sorted.begin(), sorted.end());
        for (const int c : sorted) {
            r.Terms.push_back(primes.Terms[primeOf[c]]);
            r.Literals += Literals(r.Terms.back());
        }
        r.LowerBound = std::min(lowerBound, static_cast<int>(r.Terms.size()));
        r.Solutions = 1;  // itself, at least
        r.Steps = limits.Steps;
        r.Cancelled = FCancel.load();
        return r;
    };
    // The start: Simplify's own greedy pass over the same primes, so the
    // result is never worse than the buttons'.
    std::vector<int> greedy;
    {
        std::vector<int> columnOf(primes.Count, -1);
        for (int c = 0; c < columns; ++c)
            columnOf[primeOf[c]] = c;
        const auto keep = std::make_unique<bool[]>(static_cast<std::size_t>(primes.Count));
        DropRedundantPrimes(primes, keep.get());
        for (int d = primes.Count - 1; d >= 0; --d) {
            if (keep[d])
                greedy.push_back(columnOf[d]);
        }
    }
    Publish(makeResult(greedy, 1));

    std::vector<TCoverReduction> reductions;
    if (FKeepWorking)
        search.ReductionLog = &reductions;
    search.Reduce(primes.Ones);
    search.ReductionLog = nullptr;
    const int parts = static_cast<int>(search.Parts.size());
    std::vector<std::vector<int>> partBest(parts);
    std::vector<TCoverCost> partCost(parts);
    std::vector<int> partBound(parts, 0);
    std::vector<bool> partSolved(parts, false);
    for (int p = 0; p < parts; ++p) {
        partBest[p] = search.GreedyCover(search.Parts[p], partCost[p]);
        partBound[p] = 1;
    }
    const int fixedTerms = static_cast<int>(search.Fixed.size());

    // The best whole cover now: the fixed columns and each part's best, or
    // the greedy pass while that is cheaper.
    auto lowerBound = [&] {
        int bound = fixedTerms;
        for (int p = 0; p < parts; ++p)
            bound += partSolved[p] ? static_cast<int>(partBest[p].size()) : partBound[p];
        return bound;
    };
    auto whole = [&] {
        std::vector<int> cover = search.Fixed;
        for (int p = 0; p < parts; ++p)
            cover.insert(cover.end(), partBest[p].begin(), partBest[p].end());
        return cover;
    };
    // What is published is the best whole cover met so far: a part's best
    // can be dearer than the greedy pass while other parts are still at
    // their start, and a moved bound must not take the shown cost back up.
    std::vector<int> bestCover = greedy;
    TCoverCost bestCost = search.CostOf(greedy);
    auto publishBetter = [&] {
        const std::vector<int> cover = whole();
        const TCoverCost total = search.CostOf(cover);
        if (total < bestCost) {
            bestCost = total;
            bestCover = cover;
        }
        Publish(makeResult(bestCover, lowerBound()));
    };
    publishBetter();

    int coreBound = 0;
    bool complete = true;
    for (int p = 0; p < parts && complete; ++p) {
        complete = search.Solve(search.Parts[p], partBest[p], partCost[p], partBound[p], publishBetter);
        coreBound += search.RootTermsBound();
        partSolved[p] = complete;
        publishBetter();
    }

    // Each part's covers of its least cost, counted and the first taken.
    // The whole count is the product, so each part is counted only as far
    // as it can keep the product within the cap; once past it, a part's
    // first cover is all that is needed. The smaller parts go first: their
    // counts are quick, and what they multiply lowers the cap of the large
    // core, whose count is the long one (a core of 80 covers beside parts
    // of two need only be counted past 50).
    // A list of the covers needs each part's first MaxSolutions: the first
    // covers of the whole are made of those.
    std::vector<int> countOrder(parts);
    std::iota(countOrder.begin(), countOrder.end(), 0);
    std::stable_sort(countOrder.begin(), countOrder.end(), [&](int a, int b) {
        return RowsIn(search.Parts[a]) < RowsIn(search.Parts[b]);
    });
    std::int64_t solutions = 1;
    bool more = false, allListed = true;
    std::vector<std::vector<std::vector<int>>> partCovers(parts);
    for (const int p : countOrder) {
        if (!complete)
            break;
        std::vector<int> first;
        std::int64_t found = 0;
        const std::int64_t cap = FKeepWorking ? MaxSolutions : more ? 0 : MaxSolutions / solutions;
        complete = search.Count(search.Parts[p], partCost[p], cap, first, found,
                                FKeepWorking ? &partCovers[p] : nullptr, &partBest[p]);
        if (complete && !first.empty())
            partBest[p] = first;
        if (FKeepWorking && static_cast<std::int64_t>(partCovers[p].size()) < std::min(found, cap))
            allListed = false;
        if (found > cap) {
            more = true;
        } else if (!more) {
            solutions *= found;
            more = solutions > MaxSolutions;
        }
    }

    if (complete) {
        result = makeResult(whole(), lowerBound());
        result.Proven = true;
        result.LowerBound = static_cast<int>(result.Terms.size());
        result.Solutions = more ? MaxSolutions : solutions;
        result.MoreSolutions = more;
    } else {
        result = makeResult(bestCover, lowerBound());
    }
    if (FKeepWorking) {
        auto working = std::make_shared<TMinimalWorking>();
        for (const TCoverReduction &r : reductions) {
            using K = TCoverReduction::TKind;
            using R = TReduction::TKind;
            switch (r.Kind) {
            case K::ckTake:
                working->Reductions.push_back({R::rkEssential, r.Row, primeOf[r.Column], -1});
                break;
            case K::ckRowImplied:
                working->Reductions.push_back({R::rkRowImplied, r.Row, -1, r.By});
                break;
            case K::ckColumnWorse:
                working->Reductions.push_back({R::rkPrimeDominated, -1, primeOf[r.Column], primeOf[r.By]});
                break;
            case K::ckColumnUnneeded:
                working->Reductions.push_back({R::rkPrimeUnneeded, -1, primeOf[r.Column], -1});
                break;
            }
        }
        CellSet left;
        for (const CellSet &part : search.Parts)
            left |= part;
        for (int row = 0; row < rows; ++row) {
            if (left.Has(row))
                working->CoreRows.push_back(row);
        }
        for (const int c : search.OpenColumns(left))
            working->CorePrimes.push_back(primeOf[c]);
        for (const int c : search.Fixed)
            working->TakenPrimes.push_back(primeOf[c]);
        working->CoreBound = coreBound;
        // A part's first covers make the first ones of the whole; of several
        // parts, one listed short leaves only the whole's earliest certain.
        if (!allListed && parts > 1) {
            for (int p = 0; p < parts; ++p)
                partCovers[p].resize(std::min<std::size_t>(partCovers[p].size(), 1));
        }
        working->AllListed = allListed;
        if (complete) {
            for (const std::vector<int> &cover : MinimalCovers(search.Fixed, partCovers, MaxSolutions)) {
                std::vector<TTerm> terms;
                for (const int c : cover)
                    terms.push_back(primes.Terms[primeOf[c]]);
                working->Covers.push_back(std::move(terms));
            }
        }
        result.Working = std::move(working);
    }
    return finish(result);
}

void LoadTerms(const TMinimalResult &Result) {
    TermCount = 0;
    for (const TTerm &t : Result.Terms) {
        if (TermCount < MaxTerms)
            Terms[TermCount++] = t;
    }
}

}  // namespace core
