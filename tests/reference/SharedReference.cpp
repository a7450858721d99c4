/*
 * Reduces the minimum over several outputs to a covering problem and solves it by exhaustive
 * branching. SharedMinimum lists the products with the outputs each one fits, keeps the useful
 * primes in the prime order, and makes one row for each 1 cell of each non-constant output and one
 * column for each prime. CoverSearch then looks for covers of k columns, with k rising until one
 * is found. Its vectors are changed before each recursive call and restored after it, so the same
 * object serves all values of k.
 */
#include "SharedReference.h"

#include "ExactReference.h"
#include "TruthTable.h"

#include <algorithm>

namespace reference {

namespace {

bool Covers(const core::TTerm &t, int row) { return (static_cast<std::uint32_t>(row) & t.Mask) == t.Value; }

std::uint8_t Cell(const std::uint8_t *cells, int N, int k, int row) {
    // Output blocks lie end to end: for N = 3, row 5 of output 2 is at 2 * 8 + 5 = 21.
    const std::uint8_t cell = cells[(static_cast<std::size_t>(k) << N) + static_cast<std::size_t>(row)];
    return cell >= core::cvDontCare ? core::cvDontCare : cell;
}

// Every set of exactly k columns that covers every row, found once each:
// an uncovered row with the fewest columns left is covered by its first
// column left, or that one is left out and the next covers it, and so on.
// Keeps the fewest literals, then the first sorted list of columns.
struct CoverSearch {
    const std::vector<std::vector<int>> &columnsOfRow;
    const std::vector<std::vector<int>> &rowsOfColumn;
    const std::vector<int> &literals;
    int k = 0;
    std::vector<int> chosen;
    // Set for columns whose covers were already listed in an earlier branch; it keeps a cover from
    // being found twice.
    std::vector<char> leftOut;
    // A count rather than a flag, because two chosen columns may cover the same row and undoing
    // one must leave it covered.
    std::vector<int> timesCovered;
    std::vector<int> best;
    int bestLiterals = -1;

    void Run(int literalSum) {
        int row = -1;
        std::vector<int> open;
        for (std::size_t r = 0; r < columnsOfRow.size(); ++r) {
            if (timesCovered[r] > 0)
                continue;
            std::vector<int> left;
            for (const int c : columnsOfRow[r]) {
                if (!leftOut[c])
                    left.push_back(c);
            }
            if (left.empty())
                return;  // this row can no longer be covered
            // Branching on the row with the fewest columns left keeps the tree narrow. The strict
            // test keeps the first such row on a tie.
            if (row < 0 || left.size() < open.size()) {
                row = static_cast<int>(r);
                open = left;
            }
        }
        // Full coverage is tested before the limit k, so a cover whose last column was the k-th is
        // still recorded.
        if (row < 0) {
            std::vector<int> cover = chosen;
            // Columns were chosen in branching order, so the cover is sorted before it is compared
            // by position.
            std::sort(cover.begin(), cover.end());
            if (bestLiterals < 0 || literalSum < bestLiterals || (literalSum == bestLiterals && cover < best)) {
                bestLiterals = literalSum;
                best = cover;
            }
            return;
        }
        if (static_cast<int>(chosen.size()) == k)
            return;
        for (const int c : open) {
            chosen.push_back(c);
            for (const int r : rowsOfColumn[c])
                ++timesCovered[r];
            Run(literalSum + literals[c]);
            for (const int r : rowsOfColumn[c])
                --timesCovered[r];
            chosen.pop_back();
            // With open columns 2 and 5, the first branch lists the covers with 2, and the second
            // those with 5 but without 2.
            leftOut[c] = 1;
        }
        // The open columns were all not left out on entry, so clearing them restores exactly the
        // state the calling level had.
        for (const int c : open)
            leftOut[c] = 0;
    }
};

}  // namespace

// N is used as given, both for the row count and for the block size, so it must match the layout
// of the cells.
bool FitsOutput(const core::TTerm &t, const std::uint8_t *cells, int N, int k) {
    for (int row = 0; row < (1 << N); ++row) {
        if (Covers(t, row) && Cell(cells, N, k, row) == core::cvFalse)
            return false;
    }
    return true;
}

SharedCover SharedMinimum(const std::uint8_t *cells, int N, int outputs) {
    const int n = core::ClampNumVars(N);
    const int rows = 1 << n;
    const std::uint32_t full = static_cast<std::uint32_t>(rows - 1);

    // Every product, the empty one too, with the outputs it fits.
    std::vector<core::TTerm> products;
    for (std::uint32_t mask = 0; mask <= full; ++mask) {
        for (std::uint32_t value = 0; value <= full; ++value) {
            if ((value & ~mask) == 0)
                products.push_back({mask, value});
        }
    }
    std::vector<std::vector<bool>> fits;
    for (const core::TTerm &t : products) {
        std::vector<bool> f(static_cast<std::size_t>(outputs));
        for (int k = 0; k < outputs; ++k)
            f[k] = FitsOutput(t, cells, n, k);
        fits.push_back(f);
    }
    // Larger: q's cells include t's, and q is another product.
    auto larger = [](const core::TTerm &q, const core::TTerm &t) {
        // Fewer literals that agree with t's make q larger: mask 4, value 4 is larger than mask 6,
        // value 6.
        return !(q == t) && (q.Mask & ~t.Mask) == 0 && (t.Value & q.Mask) == q.Value;
    };
    // A product that fits two outputs stays prime even if a larger one fits only the first,
    // because it can serve both at the cost of one term.
    auto fitsAllOf = [&](std::size_t q, std::size_t t) {
        for (int k = 0; k < outputs; ++k) {
            if (fits[t][k] && !fits[q][k])
                return false;
        }
        return true;
    };

    // The outputs that need products: some 0 cell and some 1 cell.
    std::vector<std::pair<int, int>> ones;  // (output, row)
    for (int k = 0; k < outputs; ++k) {
        bool anyZero = false;
        for (int row = 0; row < rows; ++row)
            anyZero = anyZero || Cell(cells, n, k, row) == core::cvFalse;
        for (int row = 0; row < rows && anyZero; ++row) {
            if (Cell(cells, n, k, row) == core::cvTrue)
                ones.emplace_back(k, row);
        }
    }

    std::vector<core::TTerm> primes;
    for (std::size_t t = 0; t < products.size(); ++t) {
        if (products[t].Mask == 0)
            continue;  // fits only outputs without a 0 cell, which need no product
        bool prime = true;
        // A product that fits no output is ruled out here as well: fitsAllOf holds trivially for
        // it, and the empty product is larger.
        for (std::size_t q = 0; q < products.size() && prime; ++q)
            prime = !(larger(products[q], products[t]) && fitsAllOf(q, t));
        // A prime that covers only don't-cares, or 1 cells of constant outputs, has no row to
        // cover, so it is neither a column nor part of PrimeCount.
        bool coversAOne = false;
        for (const auto &[k, row] : ones)
            coversAOne = coversAOne || (fits[t][k] && Covers(products[t], row));
        if (prime && coversAOne)
            primes.push_back(products[t]);
    }
    std::sort(primes.begin(), primes.end(), PrimeOrderBefore);

    std::vector<std::vector<int>> columnsOfRow(ones.size()), rowsOfColumn(primes.size());
    std::vector<int> literals;
    for (std::size_t c = 0; c < primes.size(); ++c) {
        literals.push_back(reference::LiteralCount(primes[c]));
        for (std::size_t r = 0; r < ones.size(); ++r) {
            const auto &[k, row] = ones[r];
            // Covering the row is not enough: the product must also fit this output, or using it
            // there would turn a 0 cell into 1.
            if (FitsOutput(primes[c], cells, n, k) && Covers(primes[c], row)) {
                columnsOfRow[r].push_back(static_cast<int>(c));
                rowsOfColumn[c].push_back(static_cast<int>(r));
            }
        }
    }

    CoverSearch search{columnsOfRow,   rowsOfColumn, literals, 0, {}, std::vector<char>(primes.size(), 0),
                       std::vector<int>(ones.size(), 0), {}, -1};
    // When all outputs are constant there are no rows, so k = 0 records the empty cover at once.
    for (int k = 0; search.bestLiterals < 0 && k <= static_cast<int>(primes.size()); ++k) {
        search.k = k;
        search.Run(0);
    }
    SharedCover result;
    result.PrimeCount = static_cast<int>(primes.size());
    for (const int c : search.best)
        result.Terms.push_back(primes[c]);
    // A value of -1 means no cover has been recorded; max keeps that marker out of the result.
    result.Literals = std::max(0, search.bestLiterals);
    return result;
}

}  // namespace reference
