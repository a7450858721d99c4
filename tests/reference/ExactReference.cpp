/*
 * Finds a minimum cover by brute force over bit sets of rows. ExactMinimum splits the cells into
 * ones and zeros, collects the prime implicants, sorts them in the prime order and turns each into
 * the set of rows it covers. CoverSearch then tries sets of k primes for growing k, so the first k
 * with a cover gives the fewest terms, and literal sums decide among covers of that size.
 */
#include "ExactReference.h"

#include "TruthTable.h"

#include <algorithm>
#include <bitset>

namespace reference {

namespace {

using Rows = std::bitset<256>;

Rows CellsOf(const core::TTerm &t, int rows) {
    Rows cells;
    for (int row = 0; row < rows; ++row)
        cells[row] = (static_cast<std::uint32_t>(row) & t.Mask) == t.Value;
    return cells;
}

// Tries every set of k primes that extends `chosen` with positions after
// `from`, in lexicographic order of positions, and keeps the cheapest.
struct CoverSearch {
    const std::vector<Rows> &cells;
    const std::vector<int> &literals;
    const Rows &ones;
    std::vector<int> chosen;
    std::vector<int> best;
    int bestLiterals = -1;
    std::int64_t count = 0;

    void Run(int k, std::size_t from, const Rows &covered, int literalSum) {
        if (static_cast<int>(chosen.size()) == k) {
            if ((ones & ~covered).any())
                return;
            // The comparison is strict, so of equally cheap covers the first one met stays, and
            // the enumeration order makes that the lexicographically first. Resetting count drops
            // the dearer covers; the line after this block then counts the new best as 1.
            if (bestLiterals < 0 || literalSum < bestLiterals) {
                bestLiterals = literalSum;
                best = chosen;
                count = 0;
            }
            count += literalSum == bestLiterals;
            return;
        }
        // Going on from i + 1 keeps positions ascending, so each set is formed once. When too few
        // primes are left to reach k, the loop simply runs out.
        for (std::size_t i = from; i < cells.size(); ++i) {
            chosen.push_back(static_cast<int>(i));
            Run(k, i + 1, covered | cells[i], literalSum + literals[i]);
            chosen.pop_back();
        }
    }
};

}  // namespace

int LiteralCount(const core::TTerm &t) { return static_cast<int>(std::bitset<32>(t.Mask).count()); }

bool PrimeOrderBefore(const core::TTerm &a, const core::TTerm &b) {
    if (reference::LiteralCount(a) != reference::LiteralCount(b))
        return reference::LiteralCount(a) < reference::LiteralCount(b);
    if (a.Mask != b.Mask)
        return a.Mask > b.Mask;
    return a.Value > b.Value;
}

ExactCover ExactMinimum(const std::uint8_t *cells, int N, bool productOfSums) {
    const int n = core::ClampNumVars(N);
    const int rows = 1 << n;
    const std::uint32_t full = static_cast<std::uint32_t>(rows - 1);
    // For a product of sums the roles of 0 and 1 swap. Don't-cares land in neither set, so they
    // neither forbid a product nor need covering.
    const std::uint8_t one = productOfSums ? core::cvFalse : core::cvTrue;
    const std::uint8_t zero = productOfSums ? core::cvTrue : core::cvFalse;
    Rows ones, zeros;
    for (int row = 0; row < rows; ++row) {
        ones[row] = cells[row] == one;
        zeros[row] = cells[row] == zero;
    }

    ExactCover result;
    if (zeros.none()) {  // constant one: the writers say so with no terms
        result.Solutions = 1;
        return result;
    }

    // A product is a prime implicant when it covers no 0 cell and every
    // product with one of its literals dropped does.
    std::vector<core::TTerm> primes;
    for (std::uint32_t mask = 1; mask <= full; ++mask) {
        // A value with bits outside the mask is skipped, so mask 2 is tried with values 0 and 2
        // but not 1.
        for (std::uint32_t value = 0; value <= mask; ++value) {
            if ((value & ~mask) != 0)
                continue;
            const core::TTerm t{mask, value};
            if ((CellsOf(t, rows) & zeros).any())
                continue;
            bool prime = true;
            for (std::uint32_t bit = 1; bit <= mask && prime; bit <<= 1) {
                // With one literal left, dropping it gives the empty product, which covers every
                // row; zeros is not empty here, so a single-literal implicant always counts as
                // prime.
                if (mask & bit)
                    prime = (CellsOf({mask & ~bit, value & ~bit}, rows) & zeros).any();
            }
            if (prime)
                primes.push_back(t);
        }
    }
    std::sort(primes.begin(), primes.end(), PrimeOrderBefore);
    result.PrimeCount = static_cast<int>(primes.size());

    std::vector<Rows> primeCells;
    std::vector<int> literals;
    for (const core::TTerm &t : primes) {
        primeCells.push_back(CellsOf(t, rows));
        literals.push_back(reference::LiteralCount(t));
    }
    CoverSearch search{primeCells, literals, ones, {}, {}, -1, 0};
    // With no 1 cell, k = 0 succeeds at once: no terms, 0 literals, 1 solution. Otherwise the loop
    // ends at the latest with all primes chosen, since each 1 cell lies in some prime.
    for (int k = 0; k <= static_cast<int>(primes.size()) && search.bestLiterals < 0; ++k)
        search.Run(k, 0, Rows{}, 0);

    for (int i : search.best)
        result.Terms.push_back(primes[i]);
    result.Literals = search.bestLiterals;
    result.Solutions = search.count;
    return result;
}

}  // namespace reference
