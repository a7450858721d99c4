#include "HalfCuts.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <set>

namespace core {

double HalfCutShortfall(const THalfCut &Cut, int Rows, const std::vector<std::vector<int>> &ColumnRows,
                        const std::vector<double> &Value) {
    std::vector<char> in(Rows, 0);
    for (const int r : Cut.Rows)
        in[r] = 1;
    double covered = 0;
    for (std::size_t j = 0; j < ColumnRows.size(); ++j) {
        int met = 0;
        for (const int r : ColumnRows[j])
            met += in[r];
        const bool flipped = std::binary_search(Cut.Flipped.begin(), Cut.Flipped.end(), static_cast<int>(j));
        covered += HalfCutTimes(met, flipped) * Value[j];
    }
    return HalfCutNeeds(static_cast<int>(Cut.Rows.size()), static_cast<int>(Cut.Flipped.size())) - covered;
}

std::vector<THalfCut> BrokenHalfCuts(int Rows, const std::vector<std::vector<int>> &ColumnRows,
                                     const std::vector<double> &Value, double Least, int Most) {
    constexpr double Whole = 1e-6;
    using TBits = std::vector<std::uint64_t>;
    auto has = [](const TBits &b, int i) { return (b[i >> 6] >> (i & 63) & 1) != 0; };
    auto flip = [](TBits &b, int i) { b[i >> 6] ^= std::uint64_t{1} << (i & 63); };
    const int rowWords = (Rows + 63) / 64;

    // The equations on the set's rows s: each fractional column met an
    // even number of times, each row covered more than once left out, and
    // last the parity, which is linear too: the rows, and each column taken
    // whole that meets the set oddly.
    std::vector<double> cover(Rows, 0.0);
    for (std::size_t j = 0; j < ColumnRows.size(); ++j) {
        for (const int r : ColumnRows[j])
            cover[r] += Value[j];
    }
    std::vector<TBits> equation;
    std::vector<int> fractional;  // the column of each of the first equations
    for (std::size_t j = 0; j < ColumnRows.size(); ++j) {
        if (Value[j] <= Whole || Value[j] >= 1 - Whole)
            continue;
        TBits e(rowWords, 0);
        for (const int r : ColumnRows[j])
            flip(e, r);
        equation.push_back(std::move(e));
        fractional.push_back(static_cast<int>(j));
    }
    for (int r = 0; r < Rows; ++r) {
        if (cover[r] > 1 + Whole) {
            TBits e(rowWords, 0);
            flip(e, r);
            equation.push_back(std::move(e));
        }
    }
    TBits parity(rowWords, 0);
    for (int r = 0; r < Rows; ++r)
        flip(parity, r);
    for (std::size_t j = 0; j < ColumnRows.size(); ++j) {
        if (Value[j] >= 1 - Whole) {
            for (const int r : ColumnRows[j])
                flip(parity, r);
        }
    }
    equation.push_back(parity);
    const int equations = static_cast<int>(equation.size()), parityAt = equations - 1;

    // Gauss-Jordan elimination, each equation carrying which of the first
    // ones it is the sum of.
    const int sumWords = (equations + 63) / 64;
    std::vector<TBits> sum(equations, TBits(sumWords, 0));
    for (int i = 0; i < equations; ++i)
        flip(sum[i], i);
    std::vector<int> pivotRow;  // per pivot, its variable
    int rank = 0;
    for (int v = 0; v < Rows && rank < equations; ++v) {
        int at = rank;
        while (at < equations && !has(equation[at], v))
            ++at;
        if (at == equations)
            continue;
        std::swap(equation[at], equation[rank]);
        std::swap(sum[at], sum[rank]);
        for (int i = 0; i < equations; ++i) {
            if (i != rank && has(equation[i], v)) {
                for (int w = 0; w < rowWords; ++w)
                    equation[i][w] ^= equation[rank][w];
                for (int w = 0; w < sumWords; ++w)
                    sum[i][w] ^= sum[rank][w];
            }
        }
        pivotRow.push_back(v);
        ++rank;
    }
    // The rows s with equation i equal to 1 for i in Targets and 0 for the
    // rest, free variables 0: none when an equation left empty says the
    // targets cannot be met.
    auto solve = [&](const std::vector<int> &Targets, std::vector<int> &Set) {
        auto wanted = [&](int i) {
            bool w = false;
            for (const int t : Targets)
                w ^= has(sum[i], t);
            return w;
        };
        for (int i = rank; i < equations; ++i) {
            if (wanted(i))
                return false;
        }
        Set.clear();
        for (int i = 0; i < rank; ++i) {
            if (wanted(i))
                Set.push_back(pivotRow[i]);
        }
        std::sort(Set.begin(), Set.end());
        return !Set.empty();
    };

    std::vector<std::pair<double, THalfCut>> found;
    std::set<std::vector<int>> seen;
    auto consider = [&](const std::vector<int> &set) {
        if (set.size() < 3 || !seen.insert(set).second)
            return;
        // The flipped columns: those met oddly that the cover takes more
        // than half of, then, where the parity needs it, the fractional
        // one nearest a half changes side.
        std::vector<char> in(Rows, 0);
        for (const int r : set)
            in[r] = 1;
        THalfCut cut{set, {}};
        int swing = -1;
        for (std::size_t j = 0; j < ColumnRows.size(); ++j) {
            int met = 0;
            for (const int r : ColumnRows[j])
                met += in[r];
            if (met % 2 == 0)
                continue;
            if (Value[j] > 0.5)
                cut.Flipped.push_back(static_cast<int>(j));
            if (Value[j] > Whole && Value[j] < 1 - Whole &&
                (swing < 0 || std::abs(Value[j] - 0.5) < std::abs(Value[swing] - 0.5)))
                swing = static_cast<int>(j);
        }
        if ((set.size() - cut.Flipped.size()) % 2 == 0) {
            if (swing < 0)
                return;
            auto at = std::lower_bound(cut.Flipped.begin(), cut.Flipped.end(), swing);
            if (at != cut.Flipped.end() && *at == swing)
                cut.Flipped.erase(at);
            else
                cut.Flipped.insert(at, swing);
        }
        const double shortfall = HalfCutShortfall(cut, Rows, ColumnRows, Value);
        if (shortfall > Least)
            found.emplace_back(shortfall, std::move(cut));
    };
    // The sets of the first kind: one solution, and it changed by each
    // solution of the equations with the parity even (a free row taken,
    // the pivot rows that follow), which keeps the parity odd.
    std::vector<int> set;
    if (solve({parityAt}, set)) {
        consider(set);
        std::vector<char> pivot(Rows, 0);
        for (const int v : pivotRow)
            pivot[v] = 1;
        for (int f = 0; f < Rows; ++f) {
            if (pivot[f])
                continue;
            std::vector<char> in(Rows, 0);
            for (const int r : set)
                in[r] = 1;
            in[f] ^= 1;
            for (int i = 0; i < rank; ++i) {
                if (has(equation[i], f))
                    in[pivotRow[i]] ^= 1;
            }
            std::vector<int> other;
            for (int r = 0; r < Rows; ++r) {
                if (in[r])
                    other.push_back(r);
            }
            consider(other);
        }
    }
    // Of the second kind: the one fractional column met oddly, on either
    // side of the parity.
    for (std::size_t i = 0; i < fractional.size(); ++i) {
        for (const bool odd : {false, true}) {
            if (solve(odd ? std::vector<int>{static_cast<int>(i), parityAt} : std::vector<int>{static_cast<int>(i)},
                      set))
                consider(set);
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first > b.first;
        return a.second.Rows.size() < b.second.Rows.size();
    });
    std::vector<THalfCut> cuts;
    for (auto &[shortfall, cut] : found) {
        if (static_cast<int>(cuts.size()) == Most)
            break;
        cuts.push_back(std::move(cut));
    }
    return cuts;
}

}  // namespace core
