/*
 * Builds a cover in two phases, both working on PlainTerms in place. The first walks the products
 * from fewest literals to most and appends each implicant that no listed term already covers. The
 * second walks the list backwards and removes each term whose absence leaves the specified cells
 * right. A table without a 0 cell leaves the list empty.
 */
#include "PlainMinimizer.h"

#include "TruthTable.h"

#include <algorithm>

namespace reference {

core::TTerm PlainTerms[core::MaxTerms];
int PlainTermCount = 0;

namespace {

// Scratch for the second phase: 1 where a term other than the one being judged covers the cell,
// refilled for each term.
std::uint8_t plainCover[256];

int PopCount(std::uint32_t x, int n) {
    int count = 0;
    for (int bit = 0; bit < n; ++bit)
        count += x >> bit & 1;
    return count;
}

// Spreads the low bits of v over the set bits of p, lowest first.
std::uint32_t Deposit(std::uint32_t v, std::uint32_t p) {
    // For v = 2 and p = 5, bit 0 of the result takes the 0 and bit 2 takes the 1, giving 4.
    std::uint32_t result = 0;
    for (int bit = 0; bit < 32; ++bit) {
        if (p >> bit & 1) {
            result |= (v & 1) << bit;
            v >>= 1;
        }
    }
    return result;
}

template <typename Visit>
void ForEachCell(const core::TTerm &t, int n, Visit visit) {
    const std::uint32_t freeBits = ((1u << n) - 1) & ~t.Mask;
    const int cells = 1 << (n - PopCount(t.Mask, n));
    for (int w = 0; w < cells; ++w)
        visit(t.Value + Deposit(static_cast<std::uint32_t>(w), freeBits));
}

}  // namespace

void PlainSimplify(int N) {
    const int n = core::ClampNumVars(N);
    const std::uint32_t rows = 1u << n;
    PlainTermCount = 0;

    bool anyZero = false;
    for (std::uint32_t j = 0; j < rows; ++j)
        anyZero = anyZero || core::Table[j] == core::cvFalse;
    if (!anyZero)
        return;

    for (int k = 1; k <= n; ++k) {
        for (std::uint32_t m = rows - 1; m >= 1; --m) {
            if (PopCount(m, n) != k)
                continue;
            for (int v = (1 << k) - 1; v >= 0; --v) {
                const core::TTerm candidate{m, Deposit(static_cast<std::uint32_t>(v), m)};
                bool covered = false;
                // Wider terms were tried first, so an implicant that gets past this test has no
                // listed term around it and is therefore prime.
                for (int i = 0; i < PlainTermCount && !covered; ++i) {
                    const core::TTerm &t = PlainTerms[i];
                    covered = (t.Mask & m) == t.Mask && (candidate.Value & t.Mask) == t.Value;
                }
                if (covered)
                    continue;
                bool implicant = true;
                ForEachCell(candidate, n, [&](std::uint32_t cell) {
                    implicant = implicant && core::Table[cell] != core::cvFalse;
                });
                if (implicant)
                    PlainTerms[PlainTermCount++] = candidate;
            }
        }
    }

    // Going backwards judges the terms with most literals first. Removing one shifts only entries
    // already judged, so d stays valid.
    for (int d = PlainTermCount - 1; d >= 0; --d) {
        std::fill(std::begin(plainCover), std::end(plainCover), 0);
        for (int i = 0; i < PlainTermCount; ++i) {
            if (i != d)
                ForEachCell(PlainTerms[i], n, [](std::uint32_t cell) { plainCover[cell] = 1; });
        }
        bool needed = false;
        // Listed terms cover no 0 cell, so a mismatch can only be a 1 cell left bare.
        for (std::uint32_t j = 0; j < rows && !needed; ++j)
            needed = core::Table[j] < core::cvDontCare && core::Table[j] != plainCover[j];
        if (!needed) {
            std::copy(PlainTerms + d + 1, PlainTerms + PlainTermCount, PlainTerms + d);
            --PlainTermCount;
        }
    }
}

}  // namespace reference
