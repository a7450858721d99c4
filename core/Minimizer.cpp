#include "Minimizer.h"

#include "CellSet.h"
#include "TruthTable.h"

#include <bitset>

namespace core {

TTerm Terms[MaxTerms];
std::int32_t TermCount = 0;
std::uint8_t Cover[256];

namespace {

struct RowSets {
    CellSet withBit[8];      // rows whose index has that bit set
    CellSet subsetsOf[256];  // rows x with x & ~m == 0, for each m
};

constexpr RowSets MakeRowSets() {
    RowSets sets{};
    for (int row = 0; row < 256; ++row) {
        for (int bit = 0; bit < 8; ++bit) {
            if (row >> bit & 1)
                sets.withBit[bit].Add(row);
        }
        // Every superset m of row lists row among its subsets.
        for (int m = 0; m < 256; ++m) {
            if ((row & ~m) == 0)
                sets.subsetsOf[m].Add(row);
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
// coveredBefore[i]: the rows covered by terms 0 .. i-1 of the first phase.
CellSet coveredBefore[MaxTerms];
bool keep[MaxTerms];
CellSet ones;  // the 1 cells of the table being simplified
int numVars = 1;

int BitCount(std::uint32_t x) { return static_cast<int>(std::bitset<32>(x).count()); }

CellSet CellsOf(const TTerm &t) {
    CellSet cells = ~CellSet{};
    for (int bit = 0; bit < 8; ++bit) {
        if (t.Mask >> bit & 1)
            cells &= (t.Value >> bit & 1) ? Rows.withBit[bit] : ~Rows.withBit[bit];
    }
    return cells;
}

// Appends, in descending order of Value, every term with mask m that is a
// prime implicant: it covers no 0 cell, and no term with one literal of it
// dropped does.
void AppendPrimesOfMask(std::uint32_t m, std::uint32_t full, CellSet &coveredSoFar) {
    const std::uint32_t freeBits = full & ~m;
    CellSet primes = ~zeroShadow[freeBits] & Rows.subsetsOf[m];
    for (int bit = 0; bit < 8 && !primes.Empty(); ++bit) {
        if (m >> bit & 1)
            primes &= zeroShadow[freeBits | 1u << bit];
    }
    for (int word = 3; word >= 0; --word) {
        std::uint64_t bits = primes.w[word];
        while (bits != 0) {
            const int high = 63 - __builtin_clzll(bits);
            bits &= ~(std::uint64_t{1} << high);
            if (TermCount == MaxTerms)  // cannot happen: at most 3^8 - 1 candidates
                return;
            const TTerm term{m, static_cast<std::uint32_t>(word * 64 + high)};
            Terms[TermCount] = term;
            coveredBefore[TermCount] = coveredSoFar;
            coveredSoFar |= CellsOf(term);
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
        const int lowest = __builtin_ctz(freeBits);
        zeroShadow[freeBits] = zeroShadow[freeBits & (freeBits - 1)].SpreadAlong(lowest);
    }

    // Fewer literals first; among equal counts, masks in descending order.
    CellSet coveredSoFar;
    for (int literals = 1; literals <= numVars; ++literals) {
        for (std::uint32_t m = full; m >= 1; --m) {
            if (BitCount(m) == literals)
                AppendPrimesOfMask(m, full, coveredSoFar);
        }
    }
}

void Simplify(int N) {
    FindPrimeImplicants(N);

    // Last term first. Term d may go when every 1 cell it covers is also
    // covered by an earlier term (all still in the list) or by a later term
    // that was kept.
    CellSet coveredByKeptLater;
    for (int d = TermCount - 1; d >= 0; --d) {
        const CellSet cells = CellsOf(Terms[d]);
        const CellSet onlyHere = ones & cells & ~(coveredBefore[d] | coveredByKeptLater);
        keep[d] = !onlyHere.Empty();
        if (keep[d])
            coveredByKeptLater |= cells;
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
