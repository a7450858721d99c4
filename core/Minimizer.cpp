#include "Minimizer.h"

#include "CellSet.h"
#include "TruthTable.h"

#include <bit>

namespace core {

TTerm Terms[MaxTerms];
std::int32_t TermCount = 0;
std::uint8_t Cover[256];

namespace {

struct RowSets {
    CellSet subsetsOf[256];  // rows x with x & ~m == 0, for each m
    // The non-empty masks of 8 bits in the order the first phase tries them:
    // fewer bits first, then descending. Restricted to the subsets of N bits
    // this is the order for N variables.
    std::uint8_t maskOrder[255];
};

constexpr RowSets MakeRowSets() {
    RowSets sets{};
    for (int row = 0; row < 256; ++row) {
        // Every superset m of row lists row among its subsets.
        for (int m = 0; m < 256; ++m) {
            if ((row & ~m) == 0)
                sets.subsetsOf[m].Add(row);
        }
    }
    int next = 0;
    for (int bits = 1; bits <= 8; ++bits) {
        for (int m = 255; m >= 1; --m) {
            if (std::popcount(static_cast<unsigned>(m)) == bits)
                sets.maskOrder[next++] = static_cast<std::uint8_t>(m);
        }
    }
    return sets;
}

constexpr RowSets Rows = MakeRowSets();

// Scratch, kept static so a call allocates nothing.
// zeroShadow[F]: the rows that share their bits outside F with some 0 cell.
// A term whose free bits are F covers a 0 cell exactly when its own Value is
// in zeroShadow[F].
CellSet zeroShadow[256];
// cellsOf[i]: the rows term i of the first phase covers; coveredBefore[i]:
// the rows covered by terms 0 .. i-1.
CellSet cellsOf[MaxTerms];
CellSet coveredBefore[MaxTerms];
bool keep[MaxTerms];
CellSet ones;  // the 1 cells of the table being simplified
int numVars = 1;

// The rows of a term are Value plus each subset of its free bits: the
// subsets of the free bits moved up by Value, as the two never share a bit.
CellSet CellsOf(const TTerm &t, std::uint32_t full) {
    return Rows.subsetsOf[full & ~t.Mask].ShiftedUp(static_cast<int>(t.Value));
}

// Appends, in descending order of Value, every term with mask m that is a
// prime implicant: it covers no 0 cell, and no term with one literal of it
// dropped does.
void AppendPrimesOfMask(std::uint32_t m, std::uint32_t full, CellSet &coveredSoFar) {
    const std::uint32_t freeBits = full & ~m;
    CellSet primes = ~zeroShadow[freeBits] & Rows.subsetsOf[m];
    for (std::uint32_t bits = m; bits != 0 && !primes.Empty(); bits &= bits - 1)
        primes &= zeroShadow[freeBits | (bits & (0u - bits))];
    for (int word = 3; word >= 0; --word) {
        std::uint64_t bits = primes.w[word];
        while (bits != 0) {
            const int high = 63 - std::countl_zero(bits);
            bits &= ~(std::uint64_t{1} << high);
            if (TermCount == MaxTerms)  // cannot happen: at most 3^8 - 1 candidates
                return;
            const TTerm term{m, static_cast<std::uint32_t>(word * 64 + high)};
            Terms[TermCount] = term;
            cellsOf[TermCount] = CellsOf(term, full);
            coveredBefore[TermCount] = coveredSoFar;
            coveredSoFar |= cellsOf[TermCount];
            ++TermCount;
        }
    }
}

}  // namespace

void FindPrimeImplicants(int N) {
    numVars = ClampNumVars(N);
    const int rows = 1 << numVars;
    const std::uint32_t full = static_cast<std::uint32_t>(rows - 1);

    TermCount = 0;
    CellSet zeros;
    ones = CellSet{};
    for (int row = 0; row < rows; ++row) {
        if (Table[row] == cvFalse)
            zeros.Add(row);
        else if (Table[row] == cvTrue)
            ones.Add(row);
    }
    if (zeros.Empty())
        return;  // constant one: the writers say so

    zeroShadow[0] = zeros;
    for (std::uint32_t freeBits = 1; freeBits <= full; ++freeBits) {
        const int lowest = std::countr_zero(freeBits);
        zeroShadow[freeBits] = zeroShadow[freeBits & (freeBits - 1)].SpreadAlong(lowest);
    }

    // Fewer literals first; among equal counts, masks in descending order.
    CellSet coveredSoFar;
    for (const std::uint32_t m : Rows.maskOrder) {
        if ((m & ~full) == 0)
            AppendPrimesOfMask(m, full, coveredSoFar);
    }
}

void Simplify(int N) {
    FindPrimeImplicants(N);

    // Last term first. Term d may go when every 1 cell it covers is also
    // covered by an earlier term (all still in the list) or by a later term
    // that was kept.
    CellSet coveredByKeptLater;
    for (int d = TermCount - 1; d >= 0; --d) {
        const CellSet onlyHere = ones & cellsOf[d] & ~(coveredBefore[d] | coveredByKeptLater);
        keep[d] = !onlyHere.Empty();
        if (keep[d])
            coveredByKeptLater |= cellsOf[d];
    }
    int kept = 0;
    for (int i = 0; i < TermCount; ++i) {
        if (keep[i])
            Terms[kept++] = Terms[i];
    }
    TermCount = kept;

    const int rows = 1 << numVars;
    for (int row = 0; row < 256; ++row)
        Cover[row] = row < rows && coveredByKeptLater.Has(row) ? 1 : 0;
}

}  // namespace core
