/*
 * Judges a term list in one pass over the terms and two closing passes. The term pass rejects a
 * malformed, zero-covering or non-prime term and meanwhile tallies, for each row, how many terms
 * cover it. The closing passes read that tally to find a 1 cell with no cover, then a term that is
 * nowhere the sole cover. The first failure returns its message at once.
 */
#include "CoverCheck.h"

#include "TruthTable.h"

#include <vector>

namespace reference {

namespace {

bool Covers(const core::TTerm &t, std::uint32_t row) { return (row & t.Mask) == t.Value; }

bool CoversAZero(const core::TTerm &t, int rows) {
    for (int row = 0; row < rows; ++row) {
        if (core::Table[row] == core::cvFalse && Covers(t, static_cast<std::uint32_t>(row)))
            return true;
    }
    return false;
}

std::string Describe(const core::TTerm &t) {
    return "term (mask " + std::to_string(t.Mask) + ", value " + std::to_string(t.Value) + ")";
}

}  // namespace

std::string CheckCover(int N, const core::TTerm *terms, int count) {
    const int rows = core::RowCount(N);
    const std::uint32_t full = static_cast<std::uint32_t>(rows - 1);
    if (count < 0)
        return "negative term count";

    // With no 0 cell the function is the constant one, which no product with
    // a literal is a prime implicant of: the list must be empty.
    bool anyZero = false;
    for (int row = 0; row < rows; ++row)
        anyZero = anyZero || core::Table[row] == core::cvFalse;
    if (!anyZero)
        return count == 0 ? "" : "a constant-one table gave terms";

    std::vector<int> coverCount(rows, 0);
    for (int i = 0; i < count; ++i) {
        const core::TTerm &t = terms[i];
        // A Value bit outside Mask could never equal row & Mask, so the term would cover nothing:
        // Mask 5 with Value 2 fails here.
        if (t.Mask == 0 || (t.Mask & ~full) != 0 || (t.Value & ~t.Mask) != 0)
            return Describe(t) + " is malformed";
        if (CoversAZero(t, rows))
            return Describe(t) + " covers a 0 cell";
        // Dropping one literal at a time is enough: dropping more only widens the term, so a 0
        // cell already covered stays covered.
        for (std::uint32_t bit = 1; bit <= full; bit <<= 1) {
            if ((t.Mask & bit) && !CoversAZero({t.Mask & ~bit, t.Value & ~bit}, rows))
                return Describe(t) + " is not prime";
        }
        for (int row = 0; row < rows; ++row)
            coverCount[row] += Covers(t, static_cast<std::uint32_t>(row));
    }
    for (int row = 0; row < rows; ++row) {
        if (core::Table[row] == core::cvTrue && coverCount[row] == 0)
            return "1 cell " + std::to_string(row) + " is not covered";
    }
    // A 1 cell with a count of 1 proves its one covering term necessary; a count of 2 or more
    // means another term stands in.
    for (int i = 0; i < count; ++i) {
        bool needed = false;
        for (int row = 0; row < rows && !needed; ++row) {
            needed = core::Table[row] == core::cvTrue && coverCount[row] == 1 &&
                     Covers(terms[i], static_cast<std::uint32_t>(row));
        }
        if (!needed)
            return Describe(terms[i]) + " could be dropped";
    }
    return "";
}

}  // namespace reference
